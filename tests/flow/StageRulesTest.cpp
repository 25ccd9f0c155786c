// Which level a stage plays, and the stars of a win.
#include <gtest/gtest.h>

#include "flow/StageRules.h"

namespace Mosslight::InGame {
namespace {

// Checks the stage-to-level mapping and the star count with tables of plain numbers.
struct StageCase {
    int stage;
    int levelCount;
    int level;
};

TEST(StageRulesTest, StagesPastTheTableRepeatItsSecondHalf) {
    // Past the table the expected level is half + stage % half, with half = levelCount / 2: stage
    // 101 of 100 gives 50 + 1 = 51, and 150 gives 50 + 0. One level always gives 1, and an empty
    // table 0.
    const StageCase cases[] = {
        {1, 100, 1},    {100, 100, 100}, {101, 100, 51}, {149, 100, 99}, {150, 100, 50},
        {151, 100, 51}, {7, 6, 4},       {8, 6, 5},      {9, 6, 3},      {3, 2, 1},
        {4, 2, 1},      {5, 1, 1},       {1, 0, 0},
    };
    for (const StageCase& c : cases) {
        EXPECT_EQ(LevelIdForStage(c.stage, c.levelCount), c.level)
            << "stage " << c.stage << " of " << c.levelCount;
    }
}

TEST(StageRulesTest, StarsCountTheTimeLeftWithTheMarksIncluded) {
    // A 100-second timer: marks at 70 and 30 seconds.
    EXPECT_EQ(StarsForWin(75.0f, 70.0f, 30.0f), 3);
    EXPECT_EQ(StarsForWin(70.0f, 70.0f, 30.0f), 3);
    EXPECT_EQ(StarsForWin(50.0f, 70.0f, 30.0f), 2);
    EXPECT_EQ(StarsForWin(30.0f, 70.0f, 30.0f), 2);
    EXPECT_EQ(StarsForWin(20.0f, 70.0f, 30.0f), 1);
    // Time already below zero still earns the one star of a win.
    EXPECT_EQ(StarsForWin(-0.5f, 70.0f, 30.0f), 1);
}

}  // namespace
}  // namespace Mosslight::InGame
