// The local platform-services suite: its answers come on its own thread, push handlers
// hear the token and messages there, crash lines are kept.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "services/ServicesFixture.h"
#include "services/local/LocalPlatformServices.h"

namespace Velmora::Core {
namespace {

class PlatformServicesTest : public Testing::ServicesTest {
protected:
    LocalPlatformServices suite;
};

TEST_F(PlatformServicesTest, DependencyCheckAnswersOnTheSuitesThread) {
    std::thread::id answeredOn;
    DependencyStatus answer = DependencyStatus::UnavailableOther;
    suite.CheckAndFixDependenciesAsync([&](DependencyStatus status) {
        answeredOn = std::this_thread::get_id();
        answer = status;
    });
    suite.WaitIdle();
    EXPECT_EQ(answer, DependencyStatus::Available);
    EXPECT_NE(answeredOn, std::this_thread::get_id());
    EXPECT_NE(answeredOn, std::thread::id());
}

TEST_F(PlatformServicesTest, DependencyCheckGivesTheStatusItWasSet) {
    suite.SetDependencyStatus(DependencyStatus::UnavailableUpdating);
    std::atomic<int> answer{-1};
    suite.CheckAndFixDependenciesAsync(
        [&](DependencyStatus status) { answer = static_cast<int>(status); });
    suite.WaitIdle();
    EXPECT_EQ(answer.load(), static_cast<int>(DependencyStatus::UnavailableUpdating));
    EXPECT_EQ(ToString(DependencyStatus::UnavailableUpdating), "UnavailableUpdating");
}

TEST_F(PlatformServicesTest, TokenAndMessagesReachTheirHandlers) {
    std::mutex mutex;
    std::vector<std::string> heard;
    suite.AddTokenReceivedHandler([&](const std::string& token) {
        std::lock_guard lock(mutex);
        heard.push_back("token " + token);
    });
    suite.AddMessageReceivedHandler([&](const std::string& from) {
        std::lock_guard lock(mutex);
        heard.push_back("message " + from);
    });
    suite.DeliverMessage("/topics/all");
    suite.WaitIdle();
    std::lock_guard lock(mutex);
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "token " + std::string(LocalPlatformServices::REGISTRATION_TOKEN),
                         "message /topics/all"}));
}

TEST_F(PlatformServicesTest, CrashLogKeepsItsNewestLines) {
    for (std::size_t i = 0; i < LocalPlatformServices::MAX_CRASH_LINES + 3; ++i) {
        suite.CrashLog("line " + std::to_string(i));
    }
    const auto lines = suite.CrashLines();
    ASSERT_EQ(lines.size(), LocalPlatformServices::MAX_CRASH_LINES);
    EXPECT_EQ(lines.front(), "line 3");
    EXPECT_EQ(lines.back(), "line " + std::to_string(LocalPlatformServices::MAX_CRASH_LINES + 2));
}

TEST_F(PlatformServicesTest, WorkAskedForBeforeShutdownStillAnswers) {
    std::atomic<bool> answered{false};
    {
        LocalPlatformServices shortLived;
        shortLived.CheckAndFixDependenciesAsync([&](DependencyStatus) { answered = true; });
    }
    EXPECT_TRUE(answered.load());
}

}  // namespace
}  // namespace Velmora::Core
