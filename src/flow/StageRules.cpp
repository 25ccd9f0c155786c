// Stage numbers; see StageRules.h.
#include "flow/StageRules.h"

namespace Mosslight::InGame {

int LevelIdForStage(int stage, int levelCount) {
    if (levelCount <= 0) return 0;
    if (stage <= levelCount) return stage;
    const int half = levelCount / 2;
    // A one-level table has no second half to cycle: it replays its only level.
    if (half <= 0) return levelCount;
    return half + (stage - levelCount) % half;
}

int StarsForWin(float remaining, float star3Time, float star2Time) {
    if (remaining >= star3Time) return 3;
    if (remaining >= star2Time) return 2;
    return 1;
}

}  // namespace Mosslight::InGame
