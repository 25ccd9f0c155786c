// The profile's date-time text.
#include "profile/DateTimeText.h"

#include <cstdio>

namespace Velmora::Core::DateTimeText {

namespace {

// 2024 and 2000 are leap years, 1900 is not: a century counts only when 400 divides it.
bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, since it indexes the table directly; Parse checks it before calling.
int DaysInMonth(int year, int month) {
    static constexpr int DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

// Reads 1 to `maxDigits` decimal digits at `pos`.
bool ReadNumber(std::string_view text, std::size_t& pos, int minDigits, int maxDigits, int& out) {
    int digits = 0;
    int value = 0;
    // The digit limit also keeps the value far from overflow. Given "123/" and a limit of 2, this
    // reads 12 and leaves the 3, on which the following Expect fails.
    while (pos < text.size() && digits < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++digits;
    }
    // On failure `out` is untouched but `pos` may have moved, so a caller cannot simply retry from
    // there.
    if (digits < minDigits) return false;
    out = value;
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

std::string Format(const Runtime::DateTime& time) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", time.month, time.day,
                  time.year, time.hour, time.minute, time.second);
    return buffer;
}

std::optional<Runtime::DateTime> Parse(std::string_view text) {
    Runtime::DateTime time;
    std::size_t pos = 0;
    // The && chain runs left to right and stops at the first mismatch, each step starting where
    // the previous one left `pos`. The final size test rejects trailing characters.
    const bool shaped = ReadNumber(text, pos, 1, 2, time.month) && Expect(text, pos, '/') &&
                        ReadNumber(text, pos, 1, 2, time.day) && Expect(text, pos, '/') &&
                        ReadNumber(text, pos, 4, 4, time.year) && Expect(text, pos, ' ') &&
                        ReadNumber(text, pos, 1, 2, time.hour) && Expect(text, pos, ':') &&
                        ReadNumber(text, pos, 2, 2, time.minute) && Expect(text, pos, ':') &&
                        ReadNumber(text, pos, 2, 2, time.second) && pos == text.size();
    if (!shaped) return std::nullopt;
    if (time.year < 1 || time.month < 1 || time.month > 12) return std::nullopt;
    // Needs the month check above. 02/29/2024 passes, 02/29/2023 does not.
    if (time.day < 1 || time.day > DaysInMonth(time.year, time.month)) return std::nullopt;
    // No lower bounds are needed, because ReadNumber accepts no sign.
    if (time.hour > 23 || time.minute > 59 || time.second > 59) return std::nullopt;
    return time;
}

Runtime::DateTime StartOfDay(const Runtime::DateTime& time) {
    Runtime::DateTime midnight = time;
    midnight.hour = 0;
    midnight.minute = 0;
    midnight.second = 0;
    midnight.millisecond = 0;
    return midnight;
}

}  // namespace Velmora::Core::DateTimeText
