// Progression and ad events into the analytics log; timers on real time.
#include "services/local/LocalProgressionAnalytics.h"

#include <cmath>

#include "runtime/core/Time.h"

namespace Velmora::Core {

// Builds one JSON object per progression, ad or revenue call and writes it to _log at once under
// SERVICE, while the timers live apart in _timers and never touch the log. Both ad overloads share
// AdParameters. A timer moves between running and paused, and StopTimer removes it and hands back
// milliseconds. Initialize writes its event on the first call only; later calls return early.
void LocalProgressionAnalytics::Initialize() {
    if (_initialized) return;
    _initialized = true;
    _log.Write(SERVICE, "initialize", AnalyticsLog::Json::object());
}

void LocalProgressionAnalytics::AddProgressionEvent(ProgressionStatus status,
                                                    std::string_view progression) {
    AnalyticsLog::Json parameters = AnalyticsLog::Json::object();
    parameters["status"] = std::string(ToString(status));
    parameters["progression"] = std::string(progression);
    _log.Write(SERVICE, "progression", std::move(parameters));
}

// The views are copied into strings, so the object does not lean on the caller's buffers.
AnalyticsLog::Json LocalProgressionAnalytics::AdParameters(AdAction action, AdType type,
                                                           std::string_view sdkName,
                                                           std::string_view placement) const {
    AnalyticsLog::Json parameters = AnalyticsLog::Json::object();
    parameters["action"] = std::string(ToString(action));
    parameters["ad_type"] = std::string(ToString(type));
    parameters["sdk"] = std::string(sdkName);
    parameters["placement"] = std::string(placement);
    return parameters;
}

void LocalProgressionAnalytics::AddAdEvent(AdAction action, AdType type, std::string_view sdkName,
                                           std::string_view placement) {
    _log.Write(SERVICE, "ad", AdParameters(action, type, sdkName, placement));
}

// Writes the same "ad" event as the shorter overload plus one field, so the two differ in the log
// only by "duration".
void LocalProgressionAnalytics::AddAdEvent(AdAction action, AdType type, std::string_view sdkName,
                                           std::string_view placement, std::int64_t duration) {
    AnalyticsLog::Json parameters = AdParameters(action, type, sdkName, placement);
    parameters["duration"] = duration;
    _log.Write(SERVICE, "ad", std::move(parameters));
}

void LocalProgressionAnalytics::StartTimer(std::string_view key) {
    // Starting a key that already has a timer replaces it, and the time it had counted is dropped.
    _timers.insert_or_assign(std::string(key),
                             Timer{0.0, Runtime::Time::RealtimeSinceStartup(), true});
}

void LocalProgressionAnalytics::PauseTimer(std::string_view key) {
    const auto found = _timers.find(key);
    if (found == _timers.end() || !found->second.running) return;
    Timer& timer = found->second;
    // Adds only the stretch since the last start or resume: started at 10.0 and paused at 12.5
    // counts 2.5, then resumed at 20.0 and paused at 21.0 makes 3.5.
    timer.counted += Runtime::Time::RealtimeSinceStartup() - timer.runningSince;
    timer.running = false;
}

void LocalProgressionAnalytics::ResumeTimer(std::string_view key) {
    const auto found = _timers.find(key);
    // A running timer is left alone, because moving runningSince forward would lose the open
    // stretch.
    if (found == _timers.end() || found->second.running) return;
    found->second.runningSince = Runtime::Time::RealtimeSinceStartup();
    found->second.running = true;
}

std::int64_t LocalProgressionAnalytics::StopTimer(std::string_view key) {
    const auto found = _timers.find(key);
    if (found == _timers.end()) return 0;
    // Folds an open stretch into counted and does nothing if already paused. It erases nothing, so
    // found stays valid.
    PauseTimer(key);
    const double seconds = found->second.counted;
    _timers.erase(found);
    // Rounds to the nearest millisecond: 1.2346 s gives 1235, where a plain cast would give 1234.
    return static_cast<std::int64_t>(std::llround(seconds * 1000.0));
}

void LocalProgressionAnalytics::AddImpressionRevenue(std::string_view sdkName, const AdInfo& info) {
    AnalyticsLog::Json parameters = AnalyticsLog::Json::object();
    parameters["sdk"] = std::string(sdkName);
    parameters["ad_unit_id"] = info.adUnitId;
    parameters["network"] = info.networkName;
    parameters["placement"] = info.placement;
    parameters["revenue"] = info.revenue;
    _log.Write(SERVICE, "impression", std::move(parameters));
}

}  // namespace Velmora::Core
