// One tile in the tray: the cell it came from (so undo can put it back), the picture it
// matches by, and how it sat on the grid.
#pragma once

#include <cstdint>

namespace Mosslight {

struct DeckEntry {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    std::int32_t pictureType = 0;
    std::int32_t positionType = 0;

    friend bool operator==(const DeckEntry&, const DeckEntry&) = default;
};

}  // namespace Mosslight
