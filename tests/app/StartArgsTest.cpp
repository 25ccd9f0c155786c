// The arguments that choose the first scene: the game by default, the showcase, and the
// board alone with its map and picture types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game/GameStart.h"

namespace Mosslight::App {
namespace {

TEST(StartArgs, APlainStartOpensTheGameAndTheBoardAloneNeedsItsOption) {
    StartChoice choice;
    std::string error;
    // The list holds only the options, with no program name in front, so an empty one is a plain
    // start.
    ASSERT_TRUE(ParseStartArgs({}, choice, error));
    EXPECT_EQ(choice.scene, StartChoice::Scene::Game);
    EXPECT_TRUE(choice.boardMap.empty());
    // Parsed into the same choice, so the showcase has to replace the Game scene the first call
    // left there.
    ASSERT_TRUE(ParseStartArgs({"--showcase"}, choice, error));
    EXPECT_EQ(choice.scene, StartChoice::Scene::Showcase);
}

TEST(StartArgs, TheBoardOptionTakesAMapAndPictureTypes) {
    StartChoice choice;
    std::string error;
    ASSERT_TRUE(ParseStartArgs({"--board", "maps/a.txt", "--types", "6"}, choice, error));
    EXPECT_EQ(choice.scene, StartChoice::Scene::Board);
    EXPECT_EQ(choice.boardMap, "maps/a.txt");
    EXPECT_EQ(choice.boardTypes, 6);
    // Two cases end before an option's value; 0 and 43 lie just outside the 1 to 42 picture types
    // the shipped levels keep to. The first element spells out its type because the bare braces
    // after it give the loop nothing to deduce from.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--board"},
                                                {"--board", "m", "--types"},
                                                {"--board", "m", "--types", "0"},
                                                {"--board", "m", "--types", "43"},
                                                {"--board", "m", "--types", "six"}}) {
        StartChoice refused;
        // Emptied for each case, or the message from an earlier refusal would satisfy the check
        // below.
        error.clear();
        // The last argument differs in every case, so it tells which one failed.
        EXPECT_FALSE(ParseStartArgs(bad, refused, error)) << bad.back();
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace Mosslight::App
