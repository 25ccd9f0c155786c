// Depth-first search over taps with a table of lost positions.
#include "solver/Solver.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "solver/TakeTile.h"

namespace Mosslight {

namespace {

// Searches for an order of taps that clears the board, going deeper one take at a time and backing
// up on a loss. Search prepares a key and an inert flag for each cell from the root board; Dfs
// then keeps one engine and one candidate list per depth, and the moves so far in _path. The hash
// of a position is the XOR of the keys of the cells taken, so different orders of the same takes
// meet in one table entry. SplitMix makes those keys. A spent budget sets _aborted, and the answer
// is then Unknown instead of Impossible.
std::uint64_t SplitMix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Tile squares in half cells: a tile covers another when their squares overlap.
bool Overlaps(int ax, int ay, int pa, int bx, int by, int pb) {
    // Types 2 and 4 shift a tile half a cell left, 3 and 4 half a cell up. Across, x 3 of type 1
    // is at 6 and x 4 of type 2 at 7, which overlap; x 4 of type 1 is at 8 and only touches.
    const auto left = [](int x, int p) { return 2 * x - (p == 2 || p == 4 ? 1 : 0); };
    const auto top = [](int y, int p) { return 2 * y - (p == 3 || p == 4 ? 1 : 0); };
    return std::abs(left(ax, pa) - left(bx, pb)) < 2 && std::abs(top(ay, pa) - top(by, pb)) < 2;
}

// Kinds the search treats as affected by a take beside them; a tile next to one is never marked
// inert.
bool Reacts(Engine::BlockType kind) {
    using B = Engine::BlockType;
    return kind == B::ROCK_1 || kind == B::ROCK_2 || kind == B::ROCK_3 || kind == B::ICE;
}

// Lost positions by hash; a lossy table, so memory stays fixed however long the search.
class RefutedTable {
public:
    explicit RefutedTable(int bits)
        : _slots(std::size_t{1} << std::clamp(bits, 4, 30), 0), _mask(_slots.size() - 1) {}
    // Compares the whole hash, so a position that was overwritten or shares a slot is searched
    // again and not wrongly called lost.
    bool Contains(std::uint64_t hash) const { return _slots[hash & _mask] == hash; }
    void Insert(std::uint64_t hash) { _slots[hash & _mask] = hash; }

private:
    std::vector<std::uint64_t> _slots;
    std::size_t _mask;
};

struct Candidate {
    int cell;
    int order;  // larger first
};

class Search {
public:
    Search(const Engine& root, const SolveLimits& limits)
        : _limits(limits),
          _table(limits.tableBits),
          _width(root.MapWidth()),
          _height(root.MapHeight()),
          _rank(root.MapRank()) {
        const int cells = _width * _height * _rank;
        _keys.resize(cells);
        _inert.assign(cells, 0);
        for (int i = 0; i < cells; ++i) {
            _keys[i] = SplitMix(static_cast<std::uint64_t>(i) + 1);
            // A zero key would leave the hash unchanged by the take, and from the root that is 0,
            // the value of an empty slot, which Contains would report as lost.
            if (_keys[i] == 0) _keys[i] = 1;
        }
        // A tile is inert when it lies over nothing and touches no reacting tile at the start.
        // Taking it changes little beyond the tray, which lets Candidates treat inert tiles of one
        // picture alike.
        for (int z = 0; z < _rank; ++z)
            for (int y = 0; y < _height; ++y)
                for (int x = 0; x < _width; ++x)
                    _inert[Cell(x, y, z)] = root.GetPositionType(x, y, z) != 0 &&
                                            CoveredBelow(root, x, y, z) == 0 &&
                                            !BesideReactive(root, x, y, z);
        const int counting = root.GetRemaindBlockCount();
        // Room for the root and one board per counting tile, so growing the stack need not move
        // the engines.
        _stack.reserve(static_cast<std::size_t>(counting) + 2);
        _stack.push_back(root);
        _path.reserve(static_cast<std::size_t>(counting));
    }

    SolveResult Run() {
        SolveResult result;
        if (!_stack.front().HasBoard()) {
            result.verdict = SolveVerdict::Impossible;
            return result;
        }
        const bool found = Dfs(0, 0);
        result.nodes = _nodes;
        if (found) {
            result.verdict = SolveVerdict::Cleared;
            result.moves = _path;
        } else {
            result.verdict = _aborted ? SolveVerdict::Unknown : SolveVerdict::Impossible;
        }
        return result;
    }

private:
    // The same numbering as the bits of TakeableBits: on a 10 by 10 layer, (4, 3, 2) is 234.
    int Cell(int x, int y, int z) const { return (z * _height + y) * _width + x; }

    // Tiles of lower layers that the tile at (x, y, z) lies over.
    int CoveredBelow(const Engine& engine, int x, int y, int z) const {
        const int p = engine.GetPositionType(x, y, z);
        int count = 0;
        // One cell each way is enough: tiles two cells apart are at least 3 half cells apart even
        // when shifted, and overlap needs less than 2.
        for (int lower = 0; lower < z; ++lower)
            for (int ny = y - 1; ny <= y + 1; ++ny)
                for (int nx = x - 1; nx <= x + 1; ++nx) {
                    if (nx < 0 || nx >= _width || ny < 0 || ny >= _height) continue;
                    const int q = engine.GetPositionType(nx, ny, lower);
                    if (q != 0 && Overlaps(x, y, p, nx, ny, q)) ++count;
                }
        return count;
    }

