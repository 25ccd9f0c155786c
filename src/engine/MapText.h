// Reading the pieces of a map text: lines, comma-separated cells and the numbers in them.
// Numbers are decimal with an optional sign; white space around them is ignored, so maps
// saved with carriage returns read the same.
#pragma once

#include <cstddef>
#include <string_view>

namespace Mosslight::MapText {

// False for anything but a whole decimal number that fits in 32 bits.
bool ParseInt(std::string_view text, int& value);

// Calls visit(piece, index) for each part of text between separators, in order, and
// returns how many parts there were (one more than the separators).
template <typename Visit>
std::size_t ForEachPart(std::string_view text, char separator, Visit&& visit) {
    std::size_t index = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        const std::string_view part = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        visit(part, index++);
        if (end == std::string_view::npos) return index;
        start = end + 1;
    }
}

}  // namespace Mosslight::MapText
