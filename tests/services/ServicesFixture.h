// Shared pieces of the platform-services tests: a world on a virtual clock of 60 frames a
// second, a fresh data folder, the log lines of the test, a release build's settings, and
// every service and queue back to its first state before and after each test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "services/AdManager.h"
#include "services/Analytics.h"
#include "services/BuildSetting.h"
#include "services/MainThread.h"
#include "services/Services.h"
#include "support/LogCapture.h"
#include "support/TempDataDir.h"

namespace Velmora::Core::Testing {

using Mosslight::Testing::LoggedLine;

inline BuildTools::BuildSetting TestBuild(bool dev) {
    BuildTools::BuildSetting setting;
    setting._dev = dev;
    setting._url = "http://127.0.0.1:9/statics";
    setting._code = "7";
    setting._ad_sdk_key = "test-sdk-key";
    setting._ad_id_reward_video_aos = "test-reward-unit";
    setting._ad_id_reward_video_ios = "test-reward-unit-ios";
    setting._market = BuildTools::BuildSetting::EMarket::Global;
    return setting;
}

inline void ResetServices() {
    Services::Reset();
    MainThread::Clear();
    Analytics::ResetReady();
    AdManager::hideLoading = nullptr;
    AdManager::muteSound = nullptr;
    AdManager::playBgm = nullptr;
    BuildTools::BuildSetting::Set(TestBuild(false));
}

class ServicesTest : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60.0;
    static constexpr int FRAMES_PER_SECOND = 60;

    ServicesTest() {
        ResetServices();
        // This thread is the game's main thread, and this world's frames drain its queue.
        MainThread::Attach();
    }
    ~ServicesTest() override {
        ResetServices();
        BuildTools::BuildSetting::Reset();
    }

    // Messages of exactly `type`.
    [[nodiscard]] std::vector<std::string> Lines(Runtime::LogType type) const {
        return captured.Messages(type);
    }
    [[nodiscard]] bool AnyLineContains(const std::string& text) const {
        return captured.Containing(text) > 0;
    }
    [[nodiscard]] bool Logged(const std::string& message) const {
        const std::vector<LoggedLine>& lines = captured.Lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const LoggedLine& line) { return line.message == message; });
    }
    void Seconds(double seconds) {
        world.Tick(static_cast<int>(seconds * FRAMES_PER_SECOND + 0.5));
    }

    Mosslight::Testing::LogCapture captured;
    Mosslight::Testing::TempDataDir dataDir;
    Runtime::VirtualClock clock{FRAME};
    Runtime::World world{clock};
};

}  // namespace Velmora::Core::Testing
