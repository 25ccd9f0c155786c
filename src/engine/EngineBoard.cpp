// Block-value encoding, the covering rule and the read-only board queries, plus the one
// place every board write passes through.
#include <bit>

#include "engine/Engine.h"

namespace Mosslight {

// Answers questions about single cells and the whole board from flat maps of values and position
// types, and keeps two caches beside them: the count of tiles left to clear and the bit set of
// takeable cells. The public cell queries pass through InBoard first, while UpperEmptyAt and the
// write helpers index directly and rely on their callers for valid coordinates. Single writes end
// in SetCell, which updates both caches; after the maps are replaced as a whole, RebuildCaches
// must run instead.
bool Engine::InBoard(int x, int y, int z) const {
    return _hasBoard && x >= 0 && x < _mapWidth && y >= 0 && y < _mapHeight && z >= 0 &&
           z < _mapRank;
}

Engine::BlockType Engine::GetBlockType(int x, int y, int z) const {
    return InBoard(x, y, z) ? GetBlockType(_typeMap[Index(x, y, z)]) : BlockType::BLANK;
}

int Engine::FilterType(int x, int y, int z) const {
    return InBoard(x, y, z) ? FilterType(_typeMap[Index(x, y, z)]) : 0;
}

bool Engine::IsContaindType(int x, int y, int z) const {
    return InBoard(x, y, z) && IsContaindType(_typeMap[Index(x, y, z)]);
}

bool Engine::IsSelectable(int x, int y, int z) const {
    return InBoard(x, y, z) && IsSelectable(_typeMap[Index(x, y, z)]);
}

bool Engine::IsUpperEmpty(int x, int y, int z) const {
    return InBoard(x, y, z) && UpperEmptyAt(x, y, z);
}

// Looks at cover alone: an uncovered steel tile or an empty cell passes too. GetClickableCount is
// stricter, as it counts the takeable bits.
bool Engine::IsClickable(int x, int y, int z) const {
    return IsUpperEmpty(x, y, z);
}

int Engine::GetPositionType(int x, int y, int z) const {
    return InBoard(x, y, z) ? _positionMap[Index(x, y, z)] : 0;
}

// A tile covers the one below when their unit squares overlap with positive area. By the
// tile's own placement, these are the upper cells (besides the same cell) whose placement
// reaches over it.
bool Engine::UpperEmptyAt(int x, int y, int z) const {
    struct Probe {
        int dx, dy;
        unsigned coveringTypes;  // bit p set: an upper tile with position type p covers
    };
    // T(2, 4) is 4 + 16 = 20. A second argument of 0 adds no bit, since position type 0 means an
    // empty cell.
    constexpr auto T = [](int a, int b = 0) { return (1u << a) | (b ? 1u << b : 0u); };
    // Indexed by the lower tile's position type, with row 0 unused. For a type 1 tile at (3, 3),
    // an upper tile at (4, 3) covers it with type 2 or 4, but not with type 1 or 3.
    static constexpr Probe PROBES[5][3] = {
        {},
        {{1, 0, T(2, 4)}, {0, 1, T(3, 4)}, {1, 1, T(4)}},
        {{-1, 0, T(1, 3)}, {-1, 1, T(3)}, {0, 1, T(3, 4)}},
        {{1, 0, T(2, 4)}, {1, -1, T(2)}, {0, -1, T(1, 2)}},
        {{-1, 0, T(1, 3)}, {0, -1, T(1, 2)}, {-1, -1, T(1)}},
    };
    const int p = _positionMap[Index(x, y, z)];
    const bool placed = p >= 1 && p <= 4;
    // Every higher layer counts, not just the next one, so a tile still covers across an empty
    // layer.
    for (int i = z + 1; i < _mapRank; ++i) {
        if (_positionMap[Index(x, y, i)] != 0) return false;
        if (!placed) continue;
        for (const Probe& probe : PROBES[p]) {
            const int nx = x + probe.dx;
            const int ny = y + probe.dy;
            if (nx < 0 || nx >= _mapWidth || ny < 0 || ny >= _mapHeight) continue;
            const int upper = _positionMap[Index(nx, ny, i)];
            // The range check keeps the shift valid, as shifting by 32 or more is undefined.
            if (upper >= 0 && upper < 32 && (probe.coveringTypes >> upper & 1u)) return false;
        }
    }
    return true;
}

int Engine::GetRemaindBlockCount() const {
    return _countTargets;
}

int Engine::GetClickableCount() const {
    int count = 0;
    for (std::uint64_t word : _takeable) count += std::popcount(word);
    return count;
}

// The board check matters because DropBoard also sets the count to 0. Leftover stones, locks and
// steel do not stop a board from being clear.
bool Engine::IsAllClear() const {
    return _hasBoard && _countTargets == 0;
}

std::vector<MapCell> Engine::GetMap() const {
    std::vector<MapCell> cells;
    if (!_hasBoard) return cells;
    for (int z = 0; z < _mapRank; ++z)
        for (int y = 0; y < _mapHeight; ++y)
            for (int x = 0; x < _mapWidth; ++x) {
                const int i = Index(x, y, z);
                if (_typeMap[i] > 0) cells.push_back({x, y, z, _typeMap[i], _positionMap[i]});
            }
    return cells;
}

void Engine::RefreshTakeable(int x, int y, int z) {
    const int i = Index(x, y, z);
    // Cell 130 is bit 2 of word 2.
    const std::uint64_t bit = std::uint64_t{1} << (i & 63);
    if (IsSelectable(_typeMap[i]) && UpperEmptyAt(x, y, z))
        _takeable[i >> 6] |= bit;
    else
        _takeable[i >> 6] &= ~bit;
}

// Only the cells straight below and beside a changed cell can change their cover.
void Engine::RefreshColumnBelow(int x, int y, int z) {
    // Goes down through all lower layers because UpperEmptyAt looks up through all higher ones. A
    // change on layer 0 refreshes nothing here.
    for (int i = 0; i < z; ++i)
        for (int ny = y - 1; ny <= y + 1; ++ny)
            for (int nx = x - 1; nx <= x + 1; ++nx)
                if (nx >= 0 && nx < _mapWidth && ny >= 0 && ny < _mapHeight)
                    RefreshTakeable(nx, ny, i);
}

void Engine::SetCell(int x, int y, int z, int value, int positionType) {
    const int i = Index(x, y, z);
    // Must run before the old value is overwritten. A plain tile becoming empty adds 0 - 1; ice
    // becoming plain adds 1 - 1.
    _countTargets += (IsCountTarget(value) ? 1 : 0) - (IsCountTarget(_typeMap[i]) ? 1 : 0);
    _typeMap[i] = value;
    if (_positionMap[i] != positionType) {
        // Written before the refresh, which reads this map to work out cover. A change of value
        // alone cannot alter the cover of other cells, so it skips that work.
        _positionMap[i] = positionType;
        RefreshColumnBelow(x, y, z);
    }
    RefreshTakeable(x, y, z);
}

void Engine::SetValue(int x, int y, int z, int value) {
    SetCell(x, y, z, value, _positionMap[Index(x, y, z)]);
}

void Engine::RebuildCaches() {
    _countTargets = 0;
    // Rounds up to whole words: 700 cells need 11. Starting from zero lets the loop leave out
    // cells that are not selectable.
    _takeable.assign((_typeMap.size() + 63) / 64, 0);
    for (int z = 0; z < _mapRank; ++z)
        for (int y = 0; y < _mapHeight; ++y)
            for (int x = 0; x < _mapWidth; ++x) {
                const int value = _typeMap[Index(x, y, z)];
                if (value == 0) continue;
                if (IsCountTarget(value)) ++_countTargets;
                if (IsSelectable(value)) RefreshTakeable(x, y, z);
            }
}

}  // namespace Mosslight
