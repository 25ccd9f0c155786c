// Reports the player's progress: each stage's start and clear go to the progression-
// analytics service always, and as named events to the event-analytics service of the
// platform-services suite once that suite has passed its dependency check. Named events
// asked for before then are dropped, not kept for later.
//
// Stage numbers are 1-based. Main thread only, but for SetReady, which the suite's check
// may call from its own thread.
#pragma once

#include <string_view>

namespace Velmora::Core {

class Analytics {
public:
    enum class EVENT {
        stage_play = 0,
        stage_clear = 1,
        stage_play_total = 2,
        funnel_stage_clear_ = 3
    };
    enum class PARAM { stage_level = 0 };

    [[nodiscard]] static std::string_view Name(EVENT event);
    [[nodiscard]] static std::string_view Name(PARAM param);

    // The platform-services suite passed its dependency check.
    static void SetReady();
    [[nodiscard]] static bool IsReady();
    // Back to "not ready" (a clean restart between tests).
    static void ResetReady();

    // The stage about to be played.
    static void StageStart(int level);
    // The stage just won (the number its StageStart had).
    static void StageClear(int level);

    // Stage clears that also count in the clear funnel: 1 to 10, then every fifth (11, 16, ...).
    [[nodiscard]] static bool IsFunnelStage(int level);
};

}  // namespace Velmora::Core
