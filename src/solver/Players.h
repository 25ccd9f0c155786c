// The players the level statistics measure a level with, besides the exact solver: one
// who always takes the hinted tile, one who taps at random, and one who cannot see the
// face-down pictures. Each plays a copy of a dealt board with the game's rules and no
// items, and is deterministic for its seed.
#pragma once

#include <cstdint>

#include "engine/Engine.h"
#include "solver/Solver.h"

namespace Mosslight {

struct PlayOutcome {
    bool cleared = false;
    double share = 0.0;  // of the tiles that count, the part cleared before play ended
};

// Takes the hinted tile (Engine::FindHint) until the board is clear or play is lost.
PlayOutcome PlayByHint(const Engine& dealt);

// Takes a tile drawn uniformly from those that can be taken.
PlayOutcome PlayAtRandom(const Engine& dealt, std::uint32_t seed);

// Plans with the solver on a guess of the face-down pictures (the pictures still face down,
// dealt at random to the face-down tiles) and plans again whenever a turned tile shows a
// picture other than the guess. A level whose face-down tiles a player cannot see is fair
// for a deal when this player clears it. `perPlan` bounds each plan; a plan that finds
// nothing falls back to the guess's hint.
PlayOutcome PlayBlind(const Engine& dealt, std::uint32_t seed, const SolveLimits& perPlan);

}  // namespace Mosslight
