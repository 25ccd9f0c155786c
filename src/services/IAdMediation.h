// The ad mediation service the rewarded ads come through, as the ad manager uses it:
// start-up with a key, privacy flags, a debug screen, and one rewarded ad per unit id that
// is loaded, shown and reported on through notices.
//
// Notices may be raised on any thread; listeners pass them to the main thread before they
// touch game state. Listeners are added on the main thread before the service is started.
#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Signal.h"

namespace Velmora::Core {

// What the service tells about one ad.
struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string placement;
    double revenue = 0.0;  // of this impression, in the service's currency

    // The service's text form of the information, as the revenue log line shows it; the
    // unit id is left out of it.
    [[nodiscard]] std::string ToText() const;
};

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    // The lower-case name of the service, sent with every ad event.
    [[nodiscard]] virtual std::string_view SdkName() const = 0;

    virtual void SetSdkKey(std::string key) = 0;
    // Starts the service; OnSdkInitialized follows when it is ready.
    virtual void InitializeSdk() = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;

    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetIsAgeRestrictedUser(bool ageRestricted) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void ShowMediationDebugger() = 0;

    // Requests one rewarded ad for the unit; OnRewardedAdLoaded or ...LoadFailed follows.
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    [[nodiscard]] virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    // Shows the loaded ad: Displayed (or DisplayFailed), perhaps Clicked and
    // ReceivedReward, and Hidden when the player closes it.
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    Runtime::Signal<> OnSdkInitialized;
    Runtime::Signal<std::string, AdInfo> OnRewardedAdLoaded;
    Runtime::Signal<std::string, AdError> OnRewardedAdLoadFailed;
    Runtime::Signal<std::string, AdInfo> OnRewardedAdDisplayed;
    Runtime::Signal<std::string, AdError, AdInfo> OnRewardedAdDisplayFailed;
    Runtime::Signal<std::string, AdInfo> OnRewardedAdClicked;
    Runtime::Signal<std::string, AdInfo> OnRewardedAdHidden;
    Runtime::Signal<std::string, AdReward, AdInfo> OnRewardedAdReceivedReward;
    Runtime::Signal<std::string, AdInfo> OnRewardedAdRevenuePaid;
};

}  // namespace Velmora::Core
