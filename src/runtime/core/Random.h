// The game's one random source: picture permutations, shuffles, effect variety. Seedable,
// so that a test can replay a level exactly; installed as the helpers' shared source, so
// that their shuffles draw from it too.
#pragma once

#include <cstdint>

#include "runtime/core/Vector.h"

namespace Velmora::Runtime {

class Random {
public:
    // Restarts the sequence from `seed`.
    static void InitState(std::uint32_t seed);
    // From `minInclusive` up to, not including, `maxExclusive`; `minInclusive` when the
    // range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // From `minInclusive` to `maxInclusive`, both included.
    static float Range(float minInclusive, float maxInclusive);
    // From 0 to 1, both included.
    static float Value();
    // A point inside the circle of radius 1 around the origin, evenly spread.
    static Vector2 InsideUnitCircle();

    // Routes the helpers' shared random source (Util::SharedRandom) to this one.
    static void InstallAsSharedSource();
};

}  // namespace Velmora::Runtime
