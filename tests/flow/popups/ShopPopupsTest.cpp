// The popups that deal in coins and items, shown and pressed as a player would: the item
// shop's prices and packs, the coin shop, the star gift with its two-second guard, and the
// item notice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupFixture.h"

using namespace PopupTests;
using Velmora::UI::PopupManager;

namespace {

using Lines = std::vector<std::string>;

// Shows each shop, gift and notice popup with known numbers and recording callbacks, then checks
// its labels and which callback each button ran. The Param holders are filled before ShowPopup,
// because the labels are read as soon as it returns. The callbacks just record and close nothing,
// so one popup can take several presses in a row. The last test calls PressMainButton in place of
// a tap and checks that it obeys the same hiding and guards.
class ShopPopupsTest : public PopupFixture {};

TEST_F(ShopPopupsTest, TheItemShopShowsPacksAndGroupedPrices) {
    // All six numbers differ, so a label wired to the wrong field fails. They also cover the
    // grouping: 999 has no comma, 1500 has one and 1234567 has two.
    PopupItemBuy::Param::hintCost = 1500;
    PopupItemBuy::Param::shuffleCost = 999;
    PopupItemBuy::Param::undoCost = 1234567;
    PopupItemBuy::Param::hintCount = 3;
    PopupItemBuy::Param::shuffleCount = 1000;
    PopupItemBuy::Param::undoCount = 5;
    PopupItemBuy* shop = PopupManager::ShowPopup<PopupItemBuy>();
    EXPECT_EQ(LabelText(shop, "HintCost"), "1,500");
    EXPECT_EQ(LabelText(shop, "ShuffleCost"), "999");
    EXPECT_EQ(LabelText(shop, "UndoCost"), "1,234,567");
    EXPECT_EQ(LabelText(shop, "HintCount"), "x3");
    EXPECT_EQ(LabelText(shop, "ShuffleCount"), "x1,000");
    EXPECT_EQ(LabelText(shop, "UndoCount"), "x5");
}

TEST_F(ShopPopupsTest, EachShopButtonRunsItsOwnActionOnce) {
    Lines done;
    PopupItemBuy::Param::onBuyHint = [&done] { done.push_back("hint"); };
    PopupItemBuy::Param::onBuyShuffle = [&done] { done.push_back("shuffle"); };
    PopupItemBuy::Param::onBuyUndo = [&done] { done.push_back("undo"); };
    PopupItemBuy::Param::onClose = [&done] { done.push_back("close"); };
    PopupItemBuy* shop = PopupManager::ShowPopup<PopupItemBuy>();
    Press(shop, "BuyHint");
    Press(shop, "BuyShuffle");
    Press(shop, "BuyUndo");
    Press(shop, "Close");
    // The list checks order and count together: a button that ran twice, or ran another's action,
    // would change it.
    EXPECT_EQ(done, (Lines{"hint", "shuffle", "undo", "close"}));
    // One click sound for each of the four accepted presses.
    EXPECT_EQ(clickSounds, 4);
}

TEST_F(ShopPopupsTest, TheCoinShopOffersItsCoinsForAnAd) {
    PopupCoinBuy::Param::rewardCoin = 1500;
    Lines done;
    PopupCoinBuy::Param::onAds = [&done] { done.push_back("ads"); };
    PopupCoinBuy::Param::onClose = [&done] { done.push_back("close"); };
    PopupCoinBuy* shop = PopupManager::ShowPopup<PopupCoinBuy>();
    EXPECT_EQ(LabelText(shop, "Count"), "1,500");
    Press(shop, "Buy");
    Press(shop, "Close");
    EXPECT_EQ(done, (Lines{"ads", "close"}));
    // The coin effect starts from the Buy button; x and y are compared, and depth is left out.
    const Velmora::Runtime::Vector3 at = shop->coinFxPosition();
    const Velmora::Runtime::Vector3 buy =
        Find(shop->GetGameObject(), "Buy")->Transform().Position();
    EXPECT_FLOAT_EQ(at.x, buy.x);
    EXPECT_FLOAT_EQ(at.y, buy.y);
}

// Follows the guard through both of its phases: refused on opening, accepted after two seconds,
// refused again right after that press, and accepted after two more.
TEST_F(ShopPopupsTest, TheGiftTakesNoPressInItsFirstTwoSecondsNorTwoSecondsAfterOne) {
    PopupReward::Param::rewardCoin = 3000;
    PopupReward::Param::rewardHint = 1;
    PopupReward::Param::rewardShuffle = 2;
    int rewards = 0;
    int skips = 0;
    PopupReward::Param::onReward = [&rewards] { ++rewards; };
    PopupReward::Param::onSkip = [&skips] { ++skips; };
    PopupReward* gift = PopupManager::ShowPopup<PopupReward>();
    EXPECT_EQ(LabelText(gift, "CoinCount"), "x3,000");
    EXPECT_EQ(LabelText(gift, "HintCount"), "x1");
    EXPECT_EQ(LabelText(gift, "ShuffleCount"), "x2");

    Press(gift, "Reward");
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(clickSounds, 0) << "a refused press is silent";
    Seconds(2.0f);
    Press(gift, "Reward");
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(clickSounds, 1);
    Press(gift, "Reward");
    // Skip is refused as well, although it was not pressed before: both buttons share one guard,
    // so taking the reward also holds back the skip.
    Press(gift, "Skip");
    EXPECT_EQ(rewards, 1) << "a double tap never asks for the ad twice";
    EXPECT_EQ(skips, 0);
    Seconds(2.0f);
    Press(gift, "Skip");
    EXPECT_EQ(skips, 1);
}

TEST_F(ShopPopupsTest, TheItemNoticeShowsThePictureOfItsKindAndTheCount) {
    using Type = PopupItemConfirm::ItemType;
    // One popup is shown again for each kind, so each round also proves that the picture of the
    // round before has gone.
    for (const Type type : {Type::Hint, Type::Shuffle, Type::Coin}) {
        PopupItemConfirm::Param::itemType = type;
        PopupItemConfirm::Param::count = 3;
        PopupItemConfirm* notice = PopupManager::ShowPopup<PopupItemConfirm>();
        EXPECT_EQ(LabelText(notice, "Count"), "x3");
        EXPECT_EQ(Shown(notice, "Hint"), type == Type::Hint);
        EXPECT_EQ(Shown(notice, "Shuffle"), type == Type::Shuffle);
        EXPECT_EQ(Shown(notice, "Coin"), type == Type::Coin);
        // Hidden before the next round, so that each kind goes through a fresh ShowPopup with the
        // new Param values.
        PopupManager::HidePopup();
    }
    int closes = 0;
    PopupItemConfirm::Param::onClose = [&closes] { ++closes; };
    Press(PopupManager::ShowPopup<PopupItemConfirm>(), "Close");
    EXPECT_EQ(closes, 1);
}

}  // namespace

