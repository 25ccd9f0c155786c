// The game's end: however play stops (SIGTERM, SIGINT, the game's own quit), the process ends
// with exit code 0 without tearing its world down, and what the player keeps is on disk
// whole: the profile as it was in the last frame, the last analytics event, the log file.
// Each run is a child process, so that it may end the way the shipped game ends.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/game/GameExit.h"
#include "app/game/GameLogSink.h"
#include "app/game/GameStart.h"
#include "profile/User.h"
#include "profile/UserData.h"
#include "runtime/core/Application.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/io/Files.h"
#include "runtime/sdl/SdlGame.h"
#include "services/Services.h"
#include "services/local/AnalyticsLog.h"
#include "support/CrashChild.h"
#include "support/TempDataDir.h"

namespace Mosslight::App {
namespace {

using Velmora::Core::AnalyticsLog;
using Velmora::Core::User;
using Velmora::Core::UserData;
using Velmora::Runtime::Files;

// Every frame changes the profile (not saved), logs an analytics event (written at the next
// frame) and a log line, all numbered by the frame: whatever frame play stops in, the
// profile, the analytics file and the log file must agree on its number.
class Ticker : public Velmora::Runtime::Cloneable<Ticker, Velmora::Runtime::Behaviour> {
public:
    static inline int tell = -1;
    static inline int quitAtFrame = 0;  // 0: play until stopped from outside

    void Update() override {
        ++_frame;
        User::SetCoin(_frame);
        Velmora::Core::Services::Platform().LogEvent("tick", {{"frame", std::int64_t{_frame}}});
        Velmora::Runtime::Log::Info("tick " + std::to_string(_frame));
        if (_frame == 1) Testing::ReportDone(tell, _frame);
        if (_frame == quitAtFrame) Velmora::Runtime::Application::Quit();
    }

private:
    int _frame = 0;
};

// The child: plays offscreen with the game's own quit step and end until stopped.
void PlayUntilStopped(int tell, int quitAtFrame) {
    Ticker::tell = tell;
    Ticker::quitAtFrame = quitAtFrame;
    std::ostringstream console;
    const GameLogSink sink(console, false, Files::PersistentDataPath());
    User::Init(true);
    Velmora::Runtime::Sdl::PlatformOptions options;
    options.offscreen = true;
    options.audio = false;
    Velmora::Runtime::Sdl::GameHooks hooks;
    hooks.setup = [](Velmora::Runtime::World&) {
        Velmora::Runtime::GameObject::Create("ticker")->AddComponent<Ticker>();
        return true;
    };
    hooks.quit = [](Velmora::Runtime::World&) { SaveBeforeExit(); };
    hooks.end = [](int exitCode) { EndProcess(exitCode); };
    const int code = Velmora::Runtime::Sdl::RunGame(options, hooks);
    ::_exit(10 + code);  // only when the end came back
}

std::string ReadText(const std::string& path) {
    std::string text;
    if (Files::FileExists(path)) {
        EXPECT_TRUE(Files::ReadAllText(path, text)) << path;
    }
    return text;
}

// The frame number of the last "[info] tick N" line, -1 without one; the text must end with
// a whole line.
int LastTickLine(const std::string& log) {
    EXPECT_TRUE(!log.empty() && log.back() == '\n') << log;
    const std::string mark = "[info] tick ";
    const std::size_t at = log.rfind(mark);
    if (at == std::string::npos) return -1;
    return std::stoi(log.substr(at + mark.size()));
}

struct Stop {
    const char* how;
    int signal;       // sent once the first frame has run; 0: none
    int quitAtFrame;  // the game quits by itself at this frame; 0: never
};

TEST(GameExit, WhateverStopsPlayTheLastFrameIsKept) {
    for (const Stop& stop : {Stop{"SIGTERM", SIGTERM, 0}, Stop{"SIGINT", SIGINT, 0},
                             Stop{"the game's own quit", 0, 30}}) {
        SCOPED_TRACE(stop.how);
        const Testing::TempDataDir data;
        const Testing::KilledChild child = Testing::RunAndKill(
            [&](int tell) { PlayUntilStopped(tell, stop.quitAtFrame); }, 1, 50 * 1000, stop.signal);
        ASSERT_EQ(child.ExitCode(), 0) << "status " << child.status;

        std::string why;
        const auto profile = UserData::Decode(ReadText(UserData::Path()), why);
        ASSERT_TRUE(profile.has_value()) << why;
        const std::vector<AnalyticsLog::Json> events = AnalyticsLog::ReadAll();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back()["name"], "tick");
        const int lastEvent = events.back()["parameters"]["frame"].get<int>();
        const int lastLine = LastTickLine(ReadText(GameLogSink::RunFile(data.Path(), 0)));
        EXPECT_GE(lastEvent, 1);
        if (stop.quitAtFrame > 0) {
            EXPECT_EQ(lastEvent, stop.quitAtFrame);
        }
        EXPECT_EQ(profile->coin, lastEvent);
        EXPECT_EQ(lastLine, lastEvent);
        // Every frame's event is there once, in order.
        EXPECT_EQ(static_cast<int>(events.size()), lastEvent);
    }
}

// The shipped game itself, from the loader to the title, asked by the system to quit.
TEST(GameExit, TheGameAskedToQuitEndsWithItsFilesWhole) {
    const Testing::TempDataDir data;
    const Testing::KilledChild child = Testing::RunAndKill(
        [](int tell) {
            const char* argv[] = {"mosslight", "--offscreen"};
            std::ostringstream out;
            std::ostringstream err;
            // Ready once the title's ad has loaded: the start-up is over. The file is read
            // by its path alone, as an outside reader would.
            std::thread([tell, path = AnalyticsLog::FilePath()] {
                for (;;) {
                    for (const AnalyticsLog::Json& event : AnalyticsLog::ReadAll(path)) {
                        if (event["name"] == "ad") {
                            Testing::ReportDone(tell, 1);
                            return;
                        }
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
            }).detach();
            ::_exit(10 + RunMosslight(2, argv, out, err, Ending::EndProcess));
        },
        1, 0, SIGTERM);
    ASSERT_EQ(child.reports, std::vector<int>{1});
    EXPECT_EQ(child.ExitCode(), 0) << "status " << child.status;

    std::string why;
    EXPECT_TRUE(UserData::Decode(ReadText(UserData::Path()), why).has_value()) << why;
    const std::vector<AnalyticsLog::Json> events = AnalyticsLog::ReadAll();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front()["name"], "initialize");
    const std::string log = ReadText(GameLogSink::RunFile(data.Path(), 0));
    EXPECT_NE(log.find("[info] AdManager: ad service initialised\n"), std::string::npos) << log;
    EXPECT_EQ(log.back(), '\n');
}

}  // namespace
}  // namespace Mosslight::App
