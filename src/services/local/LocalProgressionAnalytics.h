// The progression-analytics service of this build: events go to the analytics log file,
// timers run on the runtime's real time.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "services/IProgressionAnalytics.h"
#include "services/local/AnalyticsLog.h"

namespace Velmora::Core {

// Holds one log and one set of keyed timers behind the IProgressionAnalytics interface. Events go
// straight to the log, and timers keep their state here between calls until they are stopped.
class LocalProgressionAnalytics final : public IProgressionAnalytics {
public:
    static constexpr const char* SERVICE = "progression";

    void Initialize() override;
    [[nodiscard]] bool IsInitialized() const override { return _initialized; }

    void AddProgressionEvent(ProgressionStatus status, std::string_view progression) override;
    void AddAdEvent(AdAction action, AdType type, std::string_view sdkName,
                    std::string_view placement) override;
    void AddAdEvent(AdAction action, AdType type, std::string_view sdkName,
                    std::string_view placement, std::int64_t duration) override;

    void StartTimer(std::string_view key) override;
    void PauseTimer(std::string_view key) override;
    void ResumeTimer(std::string_view key) override;
    std::int64_t StopTimer(std::string_view key) override;

    void AddImpressionRevenue(std::string_view sdkName, const AdInfo& info) override;

    // The reference points at a member, so it must not outlive this object.
    [[nodiscard]] AnalyticsLog& Log() { return _log; }

private:
    struct Timer {
        double counted = 0.0;  // seconds before the last pause
        // Real time of the last start or resume; it is out of date while running is false, so read
        // it only when running is true.
        double runningSince = 0.0;
        bool running = false;
    };

    AnalyticsLog::Json AdParameters(AdAction action, AdType type, std::string_view sdkName,
                                    std::string_view placement) const;

    AnalyticsLog _log;
    // The transparent comparator lets find take a string_view without building a string for each
    // lookup.
    std::map<std::string, Timer, std::less<>> _timers;
    // Set by the first Initialize and not cleared afterwards.
    bool _initialized = false;
};

}  // namespace Velmora::Core
