// The local ad service behind the real ad manager: start-up on the next frame, a load that
// fills after half a second, the full-screen ad with its countdown, tapped closed through
// the event system, and the failures it can be told to produce.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "runtime/core/GameObject.h"
#include "runtime/input/Input.h"
#include "runtime/null/TestRenderDevice.h"
#include "runtime/widgets/Button.h"
#include "runtime/widgets/DrawPass.h"
#include "runtime/widgets/EventSystem.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/RectTransform.h"
#include "runtime/widgets/Text.h"
#include "services/AdManager.h"
#include "services/FakeServices.h"
#include "services/ServicesFixture.h"
#include "services/local/LocalAdMediation.h"
#include "services/local/LocalAdOverlay.h"
#include "support/ScriptedInput.h"

namespace Velmora::Core {
namespace {

using Runtime::Input;
using Runtime::ScreenPoint;

class LocalAdMediationTest : public Testing::ServicesTest {
protected:
    LocalAdMediationTest() {
        auto local = std::make_unique<LocalAdMediation>();
        ads = local.get();
        Services::SetAds(std::move(local));
        auto recording = std::make_unique<Testing::RecordingProgression>();
        progression = recording.get();
        Services::SetProgression(std::move(recording));
        Runtime::GameObject::Create("EventSystem")->AddComponent<Runtime::EventSystem>();
    }
    void Frame(const Mosslight::Testing::ScriptedInput::Script& script = {}) {
        scripted.Frame(script);
    }
    void Tap(ScreenPoint at) { scripted.Tap(at); }
    static ScreenPoint CentreOf(Runtime::Button& button) {
        const Runtime::Rect rect = button.GetImage()->GetRectTransform().ScreenRect();
        return {rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f};
    }

    // Start-up and the first ad filled.
    void StartWithAdLoaded() {
        AdManager::Init();
        world.Tick();  // the service reports that it started
        EXPECT_TRUE(ads->IsInitialized());
        EXPECT_FALSE(AdManager::IsLoadedRewardBasedVideo());
        Seconds(LocalAdMediation::LOAD_SECONDS + 0.05);
        ASSERT_TRUE(AdManager::IsLoadedRewardBasedVideo());
    }
    void Show() {
        AdManager::ShowRewardBasedVideo([this](bool rewarded) { outcome = rewarded; });
    }
    void RunUntilOutcome() {
        for (int frame = 0; frame < 10 * FRAMES_PER_SECOND && !outcome; ++frame) Frame();
    }

    LocalAdMediation* ads = nullptr;
    Testing::RecordingProgression* progression = nullptr;
    std::optional<bool> outcome;
    Mosslight::Testing::ScriptedInput scripted{world};
};

TEST_F(LocalAdMediationTest, AdIsShownFullScreenOverEverything) {
    StartWithAdLoaded();
    Show();
    LocalAdOverlay* overlay = ads->Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->CountdownText(), "5");
    ASSERT_NE(overlay->CloseButton(), nullptr);

    Runtime::TestRenderDevice device;
    Runtime::DrawPass pass;
    ASSERT_TRUE(pass.Render(world, device, true));
    const auto texts = device.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), LocalAdOverlay::TITLE), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "5"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "X"), texts.end());
    // The shade covers the whole 720 x 1280 frame.
    const auto& calls = device.Calls();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const auto& call) {
        return call.kind == Runtime::TestRenderDevice::Kind::Rect && call.rect.w >= 720.0f &&
               call.rect.h >= 1280.0f && call.color.a > 0.9f;
    }));
}

TEST_F(LocalAdMediationTest, CountdownRunsOnGameTime) {
    StartWithAdLoaded();
    Show();
    Seconds(1.0);
    EXPECT_EQ(ads->Overlay()->CountdownText(), "4");
    EXPECT_EQ(ads->Overlay()->CountdownLabel()->GetText(), "4");
    Seconds(4.1);
    EXPECT_TRUE(ads->Overlay()->Watched());
    EXPECT_EQ(ads->Overlay()->CountdownLabel()->GetText(), "Reward earned");
}

