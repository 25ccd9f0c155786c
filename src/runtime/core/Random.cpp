// A Mersenne twister with our own range mapping (the standard distributions differ from one
// library to the next), so that a seed gives the same game everywhere.
#include "runtime/core/Random.h"

#include <cmath>
#include <random>

#include "util/SharedRandom.h"

namespace Velmora::Runtime {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

// An evenly spread value below `span` (Lemire's multiply-and-reject).
std::uint32_t Below(std::uint32_t span) {
    std::mt19937& generator = Generator();
    std::uint64_t product = static_cast<std::uint64_t>(generator()) * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        const std::uint32_t threshold = static_cast<std::uint32_t>(-span) % span;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(generator()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (minInclusive >= maxExclusive) return minInclusive;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) -
                                                 static_cast<std::int64_t>(minInclusive));
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + Below(span));
}

float Random::Value() {
    return static_cast<float>(static_cast<double>(Generator()()) / 4294967295.0);
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float value = minInclusive + (maxInclusive - minInclusive) * Value();
    // Rounding may step a hair past the bounds; the game relies on them.
    const float low = std::fmin(minInclusive, maxInclusive);
    const float high = std::fmax(minInclusive, maxInclusive);
    return std::fmin(std::fmax(value, low), high);
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        const Vector2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.x * point.x + point.y * point.y <= 1.0f) return point;
    }
}

void Random::InstallAsSharedSource() {
    Util::SharedRandom::SetRange(
        [](int minInclusive, int maxExclusive) { return Range(minInclusive, maxExclusive); });
}

}  // namespace Velmora::Runtime
