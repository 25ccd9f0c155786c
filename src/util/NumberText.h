// Strict number parsing and shortest number text, shared by the text helpers and the JSON
// record mapping. Tunable values and record columns arrive as text and must either be a whole
// number or count as "does not parse": "12abc" is not 12.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Util::NumberText {

// Decimal numbers only: surrounding spaces, tabs and line breaks are allowed, one leading '+'
// or '-' is allowed, nothing else may follow. Out-of-range values, infinities and NaN do not
// parse: a tunable must never become infinite.
std::optional<std::int32_t> ParseInt32(std::string_view text) noexcept;
std::optional<std::int64_t> ParseInt64(std::string_view text) noexcept;
std::optional<float> ParseFloat(std::string_view text) noexcept;
std::optional<double> ParseDouble(std::string_view text) noexcept;

// Shortest text that reads back as the same value ("90" for 90.0, "0.1" for 0.1f).
std::string Format(std::int64_t value);
std::string Format(std::uint64_t value);
std::string Format(float value);
std::string Format(double value);

// A whole number in one of the numeric formats the screens show, written as the game's
// layouts name them:
//   "D<n>"   at least n digits, zero-padded after the sign ("D2": 7 gives "07", 123 "123")
//   "#,##0"  thousands grouped with ',' (1234567 gives "1,234,567", -1234 "-1,234")
//   ""       plain decimal
// Any other format gives the plain decimal text, so a mistyped layout still shows the value.
std::string Format(std::int64_t value, std::string_view format);

}  // namespace Velmora::Util::NumberText