TEST_F(LocalAdMediationTest, WatchedToTheEndAndClosedEarnsTheReward) {
    StartWithAdLoaded();
    Show();
    Seconds(LocalAdMediation::AD_SECONDS + 0.1);
    EXPECT_EQ(AdManager::singleton()->_rewardStatus, AdManager::RewardStatus::Rewarded);
    Tap(CentreOf(*ads->Overlay()->CloseButton()));
    world.Tick();
    EXPECT_EQ(ads->Overlay(), nullptr);
    RunUntilOutcome();
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(*outcome);
    EXPECT_EQ(world.FindObjectOfType<LocalAdOverlay>(), nullptr);
}

TEST_F(LocalAdMediationTest, ClosedBeforeTheEndEarnsNothing) {
    StartWithAdLoaded();
    Show();
    Seconds(2.0);
    Tap(CentreOf(*ads->Overlay()->CloseButton()));
    RunUntilOutcome();
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(*outcome);
    // Closing asks for the next ad, which fills half a second later.
    Seconds(LocalAdMediation::LOAD_SECONDS + 0.05);
    EXPECT_TRUE(AdManager::IsLoadedRewardBasedVideo());
}

TEST_F(LocalAdMediationTest, RewardThatComesAfterTheCloseStillCounts) {
    ads->SetRewardAfterClose(true);
    StartWithAdLoaded();
    Show();
    Seconds(LocalAdMediation::AD_SECONDS + 0.1);
    EXPECT_EQ(AdManager::singleton()->_rewardStatus, AdManager::RewardStatus::None);
    Tap(CentreOf(*ads->Overlay()->CloseButton()));
    RunUntilOutcome();
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(*outcome);
}

TEST_F(LocalAdMediationTest, TappingTheAdIsAClick) {
    StartWithAdLoaded();
    Show();
    Tap(CentreOf(*ads->Overlay()->AdBody()));
    EXPECT_NE(ads->Overlay(), nullptr);
    EXPECT_EQ(std::count(progression->events.begin(), progression->events.end(),
                         "ad Clicked RewardedVideo localads test-reward-unit"),
              1);
}

TEST_F(LocalAdMediationTest, FailedDisplayCallsBackFalseAfterTheWait) {
    ads->SetFailDisplays(true);
    StartWithAdLoaded();
    Show();
    EXPECT_EQ(ads->Overlay(), nullptr);
    RunUntilOutcome();
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(*outcome);
    EXPECT_NE(std::find(progression->events.begin(), progression->events.end(),
                        "ad FailedShow RewardedVideo localads test-reward-unit"),
              progression->events.end());
}

TEST_F(LocalAdMediationTest, FailedLoadsLeaveNoAdAndRetry) {
    ads->SetFailLoads(true);
    AdManager::Init();
    world.Tick();
    Seconds(LocalAdMediation::LOAD_SECONDS + 0.05);
    EXPECT_FALSE(AdManager::IsLoadedRewardBasedVideo());
    EXPECT_EQ(AdManager::singleton()->retryAttempt, 1);
    Show();
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(*outcome);

    ads->SetFailLoads(false);
    Seconds(AdManager::RetryDelaySeconds(1) + LocalAdMediation::LOAD_SECONDS + 0.1);
    EXPECT_TRUE(AdManager::IsLoadedRewardBasedVideo());
    EXPECT_EQ(AdManager::singleton()->retryAttempt, 0);
}

TEST_F(LocalAdMediationTest, DeveloperSwitchReadsItsList) {
    LocalAdMediation switched;
    switched.ApplySwitch("fail-show,bogus,reward-after-close");
    EXPECT_EQ(Lines(Runtime::LogType::Warning).size(), 1u);
    EXPECT_TRUE(AnyLineContains("bogus"));
}

TEST_F(LocalAdMediationTest, ServiceGoingAwayTakesItsAdOffTheScreenQuietly) {
    StartWithAdLoaded();
    Show();
    ASSERT_NE(ads->Overlay(), nullptr);
    Services::SetAds(nullptr);
    world.Tick();
    EXPECT_EQ(world.FindObjectOfType<LocalAdOverlay>(), nullptr);
    EXPECT_EQ(AdManager::singleton()->_rewardStatus, AdManager::RewardStatus::None);
}

}  // namespace
}  // namespace Velmora::Core
