// The game playing itself from the title: each won stage counts once, the star gift on the
// way included, and the run ends after the stages asked for.
#include "flow/AutoPlayer.h"
#include "flow/GameFlowWorld.h"

#include "flow/popups/PopupReward.h"

namespace Mosslight::Testing {
namespace {

using Velmora::Core::User;
using Velmora::Statics::RemoteConfig;

class AutoPlayerTest : public GameFlowTest {};

TEST_F(AutoPlayerTest, CountsEachWonStageOnceTheGiftIncludedAndStopsAfterThem) {
    StartToTitle();
    // The first win reaches the gift mark: its gift popup lies over the success popup.
    const int mark = Tunable(RemoteConfig::SUCCESS_GIFT_STAR_MAX);
    ASSERT_GT(mark, 1);
    User::SetStar(mark - 1);
    User::Save();
    const int coinsBefore = User::Coin();

    InGame::AutoPlayer player(2);
    bool giftSeen = false;
    for (int frame = 0; frame < 60 * 300 && !player.Finished(); ++frame) {
        Frame([&](Velmora::Runtime::Input&) { player.Frame(); });
        if (Current<PopupReward>()) giftSeen = true;
    }
    ASSERT_TRUE(player.Finished()) << player.Report();
    EXPECT_TRUE(giftSeen);
    EXPECT_TRUE(player.Succeeded()) << player.Report();
    EXPECT_EQ(player.StagesWon(), 2) << player.Report();
    const Velmora::Core::UserData disk = OnDisk();
    EXPECT_EQ(disk.stage, 2);
    // Two stages' coins and one gift's coins, each paid once.
    EXPECT_EQ(disk.coin, coinsBefore + 2 * Tunable(RemoteConfig::SUCCESS_COIN) +
                             Tunable(RemoteConfig::GIFTREWARD_COIN));
}

}  // namespace
}  // namespace Mosslight::Testing
