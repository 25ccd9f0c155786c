// An and-or search: the player picks a tap, the face-down picture answers with any
// picture still unseen, and every answer must still lead to a clear board.
#include "solver/BlindSolver.h"

#include <algorithm>
#include <bit>
#include <map>
#include <vector>

#include "solver/TakeTile.h"

namespace Mosslight {

namespace {

// Proves or refutes a blind strategy by recursion in Wins, where one good tap is enough but a
// face-down tap must win for each picture still in _unseen. Mix turns a cell and picture into a
// 64-bit key, and the keys of the tiles taken are XORed into the hash under which Table keeps
// results. The board is copied for each try, while _unseen is shared and must be restored after
// each one. Running out of budget sets _aborted, which unwinds the whole search and turns the
// verdict into Unknown.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

bool FaceDown(const Engine& engine, int x, int y, int z) {
    return engine.GetBlockType(x, y, z) == Engine::BlockType::HIDDEN;
}

// Positions proven won or lost, by hash of the tiles taken and the pictures they showed.
class Table {
public:
    // The slot count is a power of two, so the mask can pick a slot: 16 bits give 65536 slots and
    // the mask 65535.
    explicit Table(int bits)
        : _slots(std::size_t{1} << std::clamp(bits, 4, 30)), _mask(_slots.size() - 1) {}
    // Gives 1 for won, 0 for lost and -1 for not known. The whole hash is compared, so another
    // position that shares the slot counts as not known.
    int Find(std::uint64_t hash) const {
        const Slot& s = _slots[hash & _mask];
        return s.hash == hash ? s.won : -1;
    }
    // Overwrites whatever held the slot; losing an entry costs only a repeated search.
    void Store(std::uint64_t hash, bool won) { _slots[hash & _mask] = {hash, won}; }

private:
    struct Slot {
        std::uint64_t hash = 0;
        int won = 0;
    };
    // Must stay declared before _mask, whose initializer reads its size.
    std::vector<Slot> _slots;
    std::size_t _mask;
};

class Search {
public:
    Search(const Engine& dealt, const SolveLimits& limits)
        : _limits(limits), _table(limits.tableBits) {
        for (const MapCell& cell : dealt.GetMap())
            if (Engine::GetBlockType(cell.blockValue) == Engine::BlockType::HIDDEN)
                ++_unseen[Engine::FilterType(cell.blockValue)];
    }

    BlindResult Run(const Engine& dealt) {
        BlindResult result;
        const bool won = Wins(dealt, 0);
        result.nodes = _nodes;
        // An aborted search also returns false, so _aborted is tested before that false is read as
        // a proof.
        result.verdict = _aborted ? SolveVerdict::Unknown
                         : won    ? SolveVerdict::Cleared
                                  : SolveVerdict::Impossible;
        return result;
    }

private:
    bool OutOfBudget() {
        // The cancel flag is read only when the node count is a multiple of 1024, which includes
        // 0, so a flag already set stops the search at its first tap.
        if (_nodes >= _limits.maxNodes || ((_nodes & 1023) == 0 && _limits.cancel &&
                                           _limits.cancel->load(std::memory_order_relaxed)))
            _aborted = true;
        return _aborted;
    }

    // Cell 3 with picture 5 gives 3077 before mixing; pairs stay distinct while pictures are below
    // 1024. XOR of such keys does not depend on the order of taps.
    std::uint64_t Key(int cell, int picture) const {
        return Mix(static_cast<std::uint64_t>(cell) * 1024 + static_cast<std::uint64_t>(picture));
    }

