// The game's terminal and log file: what each shows, how many runs are kept, how large a
// run's file may grow, and that nothing from outside reaches either unescaped.
#include "app/game/GameLogSink.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/core/Log.h"
#include "support/TempDataDir.h"

namespace {

using Mosslight::App::GameLogSink;
using Velmora::Runtime::Log;

// Reads in binary so that the comparison is byte for byte. A file that does not exist gives an
// empty string, so a missing log shows up as a plain mismatch with the expected text.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// One line of each level, so a filter by level shows in what comes out.
void LogOneOfEach() {
    Log::Info("tile 3,4,1 taken");
    Log::Warning("No such picture");
    Log::Error("Load Fail");
}

class GameLogSinkTest : public ::testing::Test {
protected:
    [[nodiscard]] std::string RunFile(int back) const {
        return GameLogSink::RunFile(data.Path(), back);
    }

    // The sinks are locals of the test bodies, so each one ends before the folder and the stream
    // it writes to.
    Mosslight::Testing::TempDataDir data;
    std::ostringstream console;
};

struct ConsoleCase {
    bool verbose;
    std::string expected;
};

TEST_F(GameLogSinkTest, TheTerminalShowsWarningsAndErrorsAndTheFileEveryLine) {
    const std::string every =
        "[info] tile 3,4,1 taken\n[warning] No such picture\n[error] Load Fail\n";
    const std::vector<ConsoleCase> cases = {
        {false, "[warning] No such picture\n[error] Load Fail\n"},
        {true, every},
    };
    for (const ConsoleCase& c : cases) {
        // Only the terminal text needs clearing between cases: the second sink starts a new run,
        // and with it a new file 0.
        console.str("");
        {
            // The inner scope ends the sink before its file is read, so the check does not depend
            // on when lines are flushed.
            const GameLogSink sink(console, c.verbose, data.Path());
            EXPECT_EQ(sink.FilePath(), RunFile(0));
            LogOneOfEach();
        }
        EXPECT_EQ(console.str(), c.expected) << "verbose " << c.verbose;
        // Both cases expect the same file: verbose changes the terminal alone.
        EXPECT_EQ(ReadFile(RunFile(0)), every) << "verbose " << c.verbose;
    }
    EXPECT_EQ(RunFile(0), data.Path() + "/logs/mosslight.log");
    EXPECT_EQ(RunFile(1), data.Path() + "/logs/mosslight.1.log");
}

TEST_F(GameLogSinkTest, OnlyTheLastRunsAreKept) {
    // Two runs more than are kept. If KEPT_RUNS were 3, runs 1 to 5 would be logged, files 0, 1
    // and 2 would hold runs 5, 4 and 3, and runs 1 and 2 would be gone.
    for (int run = 1; run <= GameLogSink::KEPT_RUNS + 2; ++run) {
        const GameLogSink sink(console, false, data.Path());
        Log::Info("run " + std::to_string(run));
    }
    const int last = GameLogSink::KEPT_RUNS + 2;
    for (int back = 0; back < GameLogSink::KEPT_RUNS; ++back) {
        EXPECT_EQ(ReadFile(RunFile(back)), "[info] run " + std::to_string(last - back) + "\n");
    }
    // Counting the folder's entries also catches an old run left under some other name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.Path() + "/logs"),
                            std::filesystem::directory_iterator()),
              GameLogSink::KEPT_RUNS);
}

TEST_F(GameLogSinkTest, ARunsFileStopsAtItsSizeAndSaysSoOnce) {
    {
        const GameLogSink sink(console, false, data.Path());
        const std::string line(1000, 'x');
        // The messages alone come to over 9000 bytes more than the limit, whatever the division
        // rounds off.
        for (std::size_t i = 0; i < GameLogSink::MAX_FILE_BYTES / 1000 + 10; ++i) Log::Info(line);
        Log::Error("still on the terminal");
    }
    const std::string file = ReadFile(RunFile(0));
    EXPECT_LE(file.size(),
              GameLogSink::MAX_FILE_BYTES + std::string(GameLogSink::FULL_LINE).size());
    // A line here takes 1008 bytes with its "[info] " and newline, so the 1100 leaves room for the
    // one that no longer fitted.
    EXPECT_GT(file.size(), GameLogSink::MAX_FILE_BYTES - 1100);
    // find gives the first match. If that one sits at the very end, the notice is there once and
    // nothing follows it, not even the later error.
    EXPECT_EQ(file.find(GameLogSink::FULL_LINE),
              file.size() - std::string(GameLogSink::FULL_LINE).size());
    EXPECT_EQ(console.str(), "[error] still on the terminal\n");
}

TEST_F(GameLogSinkTest, OutsideTextIsEscapedAndCut) {
    {
        const GameLogSink sink(console, true, data.Path());
        // The literal is split because E is a hex digit and would be read as part of \x7F. The
        // length 11 is given because the text holds a zero byte, where a plain C string would end.
        Log::Warning(
            std::string("\x1B[2J\x7F"
                        "ELF\x01\x00\xFF",
                        11));
        Log::Info(std::string(GameLogSink::MAX_LINE_BYTES + 500, 'm'));
    }
    const std::string expected = "[warning] \\x1b[2J\\x7fELF\\x01\\x00\\xff\n[info] " +
                                 std::string(GameLogSink::MAX_LINE_BYTES, 'm') +
                                 " [500 more bytes]\n";
    EXPECT_EQ(console.str(), expected);
    EXPECT_EQ(ReadFile(RunFile(0)), expected);
}

TEST_F(GameLogSinkTest, LinesASubscriberWritesAreKeptTooAndTheEchoIsGivenBack) {
    // The subscriber logs from inside a log call. The test on the message ends the recursion, as
    // its own warning does not match.
    const int id = Log::Subscribe(
        [](const std::string& message, const std::string&, Velmora::Runtime::LogType) {
            if (message == "Load Fail") Log::Warning("report not sent");
        });
    {
        const GameLogSink sink(console, false, data.Path());
        Log::Error("Load Fail");
    }
    // Subscriptions outlive a test. Left in place, this one would add a warning to each later
    // "Load Fail" in the process.
    Log::Unsubscribe(id);
    EXPECT_EQ(console.str(), "[error] Load Fail\n[warning] report not sent\n");
    EXPECT_EQ(ReadFile(RunFile(0)), "[error] Load Fail\n[warning] report not sent\n");
    // The sink is gone: lines go to standard error again, not to what it left behind.
    Log::Warning("after the run");
    EXPECT_EQ(console.str(), "[error] Load Fail\n[warning] report not sent\n");
}

TEST_F(GameLogSinkTest, WithoutAFileTheTerminalSaysSoAndPlayGoesOn) {
    // A plain file under the folder's name keeps the folder from being created, whatever rights
    // the test runs with.
    std::ofstream(data.File("logs")) << "a file where the folder should be";
    const GameLogSink sink(console, false, data.Path());
    EXPECT_TRUE(sink.FilePath().empty());
    Log::Error("Load Fail");
    // The notice must be the first thing on the terminal. The reason after the colon is left open.
    EXPECT_EQ(console.str().rfind("[warning] no log file this run: ", 0), 0u);
    EXPECT_NE(console.str().find("[error] Load Fail\n"), std::string::npos);
}

}  // namespace
