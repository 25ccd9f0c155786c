// Statistics of one level over many seeded deals: how often the exact solver, a hint
// follower, a random tapper and a player blind to face-down pictures clear it, what the
// level is made of, and a difficulty figure from those. The deals run on every core.
//
// RunLevelStats blocks until every deal is played or `cancel` turns true; `progress` is
// called on the calling thread (never on a worker) as deals finish. Calls on different
// threads are independent. Deal i uses seed firstSeed + i, the same deal as
// `mosslight-levels play --seed` with that seed.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "solver/Solver.h"

namespace Mosslight {

struct StatsRequest {
    std::string mapText;
    int types = -1;  // picture types; -1: the map's own type-count line
    int deck = 9;    // the game's tray
    int runs = 100;
    std::uint32_t firstSeed = 1;
    SolveLimits limits{200'000, 16, nullptr};  // per deal (the cancel flag is RunLevelStats')
    bool blind = true;                         // also judge play blind to face-down pictures
    std::uint64_t blindNodes = 20'000;         // limit of the exact hidden-tile verdict
    unsigned threads = 0;                      // 0: every core
};

struct DealOutcome {
    std::uint32_t seed = 0;
    SolveVerdict solver = SolveVerdict::Unknown;
    std::uint64_t nodes = 0;
    bool hint = false;
    bool random = false;
    double randomShare = 0.0;
    bool blind = false;
    SolveVerdict fair = SolveVerdict::Unknown;  // SolveBlind: one strategy for every turn
};

// What a board is made of, counted on the loaded board.
struct LevelMakeup {
    int tiles = 0;     // tiles that count toward clearing
    int layers = 0;    // layers holding any tile
    int pictures = 0;  // picture types dealt
    int hidden = 0, ice = 0, stones = 0, steel = 0, keys = 0, locks = 0, numbers = 0, missions = 0,
        octopus = 0, coins = 0;
    int Specials() const {
        return hidden + ice + stones + steel + keys + locks + numbers + missions + octopus + coins;
    }
};

struct LevelSummary {
    LevelMakeup makeup;
    int runs = 0;  // deals played (fewer than asked when cancelled)
    int solverCleared = 0, solverImpossible = 0, solverUnknown = 0;
    int hintCleared = 0, randomCleared = 0, blindCleared = 0;
    // The hidden-tile verdict per deal: proven fair, proven unfair, or too costly to prove
    // (then the blind player's share stands for it).
    int fairProven = 0, fairRefuted = 0, fairUnknown = 0;
    double randomShare = 0.0;  // mean share of tiles a random tapper clears
    std::uint64_t nodes = 0;   // solver positions over all deals
    std::vector<DealOutcome> deals;

    double Rate(int count) const { return runs > 0 ? static_cast<double>(count) / runs : 0.0; }
    // 0 (a random tapper always clears) to 10 (nobody clears it): the hint follower's and
    // the random tapper's failures, weighted toward the random tapper's shortfall, which
    // keeps rising after the hint follower has stopped clearing.
    double Difficulty() const;
};

using StatsProgress = std::function<void(int done, int total)>;

// Nothing when the map does not load (or has no tile that can be taken); `error` says why.
std::optional<LevelSummary> RunLevelStats(const StatsRequest& request, std::string& error,
                                          const StatsProgress& progress = {},
                                          const std::atomic<bool>* cancel = nullptr);

LevelMakeup CountMakeup(const Engine& loaded);

}  // namespace Mosslight
