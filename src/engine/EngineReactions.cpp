// What taking a tile does to its neighbours in the same layer (stones crack, ice melts,
// steel rings), what a cleared triple of special tiles does to the whole board, and the
// octopus countdowns.
#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace Mosslight {

namespace {

// One cell that may react, as an offset from the taken tile within the same layer.
struct Neighbour {
    int dx, dy;
    unsigned positionTypes;  // bit p set: a neighbour placed with type p reacts
};

// Zero means "argument not given", which is free to use because placements run from 1 to 4.
// Types(1, 3) sets bits 1 and 3, giving 10.
constexpr unsigned Types(int a, int b = 0, int c = 0) {
    return (1u << a) | (b ? 1u << b : 0u) | (c ? 1u << c : 0u);
}
constexpr unsigned ANY = Types(1, 2, 3) | Types(4);

// By the taken tile's placement: the four straight neighbours, then three diagonals.
// Rows above and below react even across half a cell of space; columns react only when
// the edges meet.
constexpr Neighbour NEIGHBOURS[5][7] = {
    {},
    {{0, 1, Types(1, 2)},
     {0, -1, ANY},
     {1, 0, ANY},
     {-1, 0, Types(1, 3)},
     {1, -1, Types(2, 3, 4)},
     {-1, -1, Types(3)},
     {1, 1, Types(2)}},
    {{0, 1, Types(1, 2)},
     {0, -1, ANY},
     {1, 0, Types(2, 4)},
     {-1, 0, ANY},
     {-1, -1, Types(1, 3, 4)},
     {1, -1, Types(4)},
     {-1, 1, Types(1)}},
    {{0, 1, ANY},
     {0, -1, Types(3, 4)},
     {1, 0, ANY},
     {-1, 0, Types(1, 3)},
     {1, 1, Types(1, 2, 4)},
     {-1, 1, Types(1)},
     {1, -1, Types(4)}},
    {{0, 1, ANY},
     {0, -1, Types(3, 4)},
     {1, 0, Types(2, 4)},
     {-1, 0, ANY},
     {1, 1, Types(2)},
     {-1, 1, Types(1, 2, 3)},
     {-1, -1, Types(3)}},
};

}  // namespace

// The neighbours must react before the cell is cleared: BreakArroundBlocks reads the taken tile's
// own placement from the board, and a cleared cell would have placement 0 and touch nothing. The
// returned changes cover the neighbours, not the taken tile itself.
std::vector<CellChange> Engine::MatchBlock(int x1, int y1, int z1) {
    if (!InBoard(x1, y1, z1)) return {};
    std::vector<CellChange> changes = BreakArroundBlocks(x1, y1, z1);
    SetCell(x1, y1, z1, 0, 0);
    return changes;
}

std::vector<CellChange> Engine::BreakArroundBlocks(int x1, int y1, int z1) {
    std::vector<CellChange> changes;
    const int p = _positionMap[Index(x1, y1, z1)];
    // The placement indexes NEIGHBOURS, whose row 0 is only a filler, so an empty cell or an
    // unknown placement ends here with no changes.
    if (p < 1 || p > 4) return changes;
    for (const Neighbour& n : NEIGHBOURS[p]) {
        const int x = x1 + n.dx;
        const int y = y1 + n.dy;
        if (x < 0 || x >= _mapWidth || y < 0 || y >= _mapHeight) continue;
        const int i = Index(x, y, z1);
        const int neighbourType = _positionMap[i];
        // The range test comes first so that the shift stays defined. With the mask Types(1, 3) =
        // 10, a neighbour of type 3 gives 10 >> 3 & 1 = 1 and reacts; type 2 gives 10 >> 2 & 1 = 0
        // and is skipped.
        if (neighbourType < 1 || neighbourType > 4 || !(n.positionTypes >> neighbourType & 1u))
            continue;
        const int value = _typeMap[i];
        switch (GetBlockType(value)) {
            case BlockType::ROCK_1:
                SetValue(x, y, z1, 2001);
                // For the stones the record carries the stage that was hit, while the board
                // already holds the next one: 2000 is reported when 2001 is written. The
                // coordinates go in as layer, row, column.
                changes.push_back({z1, y, x, 2000});
                break;
            case BlockType::ROCK_2:
                SetValue(x, y, z1, 2002);
                changes.push_back({z1, y, x, 2001});
                break;
            case BlockType::ROCK_3:
                SetCell(x, y, z1, 0, 0);
                changes.push_back({z1, y, x, 2002});
                break;
            case BlockType::ICE:
                // Taking off 8000 leaves the picture under the ice, so 8005 becomes 5. The record
                // carries the bare 8000 and not the picture.
                SetValue(x, y, z1, value - 8000);
                changes.push_back({z1, y, x, 8000});
                break;
            case BlockType::STEAL:
                // Steel is reported but not changed, so it rings again each time a tile beside it
                // is taken.
                changes.push_back({z1, y, x, 9000});
                break;
            default:
                break;
        }
    }
    return changes;
}

