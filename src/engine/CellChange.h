// A cell that a removal or a cleared triple changed, so the board view can play an effect
// on it. The order is layer, row, column.
#pragma once

#include <cstdint>

namespace Mosslight {

struct CellChange {
    std::int32_t z = 0;
    std::int32_t y = 0;
    std::int32_t x = 0;
    // Stones, ice, steel and locks: the kind the cell had before. Opened numbers: the new value.
    std::int32_t blockValue = 0;

    friend bool operator==(const CellChange&, const CellChange&) = default;
};

}  // namespace Mosslight
