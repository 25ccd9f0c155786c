// Strict number parsing and shortest number text.
#include "util/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace Velmora::Util::NumberText {

namespace {

// A fixed ASCII set, so the result does not depend on the locale.
constexpr bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    // from_chars refuses a '+'; a lone one (or "+-1") must still fail.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') {
        // One plus at most is dropped: "+5" becomes "5", while "++5" keeps both and fails later in
        // from_chars.
        text.remove_prefix(1);
    }
    return text;
}

template <class T>
std::optional<T> Parse(std::string_view text) noexcept {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    T value{};
    std::from_chars_result result{};
    if constexpr (std::is_floating_point_v<T>) {
        result = std::from_chars(text.data(), text.data() + text.size(), value,
                                 std::chars_format::general);
    } else {
        result = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    }
    // The whole trimmed text must be consumed: "12abc" stops at 'a' and "90.0" read as an integer
    // stops at '.', so both give none. A value out of range for T also gives none instead of being
    // clamped.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars accepts "inf" and "nan" as floating-point text; they are refused here so
        // callers only get finite numbers.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

template <class T>
std::string FormatAny(T value) {
    // 64 characters hold the longest shortest-form double or 64-bit integer, so the to_chars error
    // code is not checked.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

std::optional<std::int32_t> ParseInt32(std::string_view text) noexcept {
    return Parse<std::int32_t>(text);
}
std::optional<std::int64_t> ParseInt64(std::string_view text) noexcept {
    return Parse<std::int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) noexcept {
    return Parse<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) noexcept {
    return Parse<double>(text);
}

std::string Format(std::int64_t value) {
    return FormatAny(value);
}
std::string Format(std::uint64_t value) {
    return FormatAny(value);
}
std::string Format(float value) {
    return FormatAny(value);
}
std::string Format(double value) {
    return FormatAny(value);
}

// "D" plus a width pads with zeros, "#,##0" groups by thousands, and any other format, a bare "D"
// or a width outside 0-64 gives the plain digits.
std::string Format(std::int64_t value, std::string_view format) {
    // The digits without the sign; the magnitude of the smallest value does not fit int64.
    const bool negative = value < 0;
    // Unsigned subtraction wraps, so -2^63 gives 2^63 without signed overflow.
    const std::uint64_t magnitude = negative ? std::uint64_t(0) - static_cast<std::uint64_t>(value)
                                             : static_cast<std::uint64_t>(value);
    std::string digits = FormatAny(magnitude);
    if (format.size() >= 2 && (format[0] == 'D' || format[0] == 'd')) {
        const std::optional<std::int32_t> width = ParseInt32(format.substr(1));
        if (width && *width >= 0 && *width <= 64 &&
            digits.size() < static_cast<std::size_t>(*width)) {
            digits.insert(0, static_cast<std::size_t>(*width) - digits.size(), '0');
        }
    } else if (format == "#,##0") {
        // Works from the right so the remaining positions stay valid: 1234567 becomes "1234,567",
        // then "1,234,567".
        for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, 1, ',');
    }
    // The sign goes on last and does not count towards the width: -7 with "D3" gives "-007".
    return negative ? "-" + digits : digits;
}

}  // namespace Velmora::Util::NumberText
