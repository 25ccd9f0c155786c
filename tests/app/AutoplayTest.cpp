// The game started as a player starts it, playing itself: from a fresh data folder,
// `mosslight --autoplay 2 --screenshot FILE` wins two stages through the real screens,
// leaves a profile that says so with the coins paid, saves the picture it ended on and
// exits 0. Also the arguments that start it.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/game/GameStart.h"
#include "profile/User.h"
#include "profile/UserData.h"
#include "runtime/io/Files.h"
#include "support/TempDataDir.h"

namespace Mosslight::App {
namespace {

TEST(Autoplay, TwoStagesFromAFreshProfileAreWonAndKept) {
    const Testing::TempDataDir data;
    const std::string picture = data.Path() + "/end.png";
    const char* argv[] = {"mosslight", "--autoplay", "2", "--screenshot", picture.c_str()};
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunMosslight(5, argv, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("2 of 2 stages won"), std::string::npos) << out.str();
    EXPECT_TRUE(std::filesystem::exists(picture));

    std::string text;
    ASSERT_TRUE(Velmora::Runtime::Files::ReadAllText(Velmora::Core::UserData::Path(), text));
    std::string why;
    const auto disk = Velmora::Core::UserData::Decode(text, why);
    ASSERT_TRUE(disk.has_value()) << why;
    EXPECT_EQ(disk->stage, 2);
    EXPECT_GT(disk->coin, Velmora::Core::UserData::CreateDefault().coin);
    EXPECT_GE(disk->star, 2);
    Velmora::Core::User::Unload();
}

TEST(Autoplay, TheArgumentWantsAStageCount) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--autoplay"}, {"--autoplay", "0"}, {"--autoplay", "two"}}) {
        StartChoice choice;
        std::string error;
        EXPECT_FALSE(ParseStartArgs(args, choice, error)) << args.back();
        EXPECT_NE(error.find("--autoplay"), std::string::npos);
    }
    StartChoice choice;
    std::string error;
    ASSERT_TRUE(ParseStartArgs({"--autoplay", "3"}, choice, error)) << error;
    EXPECT_EQ(choice.autoplay, 3);
    EXPECT_EQ(choice.scene, StartChoice::Scene::Game);
}

}  // namespace
}  // namespace Mosslight::App
