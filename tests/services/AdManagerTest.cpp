// The rewarded-ad flow against a scripted ad service: start-up, every way a shown ad can
// end, the one-second wait, the retry back-off, the ad events, and notices that come from
// another thread.
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "runtime/core/Application.h"
#include "runtime/core/GameObject.h"
#include "runtime/io/Settings.h"
#include "services/AdManager.h"
#include "services/FakeServices.h"
#include "services/ServicesFixture.h"

namespace Velmora::Core {
namespace {

using BuildTools::BuildSetting;
using Testing::RecordingProgression;
using Testing::ScriptedAdMediation;

// No test hands this id to the manager, yet loads, shows and timers are expected to carry it, so
// it must equal the unit id the manager finds for itself. The expected event lines spell it out in
// full and have to change along with it.
constexpr const char* UNIT = "test-reward-unit";

// Puts two fakes into Services before the manager exists. A test then plays the ad service: it
// raises notices on `ads`, ticks the world so that the manager's routine moves on, and reads the
// results from `outcome`, the fakes' records and the log.
class AdManagerTest : public Testing::ServicesTest {
protected:
    AdManagerTest() {
        // The raw pointer is taken before the move, because Services owns the fake from then on.
        // It is for use only while this fake is the installed one.
        auto scripted = std::make_unique<ScriptedAdMediation>();
        ads = scripted.get();
        Services::SetAds(std::move(scripted));
        auto recording = std::make_unique<RecordingProgression>();
        progression = recording.get();
        Services::SetProgression(std::move(recording));
    }

    // Init, the service's start-up notice, and a loaded ad.
    void StartWithAdLoaded() {
        // Init comes first: a notice raised before the manager listens would reach nobody.
        AdManager::Init();
        ads->OnSdkInitialized.Invoke();
        ads->OnRewardedAdLoaded.Invoke(UNIT, AdInfo{UNIT, "net", "p", 0.0});
        // The loaded notice does not change the fake's own state. Its readiness answer needs both
        // the flag and the matching unit, and it stays positive after a show until a test clears
        // it.
        ads->ready = true;
        ads->readyUnit = UNIT;
    }

    // Returns at once. With a loaded ad the callback comes in a later frame; without one it has
    // already run when this returns.
    void Show() {
        AdManager::ShowRewardBasedVideo([this](bool rewarded) { outcome = rewarded; });
    }

    // Frames until the callback came, at most `limit`.
    int FramesUntilOutcome(int limit) {
        // Each round ticks before it looks, so the smallest answer is 1, even if the callback came
        // before the loop began.
        for (int frame = 1; frame <= limit; ++frame) {
            world.Tick();
            if (outcome) return frame;
        }
        // Negative, so that a check for "greater than 0" fails when the limit runs out.
        return -1;
    }

