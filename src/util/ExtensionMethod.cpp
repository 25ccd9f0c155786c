// Text, Base64, MD5 and shuffle helpers shared by the framework and the game.
#include "util/ExtensionMethod.h"

#include <array>
#include <cstdint>
#include <utility>

#include "util/Base64.h"
#include "util/Md5.h"
#include "util/NumberText.h"
#include "util/SharedRandom.h"
#include "util/Utf.h"

namespace Velmora::Util {

namespace {

// Odd on purpose of the result for 2 or 3 entries: there the same pair is swapped in every pass,
// and an even count would put it back.
constexpr int SHUFFLE_PASSES = 5;

// Every place of the first half swaps with a random place of the second half, five times over.
template <class T>
void SwapHalves(std::span<T> list) {
    // Rounded down, so the last entry of an odd list never moves: with 5 entries, places 0 and 1
    // swap with 2 or 3, and 4 stays.
    const int half = static_cast<int>(list.size() / 2);
    if (half == 0) return;
    for (int pass = 0; pass < SHUFFLE_PASSES; ++pass) {
        for (int j = 0; j < half; ++j) {
            // The upper bound is exclusive, which keeps half + r at most 2 * half - 1, inside the
            // list.
            const int r = SharedRandom::Range(0, half);
            std::swap(list[static_cast<std::size_t>(j)], list[static_cast<std::size_t>(half + r)]);
        }
    }
}

void AppendEscape(std::string& out, std::uint32_t unit) {
    constexpr std::string_view HEX = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out.push_back(HEX[(unit >> shift) & 0xFU]);
}

constexpr char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

}  // namespace

// Counts code points, not bytes, so a cut never splits a character. The dots come on top of
// `length`: "abcd" cut to 3 is "abc...", while "abc" comes back unchanged.
std::string ExtensionMethod::Short(std::string_view o, int length) {
    if (length < 0) throw std::out_of_range("Short: negative length");
    std::size_t pos = 0;
    for (int count = 0; count < length && pos < o.size(); ++count) Utf::NextCodePoint(o, pos);
    if (pos >= o.size()) return std::string(o);
    return std::string(o.substr(0, pos)) + "...";
}

// An absent text stays absent, even with a negative length. The explicit string_view selects the
// overload above; a plain std::string would convert to either parameter type and make the call
// ambiguous.
std::optional<std::string> ExtensionMethod::Short(const std::optional<std::string>& o, int length) {
    if (!o) return std::nullopt;
    return Short(std::string_view(*o), length);
}

// Like the three conversions below, gives 0 for text that does not parse, so a caller cannot tell
// that from a real zero.
float ExtensionMethod::FloatValue(TextArg o) noexcept {
    return NumberText::ParseFloat(o.Value()).value_or(0.0F);
}

double ExtensionMethod::DoubleValue(TextArg o) noexcept {
    return NumberText::ParseDouble(o.Value()).value_or(0.0);
}

std::int32_t ExtensionMethod::IntValue(TextArg o) noexcept {
    return NumberText::ParseInt32(o.Value()).value_or(0);
}

std::int64_t ExtensionMethod::LongValue(TextArg o) noexcept {
    return NumberText::ParseInt64(o.Value()).value_or(0);
}

// "popup_success" becomes "PopupSuccess". Leading, trailing and doubled underscores vanish, and
// letters that do not start a part keep their case.
std::string ExtensionMethod::ConvertClassString(std::string_view inValue) {
    std::string out;
    out.reserve(inValue.size());
    bool upperNext = true;
    for (const char c : inValue) {
        if (c == '_') {
            upperNext = true;
            continue;
        }
        out.push_back(upperNext ? AsciiUpper(c) : c);
        upperNext = false;
    }
    return out;
}

std::string ExtensionMethod::Unicode(std::string_view o) {
    return Utf::Sanitize(o);
}

std::string ExtensionMethod::UTF8(std::string_view str) {
    std::string out;
    out.reserve(str.size());
    for (std::size_t pos = 0; pos < str.size();) {
        const char32_t codePoint = Utf::NextCodePoint(str, pos);
        if (codePoint >= 32 && codePoint <= 126) {
            out.push_back(static_cast<char>(codePoint));
        } else if (codePoint < 0x10000U) {
            AppendEscape(out, codePoint);
        } else {
            const std::uint32_t offset = codePoint - 0x10000U;
            AppendEscape(out, 0xD800U + (offset >> 10U));
            AppendEscape(out, 0xDC00U + (offset & 0x3FFU));
        }
    }
    return out;
}

std::string ExtensionMethod::Md5Sum(std::string_view strToEncrypt) {
    return Md5::HexDigest(strToEncrypt);
}

// Encodes the UTF-16 units, low byte first, not the UTF-8 bytes: "A" becomes 0x41 0x00 and then
// "QQA=". TryDecodeFromBase64 reads the same order, so the two must change together.
std::string ExtensionMethod::EncodeToBase64(std::string_view txt) {
    const std::u16string units = Utf::ToUtf16(txt);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(units.size() * 2);
    for (const char16_t unit : units) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFFU));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8U));
    }
    return Base64::Encode(bytes);
}

std::optional<std::string> ExtensionMethod::TryDecodeFromBase64(std::string_view base64) {
    const auto bytes = Base64::Decode(base64);
    // An odd number of bytes cannot be whole units, and the loop below would read past the end at
    // i + 1.
    if (!bytes || bytes->size() % 2 != 0) return std::nullopt;
    std::u16string units;
    units.reserve(bytes->size() / 2);
    for (std::size_t i = 0; i < bytes->size(); i += 2) {
        units.push_back(static_cast<char16_t>((*bytes)[i] | ((*bytes)[i + 1] << 8U)));
    }
    return Utf::FromUtf16(units);
}

void ExtensionMethod::ShuffleIntArray(std::span<int> list) {
    const std::size_t n = list.size();
    if (n < 2) return;
    if (n <= 3) {
        // The draw from 1 up to n - 1 can only give 1.
        const int r = SharedRandom::Range(1, static_cast<int>(n) - 1);
        // Two or three entries have one possible outcome: the first two change places and a third
        // stays.
        std::swap(list[0], list[static_cast<std::size_t>(r)]);
        return;
    }
    SwapHalves(list);
}

// Needs no case for short lists: SwapHalves leaves fewer than two entries alone and, for two or
// three, ends with the first two exchanged, as ShuffleIntArray does.
void ExtensionMethod::ShuffleIntList(std::vector<int>& list) {
    SwapHalves(std::span<int>(list));
}

void ExtensionMethod::ShuffleStringList(std::span<std::string> list) {
    SwapHalves(list);
}

void ExtensionMethod::ShuffleStringList(std::vector<std::string>& list) {
    SwapHalves(std::span<std::string>(list));
}

}  // namespace Velmora::Util
