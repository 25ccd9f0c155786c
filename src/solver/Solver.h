// The exact solver: does a loaded level, as dealt, have a sequence of taps that clears it
// with the game's tray and no items? It answers with the sequence, with a proof that none
// exists, or with "unknown" when the search reached its limit.
//
// The search works on copies of the engine it is given and never touches that engine, so
// any number of threads may solve at once (each with its own engine). It is deterministic:
// the same board and limits give the same answer and the same sequence.
//
// Without items, a position is fixed by the set of tiles taken: the tray is what is left
// of each picture after every complete three cleared, and stones, ice, locks and numbers
// follow from what was taken beside or before them. Positions proven lost are kept in a
// table keyed by a 64-bit hash of that set. A tile is interchangeable with another of its
// picture when neither covers a tile or stands beside a stone or ice: only one of them is
// tried. A hash collision could wrongly skip a position; at 64 bits that is a chance
// below one in 10^9 for searches of a few million positions.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/Engine.h"

namespace Mosslight {

struct SolveLimits {
    // Positions the search may enter before it answers Unknown.
    std::uint64_t maxNodes = 1'000'000;
    // The table of lost positions holds 2^tableBits hashes (8 bytes each); when full,
    // newer positions overwrite older ones, which costs time, never correctness.
    int tableBits = 18;
    // When set and true, the search stops soon and answers Unknown.
    const std::atomic<bool>* cancel = nullptr;
};

enum class SolveVerdict {
    Cleared,     // `moves` clears the board
    Impossible,  // no sequence of taps clears it
    Unknown,     // the limit or a cancel came first
};

struct TileMove {
    int x = 0, y = 0, z = 0;
    friend bool operator==(const TileMove&, const TileMove&) = default;
};

struct SolveResult {
    SolveVerdict verdict = SolveVerdict::Unknown;
    std::vector<TileMove> moves;  // the taps that clear the board, when Cleared
    std::uint64_t nodes = 0;      // positions entered
};

// Searches from the engine's present state (its board and tray) with its own tray size.
// An engine without a board is Impossible.
SolveResult Solve(const Engine& loaded, const SolveLimits& limits = {});

}  // namespace Mosslight
