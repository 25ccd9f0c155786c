// The hidden-tile verdict: does one way of playing clear a deal whatever the face-down
// pictures turn out to be? The player sees every tile but the face-down ones, and knows
// which pictures are still face down (he can count them), not where. Each tap on a
// face-down tile may show any of those pictures, and the strategy must go on to clear the
// board after each of them.
//
// The search branches on every picture a turned tile may show, so it is exact but costly:
// past its limit it answers Unknown, and the statistics measure the blind player instead
// (Players.h). Like Solve, it works on copies and may run on any number of threads.
#pragma once

#include "engine/Engine.h"
#include "solver/Solver.h"

namespace Mosslight {

struct BlindResult {
    SolveVerdict verdict = SolveVerdict::Unknown;  // Cleared: a strategy exists for every
                                                   // turn of the face-down tiles
    std::uint64_t nodes = 0;
};

BlindResult SolveBlind(const Engine& dealt, const SolveLimits& limits = {});

}  // namespace Mosslight
