// One occupied board cell as the board view and the level tools read it: where the tile
// lies and what it is.
#pragma once

#include <cstdint>

namespace Mosslight {

struct MapCell {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    std::int32_t blockValue = 0;
    std::int32_t positionType = 0;

    friend bool operator==(const MapCell&, const MapCell&) = default;
};

}  // namespace Mosslight
