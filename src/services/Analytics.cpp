// Stage progress to the progression and event analytics services.
#include "services/Analytics.h"

#include <atomic>
#include <string>
#include <vector>

#include "services/Services.h"

namespace Velmora::Core {
namespace {

// Sends stage starts and clears to the progression service first, without condition, and then to
// the event service if this flag is set. The flag is atomic because App raises it on the suite's
// thread while stage calls read it on the main thread.
std::atomic<bool> g_isReady{false};

std::string ProgressionName(int level) {
    return "level_" + std::to_string(level);
}

}  // namespace

std::string_view Analytics::Name(EVENT event) {
    switch (event) {
        case EVENT::stage_play:
            return "stage_play";
        case EVENT::stage_clear:
            return "stage_clear";
        case EVENT::stage_play_total:
            return "stage_play_total";
        case EVENT::funnel_stage_clear_:
            return "funnel_stage_clear_";
    }
    // Reached only by a value outside the enumerators; the result is then an empty name.
    return {};
}

std::string_view Analytics::Name(PARAM param) {
    switch (param) {
        case PARAM::stage_level:
            return "stage_level";
    }
    return {};
}

void Analytics::SetReady() {
    g_isReady.store(true);
}
bool Analytics::IsReady() {
    return g_isReady.load();
}
void Analytics::ResetReady() {
    g_isReady.store(false);
}

bool Analytics::IsFunnelStage(int level) {
    // Subtracting one moves the hits to 11, 16 and 21: 16 gives 15 % 5 == 0, while 15 gives 14 % 5
    // == 4. The first test also accepts zero and negative numbers.
    return level <= 10 || (level - 1) % 5 == 0;
}

void Analytics::StageStart(int level) {
    Services::Progression().AddProgressionEvent(ProgressionStatus::Start, ProgressionName(level));
    if (!IsReady()) return;
    IPlatformServices& events = Services::Platform();
    events.LogEvent(Name(EVENT::stage_play),
                    {EventParameter{std::string(Name(PARAM::stage_level)), std::to_string(level)}});
    events.LogEvent(Name(EVENT::stage_play_total), {});
}

void Analytics::StageClear(int level) {
    Services::Progression().AddProgressionEvent(ProgressionStatus::Complete,
                                                ProgressionName(level));
    if (!IsReady()) return;
    IPlatformServices& events = Services::Platform();
    // The cast picks the integer form of the parameter value; stage_play sends the same number as
    // text.
    events.LogEvent(Name(EVENT::stage_clear), {EventParameter{std::string(Name(PARAM::stage_level)),
                                                              static_cast<std::int64_t>(level)}});
    if (IsFunnelStage(level)) {
        // The level is part of the event name, not a parameter: clearing stage 16 logs
        // "funnel_stage_clear_16" in addition to stage_clear.
        events.LogEvent(std::string(Name(EVENT::funnel_stage_clear_)) + std::to_string(level), {});
    }
}

}  // namespace Velmora::Core
