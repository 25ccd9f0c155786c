// Text renderings of the board for the log and the level tool: one line per row, layers
// separated by a rule, tile kinds shown as single wide glyphs so the columns line up.
#include <string>
#include <string_view>

#include "engine/Engine.h"

namespace Mosslight {

namespace {

// The result points either at a static literal or into the argument itself, so the argument must
// outlive it. PrintMap appends it at once, while the grid still holds the string.
std::string_view DisplayText(std::string_view text) {
    static const char* const DIGITS[] = {"１", "２", "３", "４", "５", "６", "７", "８", "９"};
    static const char* const CIRCLED[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨"};
    static const char* const PARENTHESISED[] = {"⑴", "⑵", "⑶", "⑷", "⑸", "⑹", "⑺", "⑻", "⑼"};
    // An empty cell still needs a glyph of full width, or the columns after it would shift.
    if (text == "0") return "ㅤ";
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '9') return DIGITS[text[0] - '1'];
    if (text == "!") return "★";
    if (text == "2000" || text == "2001" || text == "2002" || text == "9000") return "囧";
    if (text == "3000" || text == "4000" || text == "5000") return "♡";
    if (text == "6000") return "？";
    // The last digit picks the glyph: "6003" has '3' - '1' = 2 and shows ③.
    if (text.size() == 4 && text.substr(0, 3) == "600" && text[3] >= '1' && text[3] <= '9')
        return CIRCLED[text[3] - '1'];
    if (text == "7000") return "Ｍ";
    // Only values ending in "000" match: "13000" shows ⑶, while "13001" falls through and prints
    // as its number.
    if (text.size() == 5 && text[0] == '1' && text[1] >= '1' && text[1] <= '9' &&
        text.substr(2) == "000")
        return PARENTHESISED[text[1] - '1'];
    return text;
}

}  // namespace

// Expects one string per cell in Index order, with no check of the grid's size. The leading line
// break puts the first row on a line of its own.
std::string Engine::PrintMap(const std::vector<std::string>& grid) const {
    constexpr std::string_view RULE = "━";
    std::string out(1, '\n');
    for (int z = 0; z < _mapRank; ++z) {
        for (int y = 0; y < _mapHeight; ++y) {
            for (int x = 0; x < _mapWidth; ++x) {
                if (x > 0) out.push_back(',');
                out.append(DisplayText(grid[Index(x, y, z)]));
            }
            out.push_back('\n');
        }
        // A row of wide glyphs and commas is matched by two strokes per column plus one: 17 for a
        // board 8 wide.
        for (int k = 0; k < 2 * _mapWidth + 1; ++k) out.append(RULE);
        out.push_back('\n');
    }
    return out;
}

// Draws the tile values with up to two cells marked by a star. A negative coordinate leaves its
// mark out, which is how MatchAuto marks a single tile.
std::string Engine::DrawMathLine(int x1, int y1, int z1, int x2, int y2, int z2) const {
    if (!_hasBoard) return {};
    std::vector<std::string> grid;
    grid.reserve(_typeMap.size());
    for (std::int32_t value : _typeMap) grid.push_back(std::to_string(value));
    if (x2 >= 0 && y2 >= 0 && z2 >= 0 && InBoard(x2, y2, z2))
        grid[Index(x2, y2, z2)].assign(1, '!');
    if (x1 >= 0 && y1 >= 0 && z1 >= 0 && InBoard(x1, y1, z1))
        grid[Index(x1, y1, z1)].assign(1, '!');
    return PrintMap(grid);
}

// Shows placements instead of tile values, through the same glyphs: types 1 to 4 appear as wide
// digits and empty cells as blanks.
std::string Engine::GetPositionMap() const {
    if (!_hasBoard) return {};
    std::vector<std::string> grid;
    grid.reserve(_positionMap.size());
    for (std::int32_t type : _positionMap) grid.push_back(std::to_string(type));
    return PrintMap(grid);
}

}  // namespace Mosslight
