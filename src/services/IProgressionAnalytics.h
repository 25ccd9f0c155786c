// The progression-analytics service: stage progress, the life of every rewarded ad, the
// timers that measure how long an ad was on screen, and impression-level ad revenue.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "services/IAdMediation.h"

namespace Velmora::Core {

enum class ProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

enum class AdAction {
    Undefined = 0,
    Clicked = 1,
    Show = 2,
    FailedShow = 3,
    RewardReceived = 4,
    Request = 5,
    Loaded = 6
};

enum class AdType {
    Undefined = 0,
    Video = 1,
    RewardedVideo = 2,
    Playable = 3,
    Interstitial = 4,
    OfferWall = 5,
    Banner = 6
};

[[nodiscard]] std::string_view ToString(ProgressionStatus status);
[[nodiscard]] std::string_view ToString(AdAction action);
[[nodiscard]] std::string_view ToString(AdType type);

class IProgressionAnalytics {
public:
    virtual ~IProgressionAnalytics() = default;

    virtual void Initialize() = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;

    virtual void AddProgressionEvent(ProgressionStatus status, std::string_view progression) = 0;
    virtual void AddAdEvent(AdAction action, AdType type, std::string_view sdkName,
                            std::string_view placement) = 0;
    // The same, with how long the ad was shown, in the timer's unit (milliseconds).
    virtual void AddAdEvent(AdAction action, AdType type, std::string_view sdkName,
                            std::string_view placement, std::int64_t duration) = 0;

    // Timers by key; paused time does not count. StopTimer answers the time measured and
    // forgets the timer (0 for a key that has none).
    virtual void StartTimer(std::string_view key) = 0;
    virtual void PauseTimer(std::string_view key) = 0;
    virtual void ResumeTimer(std::string_view key) = 0;
    virtual std::int64_t StopTimer(std::string_view key) = 0;

    // One impression's revenue as the ad mediation service reported it.
    virtual void AddImpressionRevenue(std::string_view sdkName, const AdInfo& info) = 0;
};

}  // namespace Velmora::Core
