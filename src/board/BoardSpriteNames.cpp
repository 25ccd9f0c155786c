// Filled sprite names; see BoardSpriteNames.h.
#include "board/BoardSpriteNames.h"

#include <cstdio>
#include <map>
#include <tuple>

std::string BoardSpriteNames::Fill(std::string_view pattern, int n) {
    std::string out;
    out.reserve(pattern.size() + 4);
    for (std::size_t i = 0; i < pattern.size();) {
        if (pattern.substr(i, 6) == "{0:D3}") {
            char digits[16];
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

const std::string& BoardSpriteNames::Get(std::string_view pattern, int n) {
    // Main thread only, like all of the board. Keyed by where the pattern's text lies,
    // which for the board's constants never changes, so a look-up allocates nothing.
    static std::map<std::tuple<const char*, std::size_t, int>, std::string> cache;
    const auto key = std::make_tuple(pattern.data(), pattern.size(), n);
    auto found = cache.find(key);
    if (found == cache.end()) found = cache.emplace(key, Fill(pattern, n)).first;
    return found->second;
}
