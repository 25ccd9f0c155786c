// The numbers of a stage that the game manager works out: which level record a stage plays
// once the player has gone past the last level, and how many stars a win earns from the
// time left on the star timer.
#pragma once

namespace Mosslight::InGame {

// The level id stage `stage` (counted from 1) plays with `levelCount` levels in the table.
// Up to the last level a stage plays its own level; past it, the second half of the table
// repeats (with 100 levels: stage 101 plays 51, stage 150 plays 50, stage 151 plays 51).
// 0 when the table holds no level.
[[nodiscard]] int LevelIdForStage(int stage, int levelCount);

// Stars of a win with `remaining` seconds left: 3 at or above `star3Time`, 2 at or above
// `star2Time`, else 1.
[[nodiscard]] int StarsForWin(float remaining, float star3Time, float star2Time);

}  // namespace Mosslight::InGame
