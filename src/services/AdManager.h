// Rewarded video ads: the player may watch one for coins in the shop or to open the star
// gift. The manager starts the ad mediation service, keeps one rewarded ad loaded
// (retrying with a growing delay), shows it on request, waits until the service says how
// the ad ended, and tells the caller whether the reward was earned. Every step of an ad's
// life is reported to the progression-analytics service as an ad event.
//
// The service's notices may come from another thread; they are passed to the main thread
// before they touch the manager. Everything else runs on the main thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "runtime/core/Behaviour.h"
#include "services/IAdMediation.h"
#include "services/IProgressionAnalytics.h"

namespace Velmora::Core {

class AdManager final : public Runtime::Cloneable<AdManager, Runtime::Behaviour> {
public:
    enum class RewardStatus { None = 0, Rewarded = 1, Closed = 2 };

    static constexpr const char* OBJECT_NAME = "AdManager";
    // Settings-store key: the ad service's debug screen was opened once (development builds).
    static constexpr const char* IS_FIRST_KEY = "isFirst";
    static constexpr int MAX_BACKOFF_EXPONENT = 6;
    // How long the outcome of a shown ad is left to settle (a late reward still counts).
    static constexpr float SETTLE_SECONDS = 1.0f;

    using RewardCallback = std::function<void(bool rewarded)>;

    // Creates the manager (once) and starts the ad service with the build's key.
    static void Init();
    // The one manager, or null before Init.
    [[nodiscard]] static AdManager* singleton();
    // A rewarded ad is loaded for the build's unit id.
    [[nodiscard]] static bool IsLoadedRewardBasedVideo();
    // Shows the loaded ad and later calls `callback(true)` when the reward was earned,
    // `callback(false)` otherwise; with no ad ready, `callback(false)` at once.
    static void ShowRewardBasedVideo(RewardCallback callback);

    // Seconds before the next load after `attempt` failed loads in a row: 2, 4, ... 64.
    [[nodiscard]] static float RetryDelaySeconds(int attempt);
    [[nodiscard]] static std::string_view ToString(RewardStatus status);

    // Hooks a host may set around showing an ad; nothing in the game sets them.
    static inline std::function<void()> hideLoading;
    static inline std::function<void()> muteSound;
    static inline std::function<void()> playBgm;

    int retryAttempt = 0;
    RewardStatus _rewardStatus = RewardStatus::None;

protected:
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void Subscribe();
    void OnSdkInitialized();
    void InitializeRewardedAds();
    void LoadRewardedAd();
    void ReportAd(AdAction action, const std::string& adUnitId);

    void OnLoaded(const std::string& adUnitId);
    void OnLoadFailed();
    void OnDisplayed();
    void OnDisplayFailed(const std::string& adUnitId);
    void OnClicked(const std::string& adUnitId);
    void OnHidden(const std::string& adUnitId);
    void OnRewardReceived(const std::string& adUnitId);

    Runtime::Routine Co_WaitRewardResponse(RewardCallback callback);

    bool _subscribed = false;
};

}  // namespace Velmora::Core
