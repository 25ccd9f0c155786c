// The plainest possible search, for checking the solver on tiny boards: every order of
// taps is tried, nothing is remembered and nothing is skipped.
#pragma once

#include "engine/Engine.h"
#include "solver/TakeTile.h"

namespace Mosslight::Testing {

inline bool BruteForceClears(const Engine& engine) {
    if (engine.IsAllClear()) return true;
    for (int z = 0; z < engine.MapRank(); ++z)
        for (int y = 0; y < engine.MapHeight(); ++y)
            for (int x = 0; x < engine.MapWidth(); ++x) {
                Engine next = engine;
                if (TakeTile(next, x, y, z) && BruteForceClears(next)) return true;
            }
    return false;
}

}  // namespace Mosslight::Testing
