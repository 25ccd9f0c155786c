// UTF-8 / UTF-16 conversions for the text helpers and the profile file.
#include "util/Utf.h"

namespace Velmora::Util::Utf {

namespace {

// NextCodePoint is the one UTF-8 decoder here: validation, counting, cleaning and the way to
// UTF-16 all loop over it, with `pos` carrying the progress. AppendUtf8 is its counterpart,
// writing the bytes for Sanitize and FromUtf16. Damaged UTF-8 turns into U+FFFD, whereas an
// unpaired surrogate makes FromUtf16 give no text at all.
constexpr bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0U) == 0x80U;
}

}  // namespace

// `pos` must be below text.size(), as the first byte is read unchecked. Each call moves it by at
// least one, which is what ends the callers' loops.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) noexcept {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80U) {
        ++pos;
        return lead;
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    unsigned char low = 0x80U;             // allowed range of the second byte
    unsigned char high = 0xBFU;            // (narrowed for E0, ED, F0, F4 to rule out overlongs,
    if (lead >= 0xC2U && lead <= 0xDFU) {  // surrogates and values above U+10FFFF)
        length = 2;
        codePoint = lead & 0x1FU;
    } else if (lead >= 0xE0U && lead <= 0xEFU) {
        length = 3;
        codePoint = lead & 0x0FU;
        if (lead == 0xE0U) low = 0xA0U;
        if (lead == 0xEDU) high = 0x9FU;
    } else if (lead >= 0xF0U && lead <= 0xF4U) {
        length = 4;
        codePoint = lead & 0x07U;
        if (lead == 0xF0U) low = 0x90U;
        if (lead == 0xF4U) high = 0x8FU;
    } else {
        // A stray continuation byte, C0, C1 or anything above F4 can start no sequence, so it is
        // skipped alone.
        ++pos;
        return REPLACEMENT;
    }
    std::size_t used = 1;
    for (; used < length; ++used) {
        if (pos + used >= text.size()) break;
        const auto byte = static_cast<unsigned char>(text[pos + used]);
        const bool fits = used == 1 ? (byte >= low && byte <= high) : IsContinuation(byte);
        if (!fits) break;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        codePoint = (codePoint << 6U) | (byte & 0x3FU);
    }
    // The byte that did not fit is left unread, since it may start the next character: E2 82 41
    // gives U+FFFD, then 'A'.
    pos += used;
    return used == length ? codePoint : REPLACEMENT;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    // Surrogates and values above U+10FFFF have no UTF-8 form; replacing them keeps the output
    // well-formed.
    if (codePoint > 0x10FFFFU || (codePoint >= 0xD800U && codePoint <= 0xDFFFU)) {
        codePoint = REPLACEMENT;
    }
    if (codePoint < 0x80U) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800U) {
        out.push_back(static_cast<char>(0xC0U | (codePoint >> 6U)));
        out.push_back(static_cast<char>(0x80U | (codePoint & 0x3FU)));
    } else if (codePoint < 0x10000U) {
        out.push_back(static_cast<char>(0xE0U | (codePoint >> 12U)));
        out.push_back(static_cast<char>(0x80U | ((codePoint >> 6U) & 0x3FU)));
        out.push_back(static_cast<char>(0x80U | (codePoint & 0x3FU)));
    } else {
        out.push_back(static_cast<char>(0xF0U | (codePoint >> 18U)));
        out.push_back(static_cast<char>(0x80U | ((codePoint >> 12U) & 0x3FU)));
        out.push_back(static_cast<char>(0x80U | ((codePoint >> 6U) & 0x3FU)));
        out.push_back(static_cast<char>(0x80U | (codePoint & 0x3FU)));
    }
}

bool IsValid(std::string_view text) noexcept {
    constexpr std::string_view ENCODED_REPLACEMENT = "\xEF\xBF\xBD";
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        // A U+FFFD that the text itself spells out is valid; only one standing in for other bytes
        // means damage.
        if (NextCodePoint(text, pos) == REPLACEMENT &&
            text.substr(start, pos - start) != ENCODED_REPLACEMENT) {
            return false;
        }
    }
    return true;
}

std::size_t CodePointCount(std::string_view text) noexcept {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) NextCodePoint(text, pos);
    return count;
}

std::string Sanitize(std::string_view text) {
    std::string out;
    // Only a first guess: a single bad byte grows to the three bytes of U+FFFD.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) AppendUtf8(out, NextCodePoint(text, pos));
    return out;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t codePoint = NextCodePoint(text, pos);
        if (codePoint < 0x10000U) {
            units.push_back(static_cast<char16_t>(codePoint));
        } else {
            // U+1F600 leaves 0xF600: the upper ten bits, 0x3D, give D83D and the lower ten, 0x200,
            // give DE00.
            const char32_t offset = codePoint - 0x10000U;
            units.push_back(static_cast<char16_t>(0xD800U + (offset >> 10U)));
            units.push_back(static_cast<char16_t>(0xDC00U + (offset & 0x3FFU)));
        }
    }
    return units;
}

std::optional<std::string> FromUtf16(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        // A pair's trailing unit is consumed together with its leading one below, so one met here
        // stands alone.
        if (unit >= 0xDC00U && unit <= 0xDFFFU) return std::nullopt;
        if (unit >= 0xD800U && unit <= 0xDBFFU) {
            if (i + 1 >= units.size()) return std::nullopt;
            const char16_t trail = units[i + 1];
            if (trail < 0xDC00U || trail > 0xDFFFU) return std::nullopt;
            ++i;
            // The reverse of ToUtf16: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            AppendUtf8(out, 0x10000U + ((char32_t{unit} - 0xD800U) << 10U) + (trail - 0xDC00U));
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

}  // namespace Velmora::Util::Utf
