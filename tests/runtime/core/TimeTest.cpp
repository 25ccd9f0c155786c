// Time as the game reads it on a virtual clock: frame duration, game time, frame number,
// the cap on long stalls, real time, and the wall clock as a local date and time.
#include <gtest/gtest.h>

#include <chrono>

#include "CoreTestWorld.h"
#include "runtime/core/Time.h"

namespace Velmora::Runtime::Testing {
namespace {

// The virtual clock moves 0.1 s per Tick unless a test changes it; the expected values below build
// on that step.
class TimeTest : public CoreTest {};

TEST_F(TimeTest, BeforeTheFirstFrameEverythingIsZero) {
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::GameTime(), 0.0f);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
}

TEST_F(TimeTest, EachFrameStepsTheVirtualClockOnce) {
    world.Tick(3);
    EXPECT_EQ(Time::FrameCount(), 3);
    EXPECT_NEAR(Time::DeltaTime(), 0.1, 1e-6);
    EXPECT_NEAR(Time::GameTimeAsDouble(), 0.3, 1e-9);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 0.3, 1e-6);
    // The new length applies from the next Tick, and DeltaTime follows it at once without
    // averaging over earlier frames.
    clock.SetFrameSeconds(1.0 / 60.0);
    world.Tick();
    EXPECT_NEAR(Time::DeltaTime(), 1.0 / 60.0, 1e-6);
}

TEST_F(TimeTest, AStallMovesGameTimeByAtMostTheCapButRealTimeByAllOfIt) {
    world.Tick();
    clock.Advance(10.0);
    world.Tick();
    EXPECT_NEAR(Time::DeltaTime(), 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(Time::GameTimeAsDouble(), 0.1 + 1.0 / 3.0, 1e-9);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 10.2, 1e-5);
    world.SetMaximumDeltaTime(100.0);
    clock.Advance(10.0);
    world.Tick();
    EXPECT_NEAR(Time::DeltaTime(), 10.1, 1e-5);
}

// Between frames the clock has gone on to 0.15 s, but game time keeps the 0.1 s of the last Tick.
TEST_F(TimeTest, RealTimeIsReadNowAndNotAtTheStartOfTheFrame) {
    world.Tick();
    clock.Advance(0.05);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 0.15, 1e-6);
    EXPECT_NEAR(Time::GameTime(), 0.1, 1e-6);
}

TEST_F(TimeTest, TheWallClockFollowsTheVirtualSeconds) {
    const auto start = std::chrono::sys_days{std::chrono::year{2030} / 12 / 31} +
                       std::chrono::hours{23} + std::chrono::minutes{59} + std::chrono::seconds{59};
    clock.SetWallClock(start);
    EXPECT_EQ(Time::WallClock(), start);
    const DateTime before = Time::Now();
    EXPECT_EQ(DateTime::FromTimePoint(before.ToTimePoint()), before);
    clock.Advance(1.5);
    EXPECT_EQ(Time::WallClock(), start + std::chrono::milliseconds(1500));
    // Only the milliseconds are compared with a fixed number: the other local fields depend on the
    // machine's time zone.
    EXPECT_EQ(Time::Now().millisecond, 500);
}

class DateTimeRoundTrip : public ::testing::TestWithParam<DateTime> {};

TEST_P(DateTimeRoundTrip, LocalFieldsSurviveAPassThroughTheClock) {
    const DateTime value = GetParam();
    EXPECT_EQ(DateTime::FromTimePoint(value.ToTimePoint()), value);
}

// A leap day, the last millisecond of a year, a moment past the signed 32-bit limit when read as
// UTC, and a single millisecond after midnight.
INSTANTIATE_TEST_SUITE_P(Dates, DateTimeRoundTrip,
                         ::testing::Values(DateTime{2024, 2, 29, 12, 30, 15, 0},
                                           DateTime{1999, 12, 31, 23, 59, 59, 999},
                                           DateTime{2038, 1, 19, 3, 14, 8, 250},
                                           DateTime{2024, 7, 1, 0, 0, 0, 1}));

}  // namespace
}  // namespace Velmora::Runtime::Testing
