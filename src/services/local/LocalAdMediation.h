// The ad mediation service of this build: no network, but it behaves like one from the
// game's side. It starts on the next frame, fills a rewarded ad LOAD_SECONDS of game time
// after it is asked, and shows the ad as a real full-screen overlay (LocalAdOverlay) with
// a countdown; the reward is granted only when the countdown has run out before close.
//
// It can be told to fail loads or displays, or to report the reward after the close
// instead of before it, so every path of the ad flow can be seen. Developers switch these
// on with MOSSLIGHT_FAKE_ADS, a comma list of "fail-load", "fail-show", "reward-after-close".
//
// Main thread only; its notices are raised on the main thread.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "runtime/core/Object.h"
#include "services/IAdMediation.h"

namespace Velmora::Core {

class LocalAdHost;
class LocalAdOverlay;

class LocalAdMediation final : public IAdMediation {
public:
    static constexpr std::string_view NAME = "localads";
    static constexpr const char* ENV = "MOSSLIGHT_FAKE_ADS";
    static constexpr float LOAD_SECONDS = 0.5f;
    static constexpr float AD_SECONDS = 5.0f;
    static constexpr const char* NETWORK = "Local";
    static constexpr const char* PLACEMENT = "rewarded";
    static constexpr double REVENUE = 0.001;

    LocalAdMediation();
    // Closes an ad on screen and cancels what is pending.
    ~LocalAdMediation() override;
    LocalAdMediation(const LocalAdMediation&) = delete;
    LocalAdMediation& operator=(const LocalAdMediation&) = delete;

    void SetFailLoads(bool fail) { _failLoads = fail; }
    void SetFailDisplays(bool fail) { _failDisplays = fail; }
    void SetRewardAfterClose(bool after) { _rewardAfterClose = after; }
    void SetAdSeconds(float seconds) { _adSeconds = seconds; }
    // Reads the developer switch (MOSSLIGHT_FAKE_ADS) text.
    void ApplySwitch(std::string_view switches);

    [[nodiscard]] std::string_view SdkName() const override { return NAME; }
    void SetSdkKey(std::string key) override { _sdkKey = std::move(key); }
    void InitializeSdk() override;
    [[nodiscard]] bool IsInitialized() const override { return _initialized; }
    void SetHasUserConsent(bool consent) override { _consent = consent; }
    void SetIsAgeRestrictedUser(bool ageRestricted) override { _ageRestricted = ageRestricted; }
    void SetDoNotSell(bool doNotSell) override { _doNotSell = doNotSell; }
    void ShowMediationDebugger() override;

    void LoadRewardedAd(const std::string& adUnitId) override;
    [[nodiscard]] bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId) override;

    // The ad on screen, or null.
    [[nodiscard]] LocalAdOverlay* Overlay() const;
    [[nodiscard]] int DebuggerShows() const { return _debuggerShows; }
    [[nodiscard]] bool HasSdkKey() const { return !_sdkKey.empty(); }
    [[nodiscard]] bool Consent() const { return _consent; }
    [[nodiscard]] bool AgeRestricted() const { return _ageRestricted; }
    [[nodiscard]] bool DoNotSell() const { return _doNotSell; }

private:
    LocalAdHost& Host();
    AdInfo Info(const std::string& adUnitId) const;
    void FailDisplayLater(const std::string& adUnitId, AdError error);

    std::string _sdkKey;
    bool _initialized = false;
    bool _initializing = false;
    bool _consent = false;
    bool _ageRestricted = true;
    bool _doNotSell = true;
    bool _failLoads = false;
    bool _failDisplays = false;
    bool _rewardAfterClose = false;
    float _adSeconds = AD_SECONDS;
    int _debuggerShows = 0;
    std::set<std::string> _ready;
    std::set<std::string> _loading;
    Runtime::Ref<LocalAdHost> _host;
    Runtime::Ref<LocalAdOverlay> _overlay;
    // Shared with notices still queued, which do nothing once the service is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Velmora::Core