    bool BesideReactive(const Engine& engine, int x, int y, int z) const {
        for (int ny = y - 1; ny <= y + 1; ++ny)
            for (int nx = x - 1; nx <= x + 1; ++nx)
                if ((nx != x || ny != y) && Reacts(engine.GetBlockType(nx, ny, z))) return true;
        return false;
    }

    bool OutOfBudget() {
        // Tested before a node is counted, so a limit of 0 tries no tap. The cancel flag is read
        // once per 1024 nodes to keep the test cheap.
        if (_nodes >= _limits.maxNodes || ((_nodes & 1023) == 0 && _limits.cancel &&
                                           _limits.cancel->load(std::memory_order_relaxed)))
            _aborted = true;
        return _aborted;
    }

    // Taps worth trying from `engine`, best first: a tile that finishes a three, then one
    // that joins a picture in the tray, then the one lying over the most tiles.
    void Candidates(const Engine& engine, std::vector<Candidate>& out) const {
        out.clear();
        const auto& tray = engine.TileDeck();
        const bool lastSlot = static_cast<int>(tray.size()) + 1 >= engine.DeckSize();
        std::vector<int> inertPictures;
        const auto& bits = engine.TakeableBits();
        for (std::size_t word = 0; word < bits.size(); ++word)
            for (std::uint64_t b = bits[word]; b != 0; b &= b - 1) {
                const int cell = static_cast<int>(word * 64) + std::countr_zero(b);
                const int x = cell % _width, y = cell / _width % _height,
                          z = cell / (_width * _height);
                const int picture = engine.FilterType(x, y, z);
                int inTray = 0;
                for (const DeckEntry& entry : tray) inTray += entry.pictureType == picture;
                // A tap that neither finishes a three nor leaves a free slot loses.
                if (lastSlot && inTray < 2) continue;
                // Only the first inert tile of each picture is tried, as a second one would offer
                // the same choice again.
                if (_inert[cell]) {
                    if (std::find(inertPictures.begin(), inertPictures.end(), picture) !=
                        inertPictures.end())
                        continue;
                    inertPictures.push_back(picture);
                }
                const int rank = inTray >= 2 ? 2 : inTray;
                // The factor keeps the tray ahead of the covering count while that is below 1000:
                // finishing a three over nothing scores 2000, joining one over 4 tiles 1004,
                // neither over 9 tiles 9.
                out.push_back({cell, rank * 1000 + CoveredBelow(engine, x, y, z)});
            }
        // A stable sort leaves equal taps in cell order, so the same board is searched the same
        // way each time.
        std::stable_sort(out.begin(), out.end(),
                         [](const Candidate& a, const Candidate& b) { return a.order > b.order; });
    }

    bool Dfs(std::size_t depth, std::uint64_t hash) {
        if (_stack[depth].IsAllClear()) return true;
        if (!_stack[depth].IsAvailableToPush()) return false;
        // Deeper calls may grow this list and move its elements, so the loop below indexes it
        // afresh and copies the cell out.
        if (_candidates.size() <= depth) _candidates.resize(depth + 1);
        Candidates(_stack[depth], _candidates[depth]);
        for (std::size_t k = 0; k < _candidates[depth].size(); ++k) {
            const int cell = _candidates[depth][k].cell;
            const std::uint64_t child = hash ^ _keys[cell];
            // Looked up before the budget test and the board copy, so a known loss costs no node.
            if (_table.Contains(child)) continue;
            if (OutOfBudget()) return false;
            ++_nodes;
            // A board is added only the first time a depth is reached; later takes at that depth
            // assign over the old one.
            if (_stack.size() <= depth + 1)
                _stack.push_back(_stack[depth]);
            else
                _stack[depth + 1] = _stack[depth];
            const int x = cell % _width, y = cell / _width % _height, z = cell / (_width * _height);
            TakeTile(_stack[depth + 1], x, y, z);
            _path.push_back({x, y, z});
            // On success the move stays in _path, which then holds the whole line from the root;
            // only failed taps are popped.
            if (Dfs(depth + 1, child)) return true;
            _path.pop_back();
            // Leaves before the insert, since a search cut short has not proven this position
            // lost.
            if (_aborted) return false;
            _table.Insert(child);
        }
        return false;
    }

    SolveLimits _limits;
    RefutedTable _table;
    int _width, _height, _rank;
    std::vector<std::uint64_t> _keys;
    std::vector<char> _inert;
    // Entry d is the board after d takes on the current path.
    std::vector<Engine> _stack;
    std::vector<std::vector<Candidate>> _candidates;
    std::vector<TileMove> _path;
    std::uint64_t _nodes = 0;
    bool _aborted = false;
};

}  // namespace

SolveResult Solve(const Engine& loaded, const SolveLimits& limits) {
    // Checked before Search is built, as its constructor already reads the board's size and cells.
    if (!loaded.HasBoard()) return {SolveVerdict::Impossible, {}, 0};
    Search search(loaded, limits);
    return search.Run();
}

}  // namespace Mosslight
