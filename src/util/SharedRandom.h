// The one random source the shuffles draw from. The helpers sit below the runtime, so the
// runtime's seedable Random installs itself here at start-up; until then (and in tools) a
// built-in generator answers.
#pragma once

#include <functional>

namespace Velmora::Util {

class SharedRandom {
public:
    using RangeFunction = std::function<int(int minInclusive, int maxExclusive)>;

    // Routes every draw to `range`; an empty function goes back to the built-in generator
    // (a default-seeded mt19937, so a run without the runtime is repeatable).
    static void SetRange(RangeFunction range);

    // A value from `minInclusive` up to, not including, `maxExclusive`; `minInclusive` when
    // the range is empty. An installed source that answers outside the range is clamped into
    // it, so a faulty source can never push a shuffle out of its array.
    static int Range(int minInclusive, int maxExclusive);
};

}  // namespace Velmora::Util
