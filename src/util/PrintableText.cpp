// Making outside text safe to print; see PrintableText.h.
#include "util/PrintableText.h"

#include "util/Utf.h"

namespace Velmora::Util::PrintableText {
namespace {

// Text is walked one code point at a time through Next, which keeps damaged bytes apart from real
// characters by answering -1 for them. IsText stops at the first damaged sequence or NUL, while
// Printable turns damage and control characters into visible escapes and stops before its byte
// limit is passed.
constexpr std::string_view ENCODED_REPLACEMENT = "\xEF\xBF\xBD";

// The code point at `pos`, or none (-1) when the bytes there are not well-formed UTF-8;
// `pos` moves past what was read either way.
long Next(std::string_view text, std::size_t& pos) noexcept {
    const std::size_t start = pos;
    const char32_t codePoint = Utf::NextCodePoint(text, pos);
    // The decoder answers U+FFFD both for damage and for a U+FFFD really written in the text; only
    // the bytes consumed tell the two apart.
    if (codePoint == Utf::REPLACEMENT && text.substr(start, pos - start) != ENCODED_REPLACEMENT)
        return -1;
    return static_cast<long>(codePoint);
}

void AppendEscaped(std::string& out, const char* prefix, unsigned value) {
    constexpr const char* DIGITS = "0123456789abcdef";
    out += prefix;
    out += DIGITS[(value >> 4U) & 0xFU];
    out += DIGITS[value & 0xFU];
}

}  // namespace

bool IsText(std::string_view text) noexcept {
    for (std::size_t pos = 0; pos < text.size();) {
        const long codePoint = Next(text, pos);
        if (codePoint <= 0) return false;  // malformed, or NUL
    }
    return true;
}

std::string Printable(std::string_view text, std::size_t maxBytes) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const long codePoint = Next(text, pos);
        std::string piece;
        if (codePoint < 0) {
            // Every byte of the damaged run is shown: a lone E2 82 becomes "\xe2\x82".
            for (std::size_t i = start; i < pos; ++i)
                AppendEscaped(piece, "\\x", static_cast<unsigned char>(text[i]));
        } else if ((codePoint < 0x20 && codePoint != '\n' && codePoint != '\t') ||
                   codePoint == 0x7F) {
            AppendEscaped(piece, "\\x", static_cast<unsigned>(codePoint));
        } else if (codePoint >= 0x80 && codePoint <= 0x9F) {
            AppendEscaped(piece, "\\u00", static_cast<unsigned>(codePoint));
        } else {
            piece = text.substr(start, pos - start);
        }
        // The limit counts bytes after escaping, and a piece goes in whole or not at all, so no
        // escape is split. The closing notice comes on top of the limit.
        if (out.size() + piece.size() > maxBytes) {
            // Back to the start of the piece left out, so that the notice counts its source bytes
            // too.
            pos = start;
            break;
        }
        out += piece;
    }
    if (pos < text.size()) {
        out += " [" + std::to_string(text.size() - pos) + " more bytes]";
    }
    return out;
}

}  // namespace Velmora::Util::PrintableText
