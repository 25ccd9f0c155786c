// Rewarded ads through the ad mediation service; see AdManager.h.
#include "services/AdManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/io/Settings.h"
#include "services/BuildSetting.h"
#include "services/MainThread.h"
#include "services/Services.h"

namespace Velmora::Core {
namespace {

using BuildTools::BuildSetting;

// Keeps a rewarded ad loaded through the mediation service and turns the service's notices into
// one answer for the caller who showed it. Init creates the manager, hooks the first listeners and
// starts the SDK; the SDK's initialised notice then hooks the ad listeners and asks for the first
// load. After that a new load follows a hidden ad or a failed display at once, and a failed load
// after a delay. A show is a coroutine that polls `_rewardStatus` while the notice handlers set
// it; both run on the main thread, so the field needs no lock.
AdManager*& Singleton() {
    static AdManager* manager = nullptr;
    return manager;
}

// Runs `task` now on the main thread, or hands it there from another one.
void OnMain(MainThread::Task task) {
    // On the main thread the task finishes before the notice's own call returns; from another
    // thread it runs later. Handlers must work with either timing.
    if (MainThread::IsMainThread()) {
        task();
    } else {
        MainThread::Post(std::move(task));
    }
}

}  // namespace

AdManager* AdManager::singleton() {
    return Singleton();
}

float AdManager::RetryDelaySeconds(int attempt) {
    // Attempt 1 gives 2 seconds, 3 gives 8, and 6 or more stays at 64. Zero or a negative attempt
    // is clamped to 0 and gives 1 second.
    return std::pow(2.0f, static_cast<float>(std::clamp(attempt, 0, MAX_BACKOFF_EXPONENT)));
}

std::string_view AdManager::ToString(RewardStatus status) {
    switch (status) {
        case RewardStatus::Rewarded:
            return "Rewarded";
        case RewardStatus::Closed:
            return "Closed";
        case RewardStatus::None:
            break;
    }
    return "None";
}

void AdManager::Init() {
    MainThread::Attach();
    AdManager* manager = Singleton();
    if (manager == nullptr) {
        Runtime::GameObject* object = Runtime::GameObject::Create(OBJECT_NAME);
        Runtime::DontDestroyOnLoad(object);
        manager = object->AddComponent<AdManager>();
        Singleton() = manager;
    }
    // A repeated Init on a living manager stops here, so the listeners are not added twice and the
    // SDK is not started again.
    if (manager->_subscribed) return;
    // Subscribing comes before InitializeSdk, so the initialised notice is heard even if it is
    // raised inside that call.
    manager->Subscribe();

    IAdMediation& ads = Services::Ads();
    ads.SetSdkKey(BuildSetting::AD_SDK_KEY());
    ads.InitializeSdk();
}

void AdManager::Subscribe() {
    _subscribed = true;
    IAdMediation& ads = Services::Ads();
    // Notices are handled through a Ref: a manager gone with its world ignores them.
    const Runtime::Ref<AdManager> self(this);
    ads.OnSdkInitialized.AddListener([self] {
        OnMain([self] {
            // The Ref is resolved inside the posted task, not when the notice arrives, because the
            // manager may be destroyed while the task waits.
            if (AdManager* manager = self.Get()) manager->OnSdkInitialized();
        });
    });
    // The analytics service hears every impression's revenue.
    ads.OnRewardedAdRevenuePaid.AddListener([](std::string, AdInfo info) {
        OnMain([info = std::move(info)] {
            Services::Progression().AddImpressionRevenue(Services::Ads().SdkName(), info);
        });
    });
}

void AdManager::OnSdkInitialized() {
    Runtime::Log::Info("AdManager: ad service initialised");
    IAdMediation& ads = Services::Ads();
    ads.SetHasUserConsent(true);
    ads.SetIsAgeRestrictedUser(false);
    ads.SetDoNotSell(false);
    InitializeRewardedAds();
    if (BuildSetting::IS_DEV() && Runtime::Settings::GetInt(IS_FIRST_KEY, 0) == 0) {
        ads.ShowMediationDebugger();
        Runtime::Settings::SetInt(IS_FIRST_KEY, 1);
    }
}

void AdManager::InitializeRewardedAds() {
    IAdMediation& ads = Services::Ads();
    const Runtime::Ref<AdManager> self(this);
    // Wraps a handler into a listener for any of the event signatures below. The arguments are
    // taken by value and copied into the task, since the task may run after the notice's own data
    // is gone. The handler runs only if the manager still exists.
    auto on = [self](auto handle) {
        return [self, handle](auto... args) {
            OnMain([self, handle, args...] {
                if (AdManager* manager = self.Get()) handle(*manager, args...);
            });
        };
    };
    ads.OnRewardedAdLoaded.AddListener(
        on([](AdManager& m, const std::string& unit, const AdInfo&) { m.OnLoaded(unit); }));
    ads.OnRewardedAdLoadFailed.AddListener(
        on([](AdManager& m, const std::string&, const AdError&) { m.OnLoadFailed(); }));
    ads.OnRewardedAdDisplayed.AddListener(
        on([](AdManager& m, const std::string&, const AdInfo&) { m.OnDisplayed(); }));
    ads.OnRewardedAdDisplayFailed.AddListener(
        on([](AdManager& m, const std::string& unit, const AdError&, const AdInfo&) {
            m.OnDisplayFailed(unit);
        }));
    ads.OnRewardedAdClicked.AddListener(
        on([](AdManager& m, const std::string& unit, const AdInfo&) { m.OnClicked(unit); }));
    ads.OnRewardedAdHidden.AddListener(
        on([](AdManager& m, const std::string& unit, const AdInfo&) { m.OnHidden(unit); }));
    ads.OnRewardedAdReceivedReward.AddListener(
        on([](AdManager& m, const std::string& unit, const AdReward&, const AdInfo&) {
            m.OnRewardReceived(unit);
        }));
    // Only logs. The revenue itself is reported by the listener added in Subscribe, so reporting
    // it here as well would count an impression twice.
    ads.OnRewardedAdRevenuePaid.AddListener(
        on([](AdManager&, const std::string&, const AdInfo& info) {
            Runtime::Log::Info("impressionData=" + info.ToText());
        }));
    // The first load waits until the listeners are in place; otherwise its loaded or failed notice
    // could pass unheard and no retry would follow.
    LoadRewardedAd();
}

void AdManager::LoadRewardedAd() {
    Services::Ads().LoadRewardedAd(BuildSetting::ADID_REWARDVIDEO());
}

// For ad events without a duration. OnHidden calls AddAdEvent itself because it also passes how
// long the ad was open.
void AdManager::ReportAd(AdAction action, const std::string& adUnitId) {
    Services::Progression().AddAdEvent(action, AdType::RewardedVideo, Services::Ads().SdkName(),
                                       adUnitId);
}

void AdManager::OnLoaded(const std::string& adUnitId) {
    // A success ends the run of failures, so the next failed load waits 2 seconds again.
    retryAttempt = 0;
    ReportAd(AdAction::Loaded, adUnitId);
}

void AdManager::OnLoadFailed() {
    // Counted before the delay is worked out: the first failure waits 2 seconds, the second 4, the
    // sixth and later ones 64.
    retryAttempt += 1;
    Invoke(
        "LoadRewardedAd", [this] { LoadRewardedAd(); }, RetryDelaySeconds(retryAttempt));
}

void AdManager::OnDisplayed() {
    // The timer is named by the build's unit id, as in OnApplicationPause. OnHidden stops it by
    // the id in its notice, so both ids must be the same.
    Services::Progression().StartTimer(BuildSetting::ADID_REWARDVIDEO());
}

void AdManager::OnDisplayFailed(const std::string& adUnitId) {
    // Ends the polling in Co_WaitRewardResponse, which would otherwise go on for an ad that never
    // appeared.
    if (_rewardStatus == RewardStatus::None) _rewardStatus = RewardStatus::Closed;
    ReportAd(AdAction::FailedShow, adUnitId);
    LoadRewardedAd();
}

void AdManager::OnClicked(const std::string& adUnitId) {
    ReportAd(AdAction::Clicked, adUnitId);
}

void AdManager::OnHidden(const std::string& adUnitId) {
    IProgressionAnalytics& progression = Services::Progression();
    // The Show event is sent when the ad closes, not when it opens, because only then is its
    // duration known.
    const std::int64_t duration = progression.StopTimer(adUnitId);
    progression.AddAdEvent(AdAction::Show, AdType::RewardedVideo, Services::Ads().SdkName(),
                           adUnitId, duration);
    // A reward notice that came before the hide must survive, so Closed is set only while there is
    // no outcome yet.
    if (_rewardStatus == RewardStatus::None) _rewardStatus = RewardStatus::Closed;
    LoadRewardedAd();
}

void AdManager::OnRewardReceived(const std::string& adUnitId) {
    // Overwrites without a check: a reward arriving after the hide turns Closed into Rewarded, and
    // counts if the coroutine is still in its settling wait.
    _rewardStatus = RewardStatus::Rewarded;
    ReportAd(AdAction::RewardReceived, adUnitId);
}

bool AdManager::IsLoadedRewardBasedVideo() {
    return Services::Ads().IsRewardedAdReady(BuildSetting::ADID_REWARDVIDEO());
}

void AdManager::ShowRewardBasedVideo(RewardCallback callback) {
    AdManager* manager = Singleton();
    // Without a manager there is no object to host the coroutine. This case and a missing ad are
    // both reported as a failed show, and the callback runs before this function returns.
    if (manager == nullptr || !IsLoadedRewardBasedVideo()) {
        Services::Progression().AddAdEvent(AdAction::FailedShow, AdType::RewardedVideo,
                                           Services::Ads().SdkName(),
                                           BuildSetting::ADID_REWARDVIDEO());
        if (callback) callback(false);
        return;
    }
    manager->StartCoroutine(manager->Co_WaitRewardResponse(std::move(callback)));
}

Runtime::Routine AdManager::Co_WaitRewardResponse(RewardCallback callback) {
    if (hideLoading) hideLoading();
    if (muteSound) muteSound();
    // Cleared before the show call: a notice raised inside ShowRewardedAd on the main thread is
    // handled at once, and clearing afterwards would erase its outcome and leave the loop waiting.
    _rewardStatus = RewardStatus::None;
    Services::Ads().ShowRewardedAd(BuildSetting::ADID_REWARDVIDEO());
    while (_rewardStatus == RewardStatus::None) co_await Runtime::NextFrame();
    // The status is read only after this wait, so the log line and the callback see the settled
    // outcome.
    co_await Runtime::WaitForSeconds(SETTLE_SECONDS);
    Runtime::Log::Info("ShowRewardBasedVideo " + std::string(ToString(_rewardStatus)));
    if (playBgm) playBgm();
    if (callback) callback(_rewardStatus == RewardStatus::Rewarded);
}

void AdManager::OnApplicationPause(bool paused) {
    IProgressionAnalytics& progression = Services::Progression();
    if (paused) {
        progression.PauseTimer(BuildSetting::ADID_REWARDVIDEO());
    } else {
        progression.ResumeTimer(BuildSetting::ADID_REWARDVIDEO());
    }
}

void AdManager::OnDestroy() {
    // The comparison keeps the end of another AdManager object, such as a clone, from clearing the
    // pointer to the registered one.
    if (Singleton() == this) Singleton() = nullptr;
}

}  // namespace Velmora::Core
