// The shared random source of the helpers.
#include "util/SharedRandom.h"

#include <algorithm>
#include <random>
#include <utility>

namespace Velmora::Util {

namespace {

// Draws go to one installed function, kept in a local static that SetRange replaces, or to the
// built-in generator while that function is empty.
SharedRandom::RangeFunction& Installed() {
    static SharedRandom::RangeFunction range;
    return range;
}

int BuiltInRange(int minInclusive, int maxExclusive) {
    static std::mt19937 generator;
    // The distribution includes both ends, hence the - 1; Range has already turned away empty
    // ranges, which would be invalid here.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(generator);
}

}  // namespace

void SharedRandom::SetRange(RangeFunction range) {
    Installed() = std::move(range);
}

int SharedRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const RangeFunction& range = Installed();
    if (!range) return BuiltInRange(minInclusive, maxExclusive);
    return std::clamp(range(minInclusive, maxExclusive), minInclusive, maxExclusive - 1);
}

}  // namespace Velmora::Util
