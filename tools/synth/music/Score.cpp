// Parser of the melody text.
#include "music/Score.h"

#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>

namespace Mosslight::Synth {

namespace {

// Turns melody text into a flat list of timed notes, stopping at the first bad token with an
// exception. ParseScore cuts the text at separators, strips velocity and length off each token
// through ParseNumber, and hands the remaining pitches to ParsePitch. A running total of beats
// serves as the start of the next token and ends up as the score's length.
[[noreturn]] void Fail(std::string_view token, const char* why) {
    throw std::invalid_argument("score token '" + std::string(token) + "': " + why);
}

// Splits at the first slash and recurses on both sides, so 1/3 gives 0.333 and 1/2/3 is read as
// 1/(2/3), which is 1.5. The token is passed along only for the error message.
double ParseNumber(std::string_view text, std::string_view token) {
    const auto slash = text.find('/');
    if (slash != std::string_view::npos) {
        const double top = ParseNumber(text.substr(0, slash), token);
        const double bottom = ParseNumber(text.substr(slash + 1), token);
        if (bottom == 0.0) Fail(token, "division by zero");
        return top / bottom;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character it can't use, so the end check is what
    // rejects "1.5x".
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        Fail(token, "not a number");
    }
    return value;
}

// Bar lines separate tokens like spaces do.
bool IsSeparator(char c) {
    return c == '|' || std::isspace(static_cast<unsigned char>(c));
}

}  // namespace

// Bb5 becomes 11 - 1 = 10 semitones, then (5 + 1) * 12 + 10 = 82. The accidental is added without
// wrapping, so Cb4 gives 59, the same as B3.
int ParsePitch(std::string_view name) {
    static constexpr int STEPS[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2) Fail(name, "pitch needs a letter and an octave");
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') Fail(name, "pitch letter must be A to G");
    int semitone = STEPS[letter - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    int octave = 0;
    const auto [end, error] = std::from_chars(name.data() + i, name.data() + name.size(), octave);
    if (error != std::errc() || end != name.data() + name.size() || i == name.size()) {
        Fail(name, "bad octave");
    }
    if (octave < 0 || octave > 9) Fail(name, "octave out of range");
    return (octave + 1) * 12 + semitone;
}

Score ParseScore(std::string_view text) {
    Score score;
    // Declared outside the loop because a length carries over to later tokens, whereas velocity
    // starts again at 1 for each token.
    double beats = 1.0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && IsSeparator(text[pos])) ++pos;
        std::size_t end = pos;
        while (end < text.size() && !IsSeparator(text[end])) ++end;
        const std::string_view token = text.substr(pos, end - pos);
        pos = end;
        // Separators at the end of the text leave an empty last token.
        if (token.empty()) continue;

        std::string_view body = token;
        double velocity = 1.0;
        if (const auto at = body.find('@'); at != std::string_view::npos) {
            velocity = ParseNumber(body.substr(at + 1), token);
            if (velocity < 0.0 || velocity > 1.0) Fail(token, "velocity must lie in 0…1");
            body = body.substr(0, at);
        }
        if (const auto colon = body.find(':'); colon != std::string_view::npos) {
            beats = ParseNumber(body.substr(colon + 1), token);
            if (beats <= 0.0) Fail(token, "length must be positive");
            body = body.substr(0, colon);
        }
        if (body != "-") {
            // A chord: pitches joined by '+', none of them empty.
            for (;;) {
                const auto plus = body.find('+');
                // Every pitch of a chord gets the same start, since score.length moves on only
                // after the whole token. An empty piece, as in "C4++E4", fails in ParsePitch.
                score.notes.push_back(
                    {score.length, beats, ParsePitch(body.substr(0, plus)), velocity});
                if (plus == std::string_view::npos) break;
                body = body.substr(plus + 1);
            }
        }
        score.length += beats;
    }
    return score;
}

}  // namespace Mosslight::Synth