    // Owned by Services, like the progression fake below.
    ScriptedAdMediation* ads = nullptr;
    RecordingProgression* progression = nullptr;
    // Empty means the callback has not come yet, which a plain bool could not tell apart from
    // "came with false".
    std::optional<bool> outcome;
};

TEST_F(AdManagerTest, InitStartsTheServiceWithTheBuildsKey) {
    AdManager::Init();
    ASSERT_NE(AdManager::singleton(), nullptr);
    EXPECT_EQ(AdManager::singleton()->GetGameObject()->Name(), "AdManager");
    EXPECT_EQ(ads->sdkKey, "test-sdk-key");
    EXPECT_EQ(ads->initializeCalls, 1);
    // Nothing is loaded yet: the first load waits for the service's own start-up notice.
    EXPECT_TRUE(ads->loads.empty());

    // With a manager alive, a second Init must not start the service again.
    AdManager::Init();
    EXPECT_EQ(ads->initializeCalls, 1);
}

// The start-up notice alone triggers all of this; no frame has to pass. In this build the debug
// screen stays shut and the first-start flag is not even written.
TEST_F(AdManagerTest, InitialisedServiceGetsPrivacyFlagsAndTheFirstLoad) {
    AdManager::Init();
    ads->OnSdkInitialized.Invoke();
    EXPECT_TRUE(ads->consent);
    EXPECT_FALSE(ads->ageRestricted);
    EXPECT_FALSE(ads->doNotSell);
    EXPECT_EQ(ads->loads, (std::vector<std::string>{UNIT}));
    EXPECT_TRUE(Logged("AdManager: ad service initialised"));
    EXPECT_EQ(ads->debuggerShows, 0);
    EXPECT_FALSE(Runtime::Settings::HasKey(AdManager::IS_FIRST_KEY));
}

TEST_F(AdManagerTest, DevelopmentBuildOpensTheDebugScreenOnTheFirstStartOnly) {
    // The build record has to be in place before the start-up notice arrives, since the handler
    // decides there whether to open the debug screen.
    BuildSetting::Set(Testing::TestBuild(true));
    AdManager::Init();
    ads->OnSdkInitialized.Invoke();
    EXPECT_EQ(ads->debuggerShows, 1);
    // This stored flag is what keeps the debug screen shut on later starts.
    EXPECT_EQ(Runtime::Settings::GetInt(AdManager::IS_FIRST_KEY), 1);

    // The next start of the game: a new manager and a new service, the same settings store.
    Runtime::Destroy(AdManager::singleton()->GetGameObject());
    // The tick completes the destruction. The singleton must be empty before the next Init, which
    // starts nothing while a manager lives.
    world.Tick();
    ASSERT_EQ(AdManager::singleton(), nullptr);
    auto second = std::make_unique<ScriptedAdMediation>();
    ScriptedAdMediation* secondAds = second.get();
    Services::SetAds(std::move(second));
    AdManager::Init();
    secondAds->OnSdkInitialized.Invoke();
    // The stored flag suppresses the debug screen but not the first load.
    EXPECT_EQ(secondAds->debuggerShows, 0);
    EXPECT_EQ(secondAds->loads.size(), 1u);
}

TEST_F(AdManagerTest, NoAdReadyCallsBackFalseInTheSameCall) {
    AdManager::Init();
    ads->OnSdkInitialized.Invoke();
    // The service has started, but the fake still answers "not ready", so the manager gives up
    // inside the call: no tick is needed before the outcome is read.
    Show();
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(*outcome);
    EXPECT_TRUE(ads->shows.empty());
    // The failure is recorded as an ad event although the service was never asked to show
    // anything.
    EXPECT_EQ(progression->events,
              (std::vector<std::string>{"ad FailedShow RewardedVideo scripted test-reward-unit"}));
}

// Even with no manager the callback runs, and before the call returns, so a caller that waits for
// an answer is not left hanging.
TEST_F(AdManagerTest, WithoutInitNoAdIsShown) {
    Show();
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(*outcome);
}

// One shown ad: the notices the service sends, `gap` frames apart, and what the player gets.
struct Ending {
    // Becomes part of the test's name, so it may hold only letters and digits.
    const char* name;
    // Each word must be one of the four that the test compares against. An unknown word raises
    // nothing and merely lets `gap` frames pass.
    std::vector<const char*> notices;
    // Also applied after the last notice, so the callback may arrive during these frames rather
    // than in the wait that follows.
    int gap;
    bool rewarded;
};

class AdEndingTest : public AdManagerTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(AdEndingTest, CallbackTellsWhetherTheRewardWasEarned) {
    const Ending& ending = GetParam();
    StartWithAdLoaded();
    Show();
    // Asking for the ad settles nothing; the answer depends on the notices that follow.
    EXPECT_FALSE(outcome);
    EXPECT_EQ(ads->shows, (std::vector<std::string>{UNIT}));
    for (const char* notice : ending.notices) {
        const std::string name = notice;
        if (name == "displayed") ads->OnRewardedAdDisplayed.Invoke(UNIT, {});
        if (name == "reward") ads->OnRewardedAdReceivedReward.Invoke(UNIT, {}, {});
        if (name == "hidden") ads->OnRewardedAdHidden.Invoke(UNIT, {});
        if (name == "failed") ads->OnRewardedAdDisplayFailed.Invoke(UNIT, {}, {});
        world.Tick(ending.gap);
    }
    // In RewardTooLateAfterClose the one-second wait ends inside the 90 frames after "hidden", so
    // false is already stored when the reward comes. The late reward must not overwrite it, and
    // this wait then returns 1.
    ASSERT_GT(FramesUntilOutcome(120), 0);
    EXPECT_EQ(*outcome, ending.rewarded) << ending.name;
}

// The gaps are chosen around the one-second wait: a reward 30 frames after the close falls inside
// it and counts, one 90 frames after falls outside and does not. A display failure after a reward,
// whether 1 or 20 frames later, does not take the reward back.
INSTANTIATE_TEST_SUITE_P(
    Endings, AdEndingTest,
    ::testing::Values(
        Ending{"RewardThenClose", {"displayed", "reward", "hidden"}, 10, true},
        Ending{"CloseThenRewardHalfASecondLater", {"displayed", "hidden", "reward"}, 30, true},
        Ending{"CloseWithoutReward", {"displayed", "hidden"}, 10, false},
        Ending{"RewardAloneCounts", {"displayed", "reward"}, 1, true},
        Ending{"DisplayFailure", {"failed"}, 1, false},
        Ending{"RewardThenDisplayFailure", {"displayed", "reward", "failed"}, 1, true},
        Ending{"RewardThenDisplayFailureLater", {"reward", "failed"}, 20, true},
        Ending{"RewardTooLateAfterClose", {"displayed", "hidden", "reward"}, 90, false}),
    [](const ::testing::TestParamInfo<Ending>& param) { return std::string(param.param.name); });

TEST_F(AdManagerTest, OutcomeSettlesForOneSecondBeforeTheCallback) {
    StartWithAdLoaded();
    Show();
    world.Tick(5);
    ads->OnRewardedAdHidden.Invoke(UNIT, {});
    // On the main thread the notice is handled within Invoke, so the status has changed before any
    // tick.
    EXPECT_EQ(AdManager::singleton()->_rewardStatus, AdManager::RewardStatus::Closed);
    const int frames = FramesUntilOutcome(120);
    // One second of game time: the routine sees the status on the next frame, then waits.
    EXPECT_GE(frames, FRAMES_PER_SECOND);
    // Two spare frames: one for the routine to notice the status, one for the wait to end on a
    // frame boundary.
    EXPECT_LE(frames, FRAMES_PER_SECOND + 2);
    EXPECT_TRUE(Logged("ShowRewardBasedVideo Closed"));
}

TEST_F(AdManagerTest, HooksRunAroundTheAd) {
    std::vector<std::string> calls;
    AdManager::hideLoading = [&] { calls.push_back("hideLoading"); };
    AdManager::muteSound = [&] { calls.push_back("muteSound"); };
    AdManager::playBgm = [&] { calls.push_back("playBgm"); };
    StartWithAdLoaded();
    AdManager::ShowRewardBasedVideo([&](bool) { calls.push_back("callback"); });
    // Both hooks run before ShowRewardBasedVideo returns, so loading is hidden and sound is muted
    // without waiting for a frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"hideLoading", "muteSound"}));
    ads->OnRewardedAdReceivedReward.Invoke(UNIT, {}, {});
    world.Tick(FRAMES_PER_SECOND + 2);
    // The music hook runs before the callback, so game code in the callback finds it already
    // called.
    EXPECT_EQ(calls, (std::vector<std::string>{"hideLoading", "muteSound", "playBgm", "callback"}));
    EXPECT_TRUE(Logged("ShowRewardBasedVideo Rewarded"));
}

TEST_F(AdManagerTest, EveryStepOfAnAdIsAnAdEvent) {
    StartWithAdLoaded();
    Show();
    ads->OnRewardedAdDisplayed.Invoke(UNIT, {});
    ads->OnRewardedAdClicked.Invoke(UNIT, {});
    ads->OnRewardedAdReceivedReward.Invoke(UNIT, {}, {});
    ads->OnRewardedAdHidden.Invoke(UNIT, {});
    // The first line comes from the start-up helper. The displayed notice adds no event but starts
    // the timer; the hidden notice stops it and writes the Show event with the time returned, here
    // the fake's fixed 4200.
    EXPECT_EQ(progression->events,
              (std::vector<std::string>{
                  "ad Loaded RewardedVideo scripted test-reward-unit",
                  "ad Clicked RewardedVideo scripted test-reward-unit",
                  "ad RewardReceived RewardedVideo scripted test-reward-unit",
                  "ad Show RewardedVideo scripted test-reward-unit duration=4200",
              }));
    EXPECT_EQ(progression->timers,
              (std::vector<std::string>{"start test-reward-unit", "stop test-reward-unit"}));
    // A new ad is asked for as soon as this one has gone.
    EXPECT_EQ(ads->loads, (std::vector<std::string>{UNIT, UNIT}));
}

TEST_F(AdManagerTest, DisplayFailureRecordsTheEventAndLoadsAgain) {
    StartWithAdLoaded();
    Show();
    ads->OnRewardedAdDisplayFailed.Invoke(UNIT, {}, {});
    EXPECT_EQ(progression->events.back(), "ad FailedShow RewardedVideo scripted test-reward-unit");
    // One load from start-up and one from the failure, with no tick between: a failed show reloads
    // at once, unlike a failed load.
    EXPECT_EQ(ads->loads.size(), 2u);
}

TEST_F(AdManagerTest, FailedLoadsRetryAfterADoublingDelayThatASuccessResets) {
    AdManager::Init();
    ads->OnSdkInitialized.Invoke();
    auto secondsUntilNextLoad = [&] {
        // Counted before the failure is raised, so a load made inside the handler would be seen
        // too and reported as one frame.
        const std::size_t before = ads->loads.size();
        ads->OnRewardedAdLoadFailed.Invoke(UNIT, {});
        // 200 seconds is well beyond the longest delay of 64, so reaching the end means that no
        // retry was coming.
        for (int frame = 1; frame <= 200 * FRAMES_PER_SECOND; ++frame) {
            world.Tick();
            if (ads->loads.size() > before) {
                return static_cast<double>(frame) / FRAMES_PER_SECOND;
            }
        }
        return -1.0;
    };
    // The tolerance of 0.02 s is a little more than one frame. After the n-th failure in a row the
    // delay is 2 to the power n: 2, 4, 8.
    EXPECT_NEAR(secondsUntilNextLoad(), 2.0, 0.02);
    EXPECT_NEAR(secondsUntilNextLoad(), 4.0, 0.02);
    EXPECT_NEAR(secondsUntilNextLoad(), 8.0, 0.02);
    EXPECT_EQ(AdManager::singleton()->retryAttempt, 3);
    ads->OnRewardedAdLoaded.Invoke(UNIT, {});
    EXPECT_EQ(AdManager::singleton()->retryAttempt, 0);
    // Without the reset this fourth failure would wait 16 seconds.
    EXPECT_NEAR(secondsUntilNextLoad(), 2.0, 0.02);
    // Failed loads are not ad events.
    EXPECT_EQ(progression->events,
              (std::vector<std::string>{"ad Loaded RewardedVideo scripted test-reward-unit"}));
}

// Attempt 7 would double to 128 but stays at 64, and attempt 50 shows that a long run of failures
// gives no runaway value. Powers of two are exact in a float, so plain equality works.
TEST_F(AdManagerTest, BackOffIsCappedAtSixtyFourSeconds) {
    const std::pair<int, float> table[] = {{1, 2.0f},  {2, 4.0f},  {3, 8.0f},  {4, 16.0f},
                                           {5, 32.0f}, {6, 64.0f}, {7, 64.0f}, {50, 64.0f}};
    for (const auto& [attempt, seconds] : table) {
        EXPECT_EQ(AdManager::RetryDelaySeconds(attempt), seconds) << attempt;
    }
}

TEST_F(AdManagerTest, NoticesFromAnotherThreadWaitForTheMainThread) {
    StartWithAdLoaded();
    Show();
    std::thread service([&] { ads->OnRewardedAdReceivedReward.Invoke(UNIT, {}, {}); });
    // Joining first makes sure the notice has been raised and that the checks below do not race
    // with the other thread.
    service.join();
    EXPECT_EQ(AdManager::singleton()->_rewardStatus, AdManager::RewardStatus::None);
    // The one event is the earlier Loaded; the reward event waits together with the status.
    EXPECT_TRUE(progression->events.size() == 1u);
    world.Tick();
    EXPECT_EQ(AdManager::singleton()->_rewardStatus, AdManager::RewardStatus::Rewarded);
    ASSERT_GT(FramesUntilOutcome(120), 0);
    EXPECT_TRUE(*outcome);
}

TEST_F(AdManagerTest, PausingTheApplicationPausesTheAdTimer) {
    AdManager::Init();
    Runtime::Application::NotifyPause(true);
    Runtime::Application::NotifyPause(false);
    // The timer calls go out under the unit id even though no ad was loaded or shown.
    EXPECT_EQ(progression->timers,
              (std::vector<std::string>{"pause test-reward-unit", "resume test-reward-unit"}));
}

TEST_F(AdManagerTest, RevenueIsLoggedAndReportedWithoutTheUnitId) {
    AdManager::Init();
    ads->OnSdkInitialized.Invoke();
    ads->OnRewardedAdRevenuePaid.Invoke(UNIT, AdInfo{UNIT, "Local", "rewarded", 0.25});
    EXPECT_TRUE(
        Logged("impressionData={networkName: Local, placement: rewarded, revenue: 0.250000}"));
    // The progression service does receive the unit id, as the fake's line shows. The ban that
    // follows covers the log alone.
    EXPECT_EQ(progression->events.back(), "revenue scripted test-reward-unit");
    EXPECT_FALSE(AnyLineContains(UNIT));
    EXPECT_FALSE(AnyLineContains("test-sdk-key"));
}

TEST_F(AdManagerTest, ManagerGoneWithItsWorldIgnoresLateNotices) {
    StartWithAdLoaded();
    Runtime::Destroy(AdManager::singleton()->GetGameObject());
    world.Tick();
    // The fake outlives the manager because Services owns it, so these calls would reach any
    // handler still attached.
    ads->OnRewardedAdReceivedReward.Invoke(UNIT, {}, {});
    ads->OnRewardedAdHidden.Invoke(UNIT, {});
    EXPECT_EQ(AdManager::singleton(), nullptr);
    // Still just the Loaded event: the late notices recorded nothing.
    EXPECT_EQ(progression->events.size(), 1u);
}

}  // namespace
}  // namespace Velmora::Core
