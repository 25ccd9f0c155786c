// The showcase's board; see ShowcaseBoard.h.
#include "scenes/ShowcaseBoard.h"

#include <vector>

namespace Mosslight::Scenes {

namespace {

// Writes the showcase's small level as map text. Cells lists the occupied cells, and ShowcaseMap
// sets them into a grid of zeros, 7 layers of 10 x 10, then prints it row by row with the number
// of tile types at the end.
constexpr int STONE = 2000;

struct Cell {
    int x, y, z, value, positionType;
};

std::vector<Cell> Cells() {
    std::vector<Cell> cells;
    for (int y = 1; y < 5; ++y)
        for (int x = 2; x < 8; ++x) cells.push_back({x, y, 0, 1, 1});
    for (int y = 2; y < 4; ++y)
        for (int x = 3; x < 7; ++x) cells.push_back({x, y, 1, x == 6 && y == 3 ? STONE : 1, 1});
    // These two bring the cells to 24 + 8 + 2 = 34; without the stone that is 33, three tiles for
    // each of the 11 types. Adding or removing a cell upsets this count.
    cells.push_back({5, 2, 2, 1, 2});
    cells.push_back({6, 2, 2, 1, 2});
    return cells;
}

}  // namespace

std::string ShowcaseMap() {
    constexpr int rank = 7, width = 10, height = 10;
    std::vector<std::string> grid(rank * width * height, "0");
    for (const Cell& c : Cells()) {
        // Layers, then rows, then columns: the cell {5, 2, 2} goes to (2 * 10 + 2) * 10 + 5 = 225
        // as "1.2". The printing loops below use the same formula.
        grid[static_cast<std::size_t>((c.z * height + c.y) * width + c.x)] =
            std::to_string(c.value) + "." + std::to_string(c.positionType);
    }
    std::string text;
    for (int z = 0; z < rank; ++z) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (x > 0) text += ',';
                text += grid[static_cast<std::size_t>((z * height + y) * width + x)];
            }
            text += '\n';
        }
        text += '\n';
    }
    return text + std::to_string(SHOWCASE_TYPES);
}

}  // namespace Mosslight::Scenes
