// Number reading for map texts.
#include "engine/MapText.h"

#include <cstdint>
#include <limits>

namespace Mosslight::MapText {

namespace {

// The range from tab to carriage return also takes in line feed, vertical tab and form feed.
bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

bool ParseInt(std::string_view text, int& value) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    // One above the largest int, 2147483648, because that is the magnitude of the smallest int.
    constexpr std::int64_t LIMIT = std::int64_t{std::numeric_limits<int>::max()} + 1;
    std::int64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        magnitude = magnitude * 10 + (c - '0');
        // Checked after each digit, so a long run of digits is refused before the 64-bit sum can
        // overflow.
        if (magnitude > LIMIT) return false;
    }
    // "-2147483648" passes, "2147483648" does not. The output is written only on success.
    if (!negative && magnitude == LIMIT) return false;
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

}  // namespace Mosslight::MapText