    // The taps to try, those that finish or join a picture in the tray first. A face-down
    // tile's own picture is not looked at: the player cannot see it.
    std::vector<int> Taps(const Engine& engine) const {
        struct Tap {
            int cell, order;
        };
        std::vector<Tap> taps;
        const int width = engine.MapWidth(), height = engine.MapHeight();
        const auto& tray = engine.TileDeck();
        // True when the next tile fills the tray: with a deck of 9 and 8 tiles held, 8 + 1 >= 9.
        const bool lastSlot = static_cast<int>(tray.size()) + 1 >= engine.DeckSize();
        const auto& bits = engine.TakeableBits();
        for (std::size_t word = 0; word < bits.size(); ++word)
            for (std::uint64_t b = bits[word]; b != 0; b &= b - 1) {
                const int cell = static_cast<int>(word * 64) + std::countr_zero(b);
                const int x = cell % width, y = cell / width % height, z = cell / (width * height);
                int order = 0;
                if (!FaceDown(engine, x, y, z)) {
                    const int picture = engine.FilterType(x, y, z);
                    for (const DeckEntry& entry : tray) order += entry.pictureType == picture;
                    // Such a tap fills the tray without finishing a three. Face-down taps are not
                    // dropped here, since that would use a picture the player cannot see.
                    if (lastSlot && order < 2) continue;
                }
                taps.push_back({cell, order});
            }
        std::stable_sort(taps.begin(), taps.end(),
                         [](const Tap& a, const Tap& b) { return a.order > b.order; });
        std::vector<int> cells;
        for (const Tap& t : taps) cells.push_back(t.cell);
        return cells;
    }

    bool Wins(const Engine& engine, std::uint64_t hash) {
        if (engine.IsAllClear()) return true;
        if (!engine.IsAvailableToPush()) return false;
        // Hash 0 is the untouched deal and also the mark of an empty slot, which would read as
        // lost, so it is not looked up.
        if (const int known = _table.Find(hash); known >= 0 && hash != 0) return known == 1;
        const int width = engine.MapWidth(), height = engine.MapHeight();
        for (const int cell : Taps(engine)) {
            const int x = cell % width, y = cell / width % height, z = cell / (width * height);
            bool everyAnswerWins = true;
            if (!FaceDown(engine, x, y, z)) {
                if (OutOfBudget()) return false;
                ++_nodes;
                Engine next = engine;
                TakeTile(next, x, y, z);
                everyAnswerWins = Wins(next, hash ^ Key(cell, 0));
            } else {
                // The copy keeps this loop's counts fixed while deeper calls lower and restore
                // _unseen.
                const std::vector<std::pair<const int, int>> answers(_unseen.begin(),
                                                                     _unseen.end());
                for (const auto& [picture, count] : answers) {
                    if (count == 0) continue;
                    if (OutOfBudget()) return false;
                    ++_nodes;
                    Engine next = engine;
                    // Puts the assumed picture on the copy first, so the take acts on it and not
                    // on the dealt picture.
                    next.SetBlockValue(x, y, z,
                                       static_cast<int>(Engine::BlockType::HIDDEN) + picture);
                    TakeTile(next, x, y, z);
                    // With pictures 3 and 5 face down, turning one tile as 3 leaves only 5 for the
                    // other. The count goes back up before the result is looked at, so a loss or
                    // an abort restores it too.
                    --_unseen[picture];
                    const bool won = Wins(next, hash ^ Key(cell, picture));
                    ++_unseen[picture];
                    if (!won) {
                        everyAnswerWins = false;
                        break;
                    }
                }
            }
            // After an abort false proves nothing, so it must not reach the table.
            if (_aborted) return false;
            if (everyAnswerWins) {
                _table.Store(hash, true);
                return true;
            }
        }
        // Reached when no tap wins, and also when Taps returned none.
        _table.Store(hash, false);
        return false;
    }

    SolveLimits _limits;
    Table _table;
    std::map<int, int> _unseen;  // picture -> face-down tiles still showing it
    std::uint64_t _nodes = 0;
    bool _aborted = false;
};

}  // namespace

BlindResult SolveBlind(const Engine& dealt, const SolveLimits& limits) {
    if (!dealt.HasBoard()) return {SolveVerdict::Impossible, 0};
    Search search(dealt, limits);
    return search.Run(dealt);
}

}  // namespace Mosslight