std::vector<CellChange> Engine::MatchSPBlock(BlockType inBlockType) {
    // The enum's numbers are used as board values below: the helpers compare them directly with
    // the cells, so renumbering BlockType would break the link between a special tile and its
    // effect.
    const int kind = static_cast<int>(inBlockType);
    switch (inBlockType) {
        case BlockType::KEY_1:
        case BlockType::KEY_2:
        case BlockType::KEY_3:
            return RemoveBlockByType(kind + 1);  // the lock of the same number
        case BlockType::MISSION:
            // The whole board goes at once and the list stays empty, so a caller cannot learn of
            // this clearing from the returned changes.
            RemoveAllBlock();
            return {};
        case BlockType::NUM_1_ON:
        case BlockType::NUM_2_ON:
        case BlockType::NUM_3_ON:
        case BlockType::NUM_4_ON:
        case BlockType::NUM_5_ON:
        case BlockType::NUM_6_ON:
        case BlockType::NUM_7_ON:
        case BlockType::NUM_8_ON:
            // An open number's value plus 999 is the closed value of the next: 11001 gives 12000,
            // which SetEnableNumberBlock then raises to 12001.
            return SetEnableNumberBlock(kind + 999);  // the next number, still closed
        default:
            return {};
    }
}

// Matches the full cell value, not the filtered picture. Changes are listed by layer, then row,
// then column, and carry the value that was removed.
std::vector<CellChange> Engine::RemoveBlockByType(int blockType) {
    std::vector<CellChange> changes;
    if (!_hasBoard) return changes;
    for (int z = 0; z < _mapRank; ++z)
        for (int y = 0; y < _mapHeight; ++y)
            for (int x = 0; x < _mapWidth; ++x)
                if (_typeMap[Index(x, y, z)] == blockType) {
                    SetCell(x, y, z, 0, 0);
                    changes.push_back({z, y, x, blockType});
                }
    return changes;
}

std::vector<CellChange> Engine::SetEnableNumberBlock(int blockType) {
    std::vector<CellChange> changes;
    if (!_hasBoard) return changes;
    for (int z = 0; z < _mapRank; ++z)
        for (int y = 0; y < _mapHeight; ++y)
            for (int x = 0; x < _mapWidth; ++x)
                if (_typeMap[Index(x, y, z)] == blockType) {
                    SetValue(x, y, z, blockType + 1);
                    // Here the record holds the new, opened value, unlike RemoveBlockByType, which
                    // reports the old one.
                    changes.push_back({z, y, x, blockType + 1});
                }
    return changes;
}

void Engine::RemoveAllBlock() {
    if (!_hasBoard) return;
    // Both maps are overwritten directly rather than through SetCell, so the caches must be
    // rebuilt afterwards or they would still describe the old tiles.
    std::fill(_typeMap.begin(), _typeMap.end(), 0);
    std::fill(_positionMap.begin(), _positionMap.end(), 0);
    RebuildCaches();
}

float Engine::GetTimer(int x, int y, int z) const {
    return InBoard(x, y, z) ? _timerMap[Index(x, y, z)] : 0.0f;
}

// Counts one cell down by dt, stopping at zero, and returns true only when the whole-number part
// changes, so a caller can redraw just then. From 3.0, a dt of 0.1 leaves 2.9 and gives true; from
// 2.9 it leaves 2.8 and gives false. Going from 0.05 to 0 also gives false, since both truncate to
// 0.
bool Engine::UpdateTimer(int x, int y, int z, float dt) {
    if (!InBoard(x, y, z) || !std::isfinite(dt)) return false;
    float& countdown = _timerMap[Index(x, y, z)];
    // Written as a negation so that a NaN countdown is turned away along with zero and negative
    // ones.
    if (!(countdown > 0.0f)) return false;
    const float before = std::trunc(countdown);
    countdown -= dt;
    if (countdown < 0.0f) countdown = 0.0f;
    return std::trunc(countdown) != before;
}

// Depends on the tile's kind alone, so the answer stays true after its countdown has reached zero.
bool Engine::IsContainedTimer(int x, int y, int z) const {
    const BlockType kind = GetBlockType(x, y, z);
    return kind == BlockType::BLACK_1 || kind == BlockType::BLACK_2 || kind == BlockType::BLACK_3;
}

bool Engine::IsScreenBlack(int x, int y, int z) const {
    return IsContainedTimer(x, y, z);
}

}  // namespace Mosslight
