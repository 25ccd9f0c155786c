// The HUD and the coin counter as the player sees them: counts with two digits or a plus
// badge, the level and the tiles left grouped in thousands, the item buttons that use or
// buy, the one-second guard between presses, the star marks and gauge, the character's
// poses; the coin counter's first total and its count towards a new one.
#include <gtest/gtest.h>

#include "flow/CoinHud.h"
#include "flow/InGameUI.h"
#include "flow/ScreenLookup.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Random.h"
#include "runtime/core/World.h"
#include "runtime/widgets/Canvas.h"
#include "runtime/widgets/RectTransform.h"
#include "scenes/InGameHud.h"

namespace Mosslight::Testing {
namespace {

using Velmora::Runtime::GameObject;

// Builds the in-game HUD and the coin counter on fresh canvases and drives them with a virtual
// clock of 60 ticks to the second, so timed behaviour is tested by counting ticks. Each fixture
// points the static Param callbacks at its own members. A test changes a member, calls Refresh and
// reads the widgets back by path, so data runs from member through callback and Refresh to the
// label. The callbacks outlive a fixture and capture its address, which is why each destructor
// puts them back to null.
class HudTest : public ::testing::Test {
protected:
    HudTest() {
        // The fixed seed makes random draws repeat from run to run, so a failing case can be
        // reproduced.
        Velmora::Runtime::Random::InitState(5u);
        canvas = Velmora::Runtime::Canvas::Create("Hud")->GetGameObject();
        hud = Scenes::BuildHud(canvas);
        InGameUI::Param::getHintCount = [this] { return hints; };
        InGameUI::Param::getShuffleCount = [this] { return shuffles; };
        InGameUI::Param::getUndoCount = [this] { return undos; };
        InGameUI::Param::getRemaindCount = [this] { return remaining; };
        InGameUI::Param::isAvailableToUndo = [this] { return undoable; };
        InGameUI::Param::onUseHint = [this] { ++used; };
        InGameUI::Param::onBuyHint = [this] { ++bought; };
        // One tick passes before a test body starts, so the HUD has been through a frame by then.
        world.Tick();
    }
    // This body runs before the members are destroyed, so the callbacks are already null while the
    // world and the counters they read go away.
    ~HudTest() override {
        InGameUI::Param::getHintCount = nullptr;
        InGameUI::Param::getShuffleCount = nullptr;
        InGameUI::Param::getUndoCount = nullptr;
        InGameUI::Param::getRemaindCount = nullptr;
        InGameUI::Param::isAvailableToUndo = nullptr;
        InGameUI::Param::onUseHint = nullptr;
        InGameUI::Param::onBuyHint = nullptr;
    }

    // Goes straight to the HUD's handler, past input and hit testing, so a press works whatever
    // the button's place or visibility.
    void Press(InGameUI::BTN button) { hud->OnButtonEvent(static_cast<int>(button)); }

