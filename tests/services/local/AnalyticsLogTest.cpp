// The analytics log file: written at the next frame in one go, kept within its size, and
// read back line by line.
#include <gtest/gtest.h>

#include <string>

#include "runtime/io/Files.h"
#include "services/ServicesFixture.h"
#include "services/local/AnalyticsLog.h"

namespace Velmora::Core {
namespace {

using Json = AnalyticsLog::Json;

class AnalyticsLogTest : public Testing::ServicesTest {
protected:
    std::string FileText() {
        std::string text;
        if (Runtime::Files::FileExists(AnalyticsLog::FilePath())) {
            EXPECT_TRUE(Runtime::Files::ReadAllText(AnalyticsLog::FilePath(), text));
        }
        return text;
    }
};

TEST_F(AnalyticsLogTest, EventsOfAFrameAreWrittenTogetherAtTheNextFrame) {
    AnalyticsLog log;
    log.Write("events", "a", Json({{"n", 1}}));
    log.Write("events", "b", Json::object());
    EXPECT_EQ(log.WaitingCount(), 2u);
    EXPECT_EQ(FileText(), "");

    world.Tick();
    EXPECT_EQ(log.WaitingCount(), 0u);
    const std::string text = FileText();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    const auto events = AnalyticsLog::ReadAll();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "a");
    EXPECT_EQ(events[0]["parameters"], Json({{"n", 1}}));
    EXPECT_EQ(events[1]["name"], "b");
}

TEST_F(AnalyticsLogTest, FlushAllWritesWhatEveryLiveLogHolds) {
    AnalyticsLog events;
    events.Write("events", "from-events", Json::object());
    {
        AnalyticsLog gone;
        gone.Write("progression", "from-gone", Json::object());
    }
    AnalyticsLog progression;
    progression.Write("progression", "from-progression", Json::object());
    ASSERT_EQ(AnalyticsLog::ReadAll().size(), 1u);  // the one gone wrote its own

    AnalyticsLog::FlushAll();
    EXPECT_EQ(events.WaitingCount(), 0u);
    EXPECT_EQ(progression.WaitingCount(), 0u);
    const auto written = AnalyticsLog::ReadAll();
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[1]["name"], "from-events");
    EXPECT_EQ(written[2]["name"], "from-progression");
    // The frame's own write finds nothing left to add.
    world.Tick();
    EXPECT_EQ(AnalyticsLog::ReadAll().size(), 3u);
}

TEST_F(AnalyticsLogTest, LaterRunsAddToTheFile) {
    {
        AnalyticsLog first;
        first.Write("events", "first", Json::object());
    }
    AnalyticsLog second;
    second.Write("events", "second", Json::object());
    ASSERT_TRUE(second.Flush());
    const auto events = AnalyticsLog::ReadAll();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "first");
    EXPECT_EQ(events[1]["name"], "second");
}

TEST_F(AnalyticsLogTest, FileKeepsItsNewestLinesWithinItsSize) {
    AnalyticsLog log;
    const std::string filler(1000, 'x');
    const int lines = static_cast<int>(AnalyticsLog::MAX_BYTES / 1000) + 50;
    for (int i = 0; i < lines; ++i) {
        log.Write("events", "e" + std::to_string(i), Json({{"filler", filler}}));
        if (i % 100 == 99) {
            ASSERT_TRUE(log.Flush());
        }
    }
    ASSERT_TRUE(log.Flush());
    const std::string text = FileText();
    EXPECT_LE(text.size(), AnalyticsLog::MAX_BYTES);
    const auto events = AnalyticsLog::ReadAll();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back()["name"], "e" + std::to_string(lines - 1));
    EXPECT_NE(events.front()["name"], "e0");
    // Every line kept is whole.
    EXPECT_EQ(static_cast<long>(events.size()), std::count(text.begin(), text.end(), '\n'));
}

TEST_F(AnalyticsLogTest, LinesThatAreNotEventsAreSkippedWhenRead) {
    ASSERT_TRUE(Runtime::Files::WriteAllText(AnalyticsLog::FilePath(),
                                             "{\"name\":\"ok\"}\nnot json\n[1]\n{\"name\":"));
    AnalyticsLog log;
    log.Write("events", "after", Json::object());
    ASSERT_TRUE(log.Flush());
    const auto events = AnalyticsLog::ReadAll();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "ok");
    EXPECT_EQ(events[1]["name"], "after");
}

TEST_F(AnalyticsLogTest, UnwritableFolderKeepsTheEventsForTheNextTry) {
    AnalyticsLog log;
    ASSERT_TRUE(Runtime::Files::CreateDirectory(AnalyticsLog::FilePath()));  // a folder in the way
    log.Write("events", "kept", Json::object());
    EXPECT_FALSE(log.Flush());
    EXPECT_EQ(log.WaitingCount(), 1u);
    EXPECT_FALSE(Lines(Runtime::LogType::Warning).empty());

    ASSERT_TRUE(Runtime::Files::Delete(AnalyticsLog::FilePath()));
    EXPECT_TRUE(log.Flush());
    ASSERT_EQ(AnalyticsLog::ReadAll().size(), 1u);
}

}  // namespace
}  // namespace Velmora::Core
