// The random source: seeds repeat, ranges hold their bounds and spread evenly, the unit
// circle is filled, and the helpers' shared source draws from it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CoreTestWorld.h"
#include "runtime/core/Random.h"
#include "util/SharedRandom.h"

namespace Velmora::Runtime::Testing {
namespace {

// The upper bound is excluded, so values run from 0 to 999. Fifty of them make a chance match
// between two different sequences negligible.
std::vector<int> Draw(int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(Random::Range(0, 1000));
    return values;
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
    Random::InitState(1234);
    const std::vector<int> first = Draw(50);
    Random::InitState(1234);
    EXPECT_EQ(Draw(50), first);
    Random::InitState(4321);
    EXPECT_NE(Draw(50), first);
}

// The upper end is never drawn: {0, 2} yields 0 and 1, and {-5, 5} yields ten values from -5 to 4.
struct IntRange {
    int min;
    int maxExclusive;
};

class RandomIntRange : public ::testing::TestWithParam<IntRange> {};

TEST_P(RandomIntRange, StaysInsideAndReachesEveryValue) {
    const auto [min, max] = GetParam();
    Random::InitState(7);
    std::vector<int> seen(static_cast<std::size_t>(max - min), 0);
    for (int i = 0; i < 20000; ++i) {
        const int value = Random::Range(min, max);
        // These must be ASSERT and not EXPECT: they leave the test before an out-of-range value
        // can index past the end of seen.
        ASSERT_GE(value, min);
        ASSERT_LT(value, max);
        ++seen[static_cast<std::size_t>(value - min)];
    }
    // For {1, 43} there are 42 values, so each is expected about 476 times, give or take 119. A
    // value that never comes up counts 0 and fails. The fixed seed makes the outcome the same on
    // every run.
    const double expected = 20000.0 / static_cast<double>(seen.size());
    for (int count : seen) EXPECT_NEAR(count, expected, expected * 0.25);
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntRange,
                         ::testing::Values(IntRange{0, 2}, IntRange{1, 43}, IntRange{-5, 5},
                                           IntRange{0, 9}));

TEST(RandomTest, AnEmptyOrReversedRangeGivesItsLowerEnd) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(9, 3), 9);
}

TEST(RandomTest, TheWholeIntegerRangeIsAllowed) {
    Random::InitState(3);
    for (int i = 0; i < 1000; ++i) {
        // The width of this range is 2^32 - 1, which does not fit in an int, so a plain max - min
        // would overflow. The lower bound needs no check, since no int lies below it.
        const int value = Random::Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(value, INT32_MAX);
    }
}

TEST(RandomTest, FloatRangesIncludeBothEnds) {
    Random::InitState(11);
    for (int i = 0; i < 10000; ++i) {
        // Both bounds are exact in binary, so the comparisons below carry no rounding of their
        // own.
        const float value = Random::Range(-0.5f, 0.25f);
        ASSERT_GE(value, -0.5f);
        ASSERT_LE(value, 0.25f);
        const float unit = Random::Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, PointsFillTheUnitCircleEvenly) {
    Random::InitState(5);
    double sumX = 0.0;
    double sumY = 0.0;
    int inner = 0;
    constexpr int COUNT = 20000;
    for (int i = 0; i < COUNT; ++i) {
        const Vector2 point = Random::InsideUnitCircle();
        const float radius = std::sqrt(point.x * point.x + point.y * point.y);
        ASSERT_LE(radius, 1.0f);
        sumX += point.x;
        sumY += point.y;
        // A circle of radius sqrt(0.5) covers half the unit circle's area. Picking the radius
        // evenly would put about 71% of the points inside it, crowding the centre, and fail the
        // last check. The two means catch a cloud that is off centre.
        if (radius <= std::sqrt(0.5f)) ++inner;
    }
    EXPECT_NEAR(sumX / COUNT, 0.0, 0.02);
    EXPECT_NEAR(sumY / COUNT, 0.0, 0.02);
    EXPECT_NEAR(static_cast<double>(inner) / COUNT, 0.5, 0.02) << "half the area, half the points";
}

TEST(RandomTest, AWorldRoutesTheHelpersSharedSourceHere) {
    VirtualClock clock;
    World world(clock);
    Random::InitState(99);
    std::vector<int> shared;
    for (int i = 0; i < 20; ++i) shared.push_back(Util::SharedRandom::Range(0, 1000));
    // Seeding again replays the sequence from its start. The draws agree only if the shared helper
    // took its 20 values from this same source, one draw for each value.
    Random::InitState(99);
    EXPECT_EQ(Draw(20), shared);
}

}  // namespace
}  // namespace Velmora::Runtime::Testing