    // The clock must stay above the world: members are built in this order and destroyed in
    // reverse, and the world is constructed from the clock.
    Velmora::Runtime::VirtualClock clock{1.0 / 60.0};
    Velmora::Runtime::World world{clock};
    GameObject* canvas = nullptr;
    InGameUI* hud = nullptr;
    // Each start value hits one formatting case: 0 gives the plus badge, 7 is padded to "07", 123
    // keeps its three digits and 1234 is grouped as "1,234".
    int hints = 0, shuffles = 7, undos = 123, remaining = 1234;
    bool undoable = false;
    int used = 0, bought = 0;
};

TEST_F(HudTest, CountsShowTwoDigitsOrThePlusBadge) {
    InGameUI::Param::level = 1234;
    hud->Refresh();
    EXPECT_TRUE(Shown(canvas, "ItemHint/plus"));
    EXPECT_FALSE(Shown(canvas, "ItemHint/badge/count"));
    EXPECT_FALSE(Shown(canvas, "ItemShuffle/plus"));
    EXPECT_EQ(TextAt(canvas, "ItemShuffle/badge/count"), "07");
    EXPECT_EQ(TextAt(canvas, "ItemUndo/badge/count"), "123");
    // The mark follows isAvailableToUndo and not the count: 123 undos are in stock here, yet it
    // shows because undoable is false.
    EXPECT_TRUE(Shown(canvas, "ItemUndo/UndoFail"));
    EXPECT_EQ(TextAt(canvas, "Level"), "Lv.1,234");
    EXPECT_EQ(TextAt(canvas, "MBase/MCount"), "1,234");
    undoable = true;
    hints = 3;
    hud->Refresh();
    EXPECT_FALSE(Shown(canvas, "ItemUndo/UndoFail"));
    EXPECT_EQ(TextAt(canvas, "ItemHint/badge/count"), "03");
}

// The first press buys because hints is 0. The second comes with no tick between, so the guard
// refuses it although the count is now 2.
TEST_F(HudTest, AnItemButtonBuysWhileTheCountIsZeroAndPressesAreASecondApart) {
    hud->Refresh();
    Press(InGameUI::BTN::ItemHint);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(used, 0);
    hints = 2;
    hud->Refresh();
    Press(InGameUI::BTN::ItemHint);  // within the second: ignored
    EXPECT_EQ(used, 0);
    // 61 ticks are about 1.017 seconds, one tick past the guard, so the next press does not hang
    // on rounding at exactly one second.
    world.Tick(61);
    Press(InGameUI::BTN::ItemHint);
    EXPECT_EQ(used, 1);
    // Still 1, so the refused press was dropped, neither bought nor kept for later.
    EXPECT_EQ(bought, 1);
}

TEST_F(HudTest, StarMarksAndTheGaugeFollowTheTimer) {
    hud->UpdateStar(true, true, 1.0f);
    EXPECT_TRUE(Shown(canvas, "ingame_gauge_bg/Star3"));
    auto* gauge = Velmora::Runtime::RectTransform::Of(*FindPath(canvas, "ingame_gauge_bg/Gauge"));
    // The third argument is a fraction of the full width of 200: 1.0 gives 200, 0.5 gives 100 and
    // 0 gives 0, while the height stays 23.
    EXPECT_FLOAT_EQ(gauge->Size().x, 200.0f);
    hud->UpdateStar(false, true, 0.5f);
    EXPECT_FALSE(Shown(canvas, "ingame_gauge_bg/Star3"));
    EXPECT_TRUE(Shown(canvas, "ingame_gauge_bg/Star2"));
    EXPECT_FLOAT_EQ(gauge->Size().x, 100.0f);
    EXPECT_FLOAT_EQ(gauge->Size().y, 23.0f);
    hud->UpdateStar(false, false, 0.0f);
    EXPECT_FALSE(Shown(canvas, "ingame_gauge_bg/Star2"));
    EXPECT_FLOAT_EQ(gauge->Size().x, 0.0f);
}

TEST_F(HudTest, AFrownWithinTheSecondOfACheerReturnsToIdleASecondAfterIt) {
    hud->ShowAni(InGameUI::AnimationType::Idle);
    EXPECT_TRUE(Shown(canvas, "char_idle"));
    hud->ShowAni(InGameUI::AnimationType::Good);
    EXPECT_FALSE(Shown(canvas, "char_idle"));
    // Comparing the two with != demands exactly one of the two poses, without fixing which, since
    // either is right.
    EXPECT_TRUE(Shown(canvas, "char_good_a") != Shown(canvas, "char_good_b"));
    world.Tick(30);
    hud->ShowAni(InGameUI::AnimationType::Bad);
    EXPECT_FALSE(Shown(canvas, "char_good_a") || Shown(canvas, "char_good_b"));
    EXPECT_TRUE(Shown(canvas, "char_bad_a") != Shown(canvas, "char_bad_b"));
    // The count is now 30 + 45 = 75 ticks, 1.25 seconds from the cheer but 0.75 from the frown. A
    // return to idle still timed from the cheer would show char_idle here.
    world.Tick(45);  // a second after the cheer, half of one after the frown
    EXPECT_FALSE(Shown(canvas, "char_idle"));
    // 45 + 20 = 65 ticks after the frown, just over its second, so idle is due.
    world.Tick(20);
    EXPECT_TRUE(Shown(canvas, "char_idle"));
    EXPECT_FALSE(Shown(canvas, "char_bad_a") || Shown(canvas, "char_bad_b"));
}

class CoinHudTest : public ::testing::Test {
protected:
    CoinHudTest() {
        canvas = Velmora::Runtime::Canvas::Create("Coins")->GetGameObject();
        // The builder takes this pointer as its second argument; these tests make no use of it
        // afterwards.
        Velmora::Runtime::Transform* icon = nullptr;
        hud = Scenes::BuildCoinHud(canvas, icon);
        CoinHud::Param::getUserCoin = [this] { return coins; };
        world.Tick();
    }
    ~CoinHudTest() override { CoinHud::Param::getUserCoin = nullptr; }

    Velmora::Runtime::VirtualClock clock{1.0 / 60.0};
    Velmora::Runtime::World world{clock};
    GameObject* canvas = nullptr;
    CoinHud* hud = nullptr;
    int coins = 1500;
};

// The total appears in full on SetShow, while a later change is counted out over time with the
// signed difference beside it.
TEST_F(CoinHudTest, ShowsTheFirstTotalAtOnceAndCountsDownToANewOne) {
    EXPECT_FALSE(hud->Show());
    hud->SetShow(true);
    EXPECT_TRUE(hud->Show());
    EXPECT_EQ(TextAt(canvas, "Hud/Coin"), "1,500");
    EXPECT_FALSE(Shown(canvas, "Hud/Change"));
    coins = 1450;
    hud->Refresh();
    EXPECT_TRUE(Shown(canvas, "Hud/Change"));
    EXPECT_EQ(TextAt(canvas, "Hud/Change"), "-50");
    // A quarter of a second in, the count must be under way: neither the old total nor the new
    // one.
    world.Tick(15);
    const std::string midway = TextAt(canvas, "Hud/Coin");
    EXPECT_NE(midway, "1,500");
    EXPECT_NE(midway, "1,450");
    // 45 ticks in all, 0.75 seconds, by which time the count has landed and the difference is
    // hidden again.
    world.Tick(30);
    EXPECT_EQ(TextAt(canvas, "Hud/Coin"), "1,450");
    EXPECT_FALSE(Shown(canvas, "Hud/Change"));
    coins = 1550;
    hud->Refresh();
    // A rise carries an explicit plus sign: 1550 - 1450 = 100 reads "+100".
    EXPECT_EQ(TextAt(canvas, "Hud/Change"), "+100");
    world.Tick(45);
    EXPECT_EQ(TextAt(canvas, "Hud/Coin"), "1,550");
}

}  // namespace
}  // namespace Mosslight::Testing
