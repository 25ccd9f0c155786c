// Stage progress as the analytics log file records it: the progression service always, the
// named events only once the platform-services suite is ready.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/Analytics.h"
#include "services/ServicesFixture.h"
#include "services/local/AnalyticsLog.h"

namespace Velmora::Core {
namespace {

using Json = AnalyticsLog::Json;

// Works on the real log file, not on a fake: a test calls Analytics, lets one frame pass so that
// the events are written, and compares the JSON read back. The file keeps growing within a test,
// so a test that reads more than once has to allow for earlier events.
class AnalyticsTest : public Testing::ServicesTest {
protected:
    // Every event written so far (after the frame that writes them).
    std::vector<Json> Written() {
        world.Tick();
        return AnalyticsLog::ReadAll();
    }
    // Joins service and event name, as in "events:stage_play", so one comparison covers which
    // events were sent, by which service and in what order.
    static std::vector<std::string> Names(const std::vector<Json>& events) {
        std::vector<std::string> names;
        for (const Json& event : events) {
            names.push_back(event["service"].get<std::string>() + ":" +
                            event["name"].get<std::string>());
        }
        return names;
    }
};

TEST_F(AnalyticsTest, StageStartBeforeTheSuiteIsReadySendsOnlyTheProgression) {
    Analytics::StageStart(3);
    const auto events = Written();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["service"], "progression");
    EXPECT_EQ(events[0]["name"], "progression");
    EXPECT_EQ(events[0]["parameters"], Json({{"status", "Start"}, {"progression", "level_3"}}));
}

TEST_F(AnalyticsTest, StageStartWhenReadySendsTheLevelAsText) {
    Analytics::SetReady();
    Analytics::StageStart(12);
    const auto events = Written();
    EXPECT_EQ(Names(events),
              (std::vector<std::string>{"progression:progression", "events:stage_play",
                                        "events:stage_play_total"}));
    // The level is the string "12" here, while the clear event carries a number.
    EXPECT_EQ(events[1]["parameters"], Json({{"stage_level", "12"}}));
    EXPECT_EQ(events[2]["parameters"], Json::object());
}

TEST_F(AnalyticsTest, StageClearSendsTheLevelAsANumberAndTheFunnelWhereItCounts) {
    Analytics::SetReady();
    struct Case {
        int level;
        bool funnel;
    };
    // Levels 10 and 11 both count. From there the cases show steps of five, 16, 21 and 26, with 12
    // and 15 on the silent side.
    const Case cases[] = {{1, true},   {10, true}, {11, true}, {12, false},
                          {15, false}, {16, true}, {21, true}, {26, true}};
    for (const Case& c : cases) {
        Analytics::StageClear(c.level);
        std::vector<Json> events = Written();
        std::vector<std::string> expected{"progression:progression", "events:stage_clear"};
        if (c.funnel) expected.push_back("events:funnel_stage_clear_" + std::to_string(c.level));
        // Takes as many events from the end as are expected: three for level 10, two for level 12.
        // A wrong funnel event at level 12 would push the progression event out of this window and
        // fail the comparison.
        const std::vector<Json> tail(events.end() - static_cast<long>(expected.size()),
                                     events.end());
        EXPECT_EQ(Names(tail), expected) << c.level;
        EXPECT_EQ(tail[0]["parameters"]["status"], "Complete");
        EXPECT_EQ(tail[0]["parameters"]["progression"], "level_" + std::to_string(c.level));
        EXPECT_EQ(tail[1]["parameters"], Json({{"stage_level", c.level}})) << c.level;
        // The JSON comparison above also accepts 12.0 for 12, so the integer type needs its own
        // check.
        EXPECT_TRUE(tail[1]["parameters"]["stage_level"].is_number_integer());
        // Clears the file so the next level is read without this one's events.
        std::filesystem::remove(AnalyticsLog::FilePath());
    }
}

TEST_F(AnalyticsTest, NamedEventsBeforeReadyAreDroppedNotKept) {
    Analytics::StageClear(4);
    Analytics::SetReady();
    Analytics::StageStart(5);
    // The first progression line belongs to level 4. Its clear event is missing because SetReady
    // does not replay what was dropped.
    EXPECT_EQ(Names(Written()),
              (std::vector<std::string>{"progression:progression", "progression:progression",
                                        "events:stage_play", "events:stage_play_total"}));
}

TEST_F(AnalyticsTest, EveryEventCarriesTheRuntimesWallClockTime) {
    // Noon plus 3250 ms gives 12:00:03.250 in the expected text, so the milliseconds must survive
    // the formatting.
    clock.SetWallClock(std::chrono::sys_days{std::chrono::year{2024} / 5 / 1} +
                       std::chrono::hours{12} + std::chrono::milliseconds{3250});
    Analytics::StageStart(1);
    const auto events = Written();
    ASSERT_EQ(events.size(), 1u);
    // The write happens on the next frame; the time is the moment of the event.
    EXPECT_EQ(events[0]["time"], "2024-05-01T12:00:03.250Z");
}

}  // namespace
}  // namespace Velmora::Core
