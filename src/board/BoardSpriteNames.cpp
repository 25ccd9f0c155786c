// Filled sprite names; see BoardSpriteNames.h.
#include "board/BoardSpriteNames.h"

#include <cstdio>

// One pass from left to right, so digits already filled in are never read again as a pattern.
// Longer numbers are not cut: 1234 gives "1234".
std::string BoardSpriteNames::Fill(std::string_view pattern, int n) {
    std::string out;
    out.reserve(pattern.size() + 4);
    for (std::size_t i = 0; i < pattern.size();) {
        if (pattern.substr(i, 6) == "{0:D3}") {
            char digits[16];
            // The minus stands outside the padding: -7 gives "-007", where a plain %03d would give
            // "-07".
            if (n < 0) {
                std::snprintf(digits, sizeof digits, "-%03d", -n);
            } else {
                std::snprintf(digits, sizeof digits, "%03d", n);
            }
            out += digits;
            i += 6;
        } else if (pattern.substr(i, 3) == "{0}") {
            out += std::to_string(n);
            i += 3;
        } else {
            out += pattern[i++];
        }
    }
    return out;
}