namespace {

// Enter presses each popup's way on, as a tap on that button would (with its guards).
TEST_F(ShopPopupsTest, EnterPressesEachPopupsMainButton) {
    std::vector<std::string> done;
    PopupMission::Param::onClose = [&done] { done.push_back("mission"); };
    PopupPause::Param::onContinue = [&done] { done.push_back("pause"); };
    // getUndoCount is left null by the fixture, and in that state the main button leads to buying
    // an undo, not to onUseUndo.
    PopupNoMatch::Param::onBuyUndo = [&done] { done.push_back("no-match"); };
    PopupFail::Param::onRetry = [&done] { done.push_back("fail"); };
    PopupItemBuy::Param::onClose = [&done] { done.push_back("item shop"); };
    PopupCoinBuy::Param::onClose = [&done] { done.push_back("coin shop"); };
    PopupItemConfirm::Param::onClose = [&done] { done.push_back("notice"); };
    // A braced list is evaluated from left to right, so the popups open in this order and all stay
    // open, the notice last.
    Velmora::UI::Popup* shown[] = {
        PopupManager::ShowPopup<PopupMission>(),    PopupManager::ShowPopup<PopupPause>(),
        PopupManager::ShowPopup<PopupNoMatch>(),    PopupManager::ShowPopup<PopupFail>(),
        PopupManager::ShowPopup<PopupItemBuy>(),    PopupManager::ShowPopup<PopupCoinBuy>(),
        PopupManager::ShowPopup<PopupItemConfirm>()};
    for (Velmora::UI::Popup* popup : shown) {
        // Called on the popup itself and not through the top of the stack, so the ones underneath
        // answer too.
        EXPECT_TRUE(popup->PressMainButton()) << popup->Name();
    }
    EXPECT_EQ(done, (std::vector<std::string>{"mission", "pause", "no-match", "fail", "item shop",
                                              "coin shop", "notice"}));

    // The success popup's Play is hidden until its gauge has filled; the gift keeps its guard.
    int nexts = 0;
    PopupSuccess::Param::onNext = [&nexts] { ++nexts; };
    // Stars to add give the gauge something to fill, which is what keeps Play hidden at first.
    PopupSuccess::Param::rewardStarCount = 30;
    PopupSuccess* success = PopupManager::ShowPopup<PopupSuccess>();
    // False reports that nothing was pressed; onNext has not run, as the count of 1 further down
    // confirms.
    EXPECT_FALSE(success->PressMainButton());
    // Two and a half seconds are enough for the gauge to fill and Play to appear.
    Seconds(2.5f);
    EXPECT_TRUE(success->PressMainButton());
    EXPECT_EQ(nexts, 1);
    int rewards = 0;
    PopupReward::Param::onReward = [&rewards] { ++rewards; };
    PopupReward* gift = PopupManager::ShowPopup<PopupReward>();
    // The result is not checked here; what matters is that the reward count stays 0 while the
    // opening guard holds.
    gift->PressMainButton();
    EXPECT_EQ(rewards, 0);
    Seconds(2.0f);
    gift->PressMainButton();
    EXPECT_EQ(rewards, 1);
}

}  // namespace
