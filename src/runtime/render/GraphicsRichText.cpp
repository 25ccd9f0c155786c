// Markup parsing for labels; see GraphicsRichText.h.
#include "runtime/render/GraphicsRichText.h"

#include <cctype>

namespace Velmora::Runtime {

namespace {

// Splits label markup into runs of text with one colour and weight each. Parser::Run walks the
// text byte by byte, offers each opening bracket to TryTag and hands whatever is not a tag to
// Append, which uses the colour and bold state the tags have left. RichText::Strip joins the runs
// of the same parse, so both agree on what counts as a tag. Prefixes given to StartsWithNoCase
// must be in lower case, as only the text is lowered.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

class Parser {
public:
    explicit Parser(std::string_view text) : _text(text) {}

    std::vector<TextRun> Run() {
        std::size_t i = 0;
        while (i < _text.size()) {
            if (_text[i] == '<') {
                const std::size_t consumed = TryTag(i);
                // Zero leaves the bracket to be added as plain text, and the walk goes on right
                // after it, so a tag further on is still found.
                if (consumed > 0) {
                    i += consumed;
                    continue;
                }
            }
            Append(_text.substr(i, 1));
            ++i;
        }
        return std::move(_runs);
    }

private:
    // Length of the tag at `at` when it is one we understand, else 0 (drawn literally).
    std::size_t TryTag(std::size_t at) {
        const std::size_t close = _text.find('>', at);
        if (close == std::string_view::npos) return 0;
        const std::string_view tag = _text.substr(at + 1, close - at - 1);
        const std::size_t length = close - at + 1;
        if (StartsWithNoCase(tag, "color=")) {
            const auto color = Color::Parse(tag.substr(6));
            if (!color) return 0;
            _colors.push_back(*color);
            return length;
        }
        if (StartsWithNoCase(tag, "/color") && tag.size() == 6) {
            if (_colors.empty()) return 0;
            // The enclosing colour, if there is one, applies again.
            _colors.pop_back();
            return length;
        }
        if (StartsWithNoCase(tag, "b") && tag.size() == 1) {
            ++_bold;
            return length;
        }
        if (StartsWithNoCase(tag, "/b") && tag.size() == 2) {
            if (_bold == 0) return 0;
            --_bold;
            return length;
        }
        return 0;
    }

    void Append(std::string_view piece) {
        std::optional<Color> color;
        if (!_colors.empty()) color = _colors.back();
        const bool bold = _bold > 0;
        // Text comes in one byte at a time; joining equal neighbours here builds whole runs, and
        // an empty bold pair between two letters leaves them in one run.
        if (!_runs.empty() && _runs.back().color == color && _runs.back().bold == bold) {
            _runs.back().text.append(piece);
        } else {
            _runs.push_back(TextRun{std::string(piece), color, bold});
        }
    }

    // Only a view: the caller's text has to outlive the parser.
    std::string_view _text;
    std::vector<TextRun> _runs;
    std::vector<Color> _colors;
    int _bold = 0;
};

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text) {
    return Parser(text).Run();
}

std::string RichText::Strip(std::string_view text) {
    std::string plain;
    for (const TextRun& run : Parse(text)) plain += run.text;
    return plain;
}

}  // namespace Velmora::Runtime
