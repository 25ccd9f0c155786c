// The whole game played through its screens as a player would, each case checking the
// profile the game wrote to disk: the first stage won and the next one opened with the
// coins paid, the no-match notice and its undo, a loss and its replay, the pause and the
// star timer, the item shop short of coins, the star gift paid through the ad, and the
// title's play button pressed twice or during the switch to the game.
#include "flow/GameFlowWorld.h"
#include "flow/ScreenLookup.h"

#include "engine/EngineTestSupport.h"

#include "data/Level.h"
#include "flow/popups/PopupCoinBuy.h"
#include "flow/popups/PopupFail.h"
#include "flow/popups/PopupItemBuy.h"
#include "flow/popups/PopupMission.h"
#include "flow/popups/PopupNoMatch.h"
#include "flow/popups/PopupPause.h"
#include "flow/popups/PopupReward.h"
#include "flow/popups/PopupSuccess.h"
#include "services/local/LocalAdOverlay.h"

#include <map>
#include <optional>

namespace Mosslight::Testing {
namespace {

using Velmora::Core::User;
using Velmora::Runtime::SceneManager;
using Velmora::Statics::RemoteConfig;

class GameFlow : public GameFlowTest {
protected:
    // Plays, from the title, the first stage whose level deals the most pictures, so that
    // a tray of nine can be filled without three alike; returns that stage.
    int StartToPlayManyPictures(int undos = 0) {
        StartToTitle();
        int best = 0;
        int stage = 1;
        for (const int id : Velmora::Statics::DataBase::GetIds<Velmora::Statics::Level>()) {
            const int types =
                Velmora::Statics::DataBase::Get<Velmora::Statics::Level>(id).type_count;
            if (types > best) {
                best = types;
                stage = id;
            }
        }
        EXPECT_GE(best, 5);
        User::SetStage(stage - 1);
        User::SetUndo(undos);
        User::Save();
        EXPECT_TRUE(TapButton(*Find<Title>(), Title::BTN::Play));
        EXPECT_TRUE(
            RunUntil([&] { return TapPopup<PopupMission>(PopupMission::BTN::Close); }, 600));
        EXPECT_TRUE(RunUntil([&] { return !Manager()->IsPause(); }, 60));
        return stage;
    }

    // Fills the tray with two tiles of each picture that is free to take, never three, until
    // the board gives up; true when the no-match notice opened.
    bool FillTrayWithoutMatch() {
        std::map<int, int> taken;
        for (int attempt = 0; attempt < 40; ++attempt) {
            if (Current<PopupNoMatch>()) return true;
            const Engine& engine = *Board()->GetEngine();
            std::optional<MapCell> pick;
            for (const MapCell& cell : engine.GetMap()) {
                if (!engine.IsClickable(cell.x, cell.y, cell.z)) continue;
                if (!engine.IsContaindType(cell.x, cell.y, cell.z)) continue;
                if (taken[engine.FilterType(cell.x, cell.y, cell.z)] >= 2) continue;
                pick = cell;
                break;
            }
            if (!pick) {
                Wait(0.5);
                continue;
            }
            ++taken[engine.FilterType(pick->x, pick->y, pick->z)];
            TapTile(pick->x, pick->y, pick->z);
            Wait(0.4);
        }
        return Current<PopupNoMatch>() != nullptr;
    }
};

TEST_F(GameFlow, TheFirstStageWonOpensTheSecondWithTheCoinsPaid) {
    StartToMission();
    EXPECT_EQ(PopupMission::Param::level, 1);
    EXPECT_EQ(PopupMission::Param::missionCount, Board()->BlockCount());
    ASSERT_TRUE(TapPopup<PopupMission>(PopupMission::BTN::Close));
    ASSERT_TRUE(WinByTaps());

    // A second report of the same win (the board may raise it again for one tap) changes
    // nothing: the stage is advanced, paid and reported once.
    InGameController::Param::onPlayEnd(true);
    Frames(2);
    EXPECT_EQ(User::Stage(), 1);
    EXPECT_EQ(Velmora::UI::PopupManager::GetPopupCount(), 1);
    // The stage is advanced and saved at once; the coins wait for the player to go on.
    EXPECT_EQ(OnDisk().stage, 1);
    EXPECT_EQ(OnDisk().coin, 0);
    const int stars = PopupSuccess::Param::starCount;
    EXPECT_GE(stars, 1);
    EXPECT_LE(stars, 3);
    ASSERT_TRUE(RunUntil([&] { return TapPopup<PopupSuccess>(PopupSuccess::BTN::Play); }, 300));
    ASSERT_TRUE(RunUntil([&] { return Current<PopupMission>() != nullptr; }, 300));
    EXPECT_EQ(PopupMission::Param::level, 2);
    EXPECT_EQ(Manager()->CurrentStage(), 2);

    const Velmora::Core::UserData disk = OnDisk();
    EXPECT_EQ(disk.stage, 1);
    EXPECT_EQ(disk.coin, Tunable(RemoteConfig::SUCCESS_COIN));
    EXPECT_EQ(disk.star, stars);
}

TEST_F(GameFlow, AFullTrayOpensTheNoMatchNoticeAndItsUndoPlaysOn) {
    const int stage = StartToPlayManyPictures(2);
    ASSERT_TRUE(FillTrayWithoutMatch());
    const int trayBefore = Board()->GetEngine()->deckCount();
    ASSERT_TRUE(TapPopup<PopupNoMatch>(PopupNoMatch::BTN::Undo));
    Wait(0.5);
    EXPECT_EQ(Velmora::UI::PopupManager::GetPopupCount(), 0);
    EXPECT_FALSE(Manager()->IsPause());
    EXPECT_EQ(Board()->GetEngine()->deckCount(), trayBefore - 1);
    EXPECT_EQ(User::Undo(), 1);
    // Play goes on: a tile taken now lands in the tray.
    ASSERT_TRUE(TapHintedTile());
    EXPECT_EQ(Velmora::UI::PopupManager::GetPopupCount(), 0);
    EXPECT_EQ(OnDisk().stage, stage - 1);
}

TEST_F(GameFlow, ALossOpensTheFailPopupAndReplayStartsTheStageAgain) {
    const int stage = StartToPlayManyPictures();
    ASSERT_TRUE(FillTrayWithoutMatch());
    ASSERT_TRUE(TapPopup<PopupNoMatch>(PopupNoMatch::BTN::Close));
    ASSERT_TRUE(RunUntil([&] { return Current<PopupFail>() != nullptr; }, 60));
    const GameManager* before = Manager();
    ASSERT_TRUE(TapPopup<PopupFail>(PopupFail::BTN::Replay));
    ASSERT_TRUE(
        RunUntil([&] { return Current<PopupMission>() != nullptr && Manager() != before; }, 300));
    EXPECT_EQ(PopupMission::Param::level, stage);
    EXPECT_EQ(Board()->GetEngine()->deckCount(), 0);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "InGame");
    EXPECT_EQ(OnDisk().stage, stage - 1);
}

TEST_F(GameFlow, PauseFreezesTheStarTimerAndTheNoMatchNoticeDoesNot) {
    const int stage = StartToPlayManyPictures();
    Wait(1.0);
    const float running = Manager()->StarTimer();
    EXPECT_LT(running, Manager()->StarTimerLength());
    ASSERT_TRUE(TapButton(*Find<InGameUI>(), InGameUI::BTN::Pause));
    ASSERT_NE(Current<PopupPause>(), nullptr);
    const float paused = Manager()->StarTimer();
    Wait(2.0);
    EXPECT_FLOAT_EQ(Manager()->StarTimer(), paused);
    ASSERT_TRUE(TapPopup<PopupPause>(PopupPause::BTN::Play));
    Wait(1.0);
    EXPECT_LT(Manager()->StarTimer(), paused);

    ASSERT_TRUE(FillTrayWithoutMatch());
    const float atNotice = Manager()->StarTimer();
    Wait(1.0);
    EXPECT_LT(Manager()->StarTimer(), atNotice - 0.9f);
    EXPECT_EQ(OnDisk().stage, stage - 1);
}

TEST_F(GameFlow, BuyingWithTooFewCoinsOpensTheCoinShopOverTheItemShop) {
    StartToPlay();
    const int hintCost = PopupItemBuy::Param::hintCost;
    ASSERT_GT(hintCost, 0);
    // No hints: the HUD's hint button shows the plus and opens the shop.
    ASSERT_TRUE(TapButton(*Find<InGameUI>(), InGameUI::BTN::ItemHint));
    ASSERT_NE(Current<PopupItemBuy>(), nullptr);
    EXPECT_TRUE(Manager()->IsPause());
    // The shops hold the star timer, the rewarded ad included.
    const float atShop = Manager()->StarTimer();
    Wait(3.0);
    EXPECT_FLOAT_EQ(Manager()->StarTimer(), atShop);
    ASSERT_TRUE(TapPopup<PopupItemBuy>(PopupItemBuy::BTN::BuyHint));
    ASSERT_NE(Current<PopupCoinBuy>(), nullptr);
    EXPECT_EQ(Velmora::UI::PopupManager::GetPopupCount(), 2);
    ASSERT_TRUE(TapPopup<PopupCoinBuy>(PopupCoinBuy::BTN::Buy));
    auto* ad = Find<Velmora::Core::LocalAdOverlay>();
    ASSERT_NE(ad, nullptr);
    ASSERT_TRUE(RunUntil([&] { return ad->Watched(); }, 60 * 10));
    Tap(CentreOf(*ad->CloseButton()));
    ASSERT_TRUE(RunUntil([&] { return Current<PopupItemBuy>() != nullptr; }, 300));
    EXPECT_FLOAT_EQ(Manager()->StarTimer(), atShop);
    // The ad's coins are paid and saved; the coin shop closed itself after their flight.
    const int adCoins = Tunable(RemoteConfig::COINSHOP_COIN_ADS);
    EXPECT_EQ(OnDisk().coin, adCoins);
    ASSERT_LT(adCoins, hintCost);
    ASSERT_TRUE(TapPopup<PopupItemBuy>(PopupItemBuy::BTN::BuyHint));
    ASSERT_NE(Current<PopupCoinBuy>(), nullptr);
    ASSERT_TRUE(TapPopup<PopupCoinBuy>(PopupCoinBuy::BTN::Close));
    EXPECT_NE(Current<PopupItemBuy>(), nullptr);
    const Velmora::Core::UserData disk = OnDisk();
    EXPECT_EQ(disk.coin, adCoins);
    EXPECT_EQ(disk.hint, 0);

    // With the coins for it, the same button buys.
    User::SetCoin(hintCost);
    ASSERT_TRUE(TapPopup<PopupItemBuy>(PopupItemBuy::BTN::BuyHint));
    EXPECT_NE(Current<PopupItemBuy>(), nullptr);
    EXPECT_EQ(OnDisk().coin, 0);
    EXPECT_EQ(OnDisk().hint, PopupItemBuy::Param::hintCount);
    ASSERT_TRUE(TapPopup<PopupItemBuy>(PopupItemBuy::BTN::Close));
    EXPECT_FALSE(Manager()->IsPause());
}

TEST_F(GameFlow, TheGiftOpensAtTheStarMarkAndPaysOnlyAfterTheAdIsWatched) {
    StartToTitle();
    const int mark = Tunable(RemoteConfig::SUCCESS_GIFT_STAR_MAX);
    ASSERT_GT(mark, 1);
    User::SetStar(mark - 1);
    User::Save();
    ASSERT_TRUE(TapButton(*Find<Title>(), Title::BTN::Play));
    ASSERT_TRUE(RunUntil([&] { return TapPopup<PopupMission>(PopupMission::BTN::Close); }, 600));
    ASSERT_TRUE(WinByTaps());
    ASSERT_TRUE(RunUntil([&] { return Current<PopupReward>() != nullptr; }, 300));
    const int starsLeft = PopupSuccess::Param::starCount - 1;
    EXPECT_EQ(User::Star(), starsLeft);

    // The gift's buttons wait two seconds; then the ad runs and pays only when watched.
    const Velmora::Core::UserData before = OnDisk();
    Wait(2.1);
    ASSERT_TRUE(TapPopup<PopupReward>(PopupReward::BTN::Reward));
    auto* ad = Find<Velmora::Core::LocalAdOverlay>();
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(OnDisk().coin, before.coin);
    ASSERT_TRUE(RunUntil([&] { return ad->Watched(); }, 60 * 10));
    EXPECT_EQ(OnDisk().coin, before.coin);
    Tap(CentreOf(*ad->CloseButton()));
    ASSERT_TRUE(RunUntil([&] { return OnDisk().coin > before.coin; }, 120));
    // A gift paid is closing: a press on its button during the coin flight asks no second ad.
    ASSERT_NE(Current<PopupReward>(), nullptr);
    ASSERT_TRUE(TapPopup<PopupReward>(PopupReward::BTN::Reward));
    EXPECT_EQ(Find<Velmora::Core::LocalAdOverlay>(), nullptr);
    // The flight lands and the gift closes, back to the success popup.
    ASSERT_TRUE(RunUntil([&] { return Current<PopupSuccess>() != nullptr; }, 120));
    Wait(6.0);
    EXPECT_NE(Current<PopupSuccess>(), nullptr);
    const Velmora::Core::UserData after = OnDisk();
    EXPECT_EQ(after.coin, before.coin + Tunable(RemoteConfig::GIFTREWARD_COIN));
    EXPECT_EQ(after.hint, before.hint + Tunable(RemoteConfig::GIFTREWARD_HINT));
    EXPECT_EQ(after.shuffle, before.shuffle + Tunable(RemoteConfig::GIFTREWARD_SHUFFLE));
    EXPECT_EQ(User::Star(), starsLeft);
}

TEST_F(GameFlow, KeysPauseGoBackPressTheMainButtonAndUseTheItems) {
    SeedProfile([](Velmora::Core::UserData& data) {
        data.hint = 2;
        data.undo = 1;
    });
    StartToMission();
    Key(Velmora::Runtime::KeyCode::Return);  // the mission's Start
    ASSERT_EQ(Velmora::UI::PopupManager::GetPopupCount(), 0);
    EXPECT_FALSE(Manager()->IsPause());
    Key(Velmora::Runtime::KeyCode::Escape);
    ASSERT_NE(Current<PopupPause>(), nullptr);
    EXPECT_TRUE(Manager()->IsPause());
    Key(Velmora::Runtime::KeyCode::Escape);  // back to play
    EXPECT_EQ(Velmora::UI::PopupManager::GetPopupCount(), 0);
    EXPECT_FALSE(Manager()->IsPause());

    Wait(1.1);  // the HUD takes one press a second
    Key(Velmora::Runtime::KeyCode::H);
    EXPECT_TRUE(Board()->IsHintShown());
    EXPECT_EQ(User::Hint(), 1);
    ASSERT_TRUE(TapHintedTile());
    Wait(1.1);
    // The undo key and the undo button are one: the item is used once.
    Key(Velmora::Runtime::KeyCode::U);
    EXPECT_EQ(User::Undo(), 0);
    EXPECT_EQ(Board()->GetEngine()->deckCount(), 0);
    Wait(1.1);
    Key(Velmora::Runtime::KeyCode::U);  // none left: the shop opens instead
    EXPECT_NE(Current<PopupItemBuy>(), nullptr);
    Key(Velmora::Runtime::KeyCode::Escape);
    EXPECT_EQ(Velmora::UI::PopupManager::GetPopupCount(), 0);
    // Items used stay in memory until the next save.
    EXPECT_EQ(OnDisk().hint, 2);
}

TEST_F(GameFlow, TheEditorsTestPlayShowsLevelZeroAndEndsBackInTheEditor) {
    StartToTitle();
    MapDraft map;
    for (int x = 0; x < 3; ++x) map.Put(x * 2, 0, 0, 1);
    GameManager::Param::mapData = map.Text("1");
    GameManager::Param::typeCount = 1;
    int editorShown = 0;
    GameManager::Param::onTestPlayEnd = [&] { ++editorShown; };
    ASSERT_TRUE(SceneManager::LoadSceneAsync("InGame", Velmora::Runtime::LoadSceneMode::Additive));
    ASSERT_TRUE(RunUntil([&] { return Current<PopupMission>() != nullptr; }, 60));
    EXPECT_EQ(PopupMission::Param::level, 0);
    EXPECT_EQ(PopupMission::Param::missionCount, 3);
    EXPECT_FLOAT_EQ(Manager()->StarTimerLength(), 60.0f);
    EXPECT_FLOAT_EQ(Manager()->Star3Time(), 42.0f);
    EXPECT_FLOAT_EQ(Manager()->Star2Time(), 18.0f);
    ASSERT_TRUE(TapPopup<PopupMission>(PopupMission::BTN::Close));
    for (int x = 0; x < 3; ++x) {
        TapTile(x * 2, 0, 0);
        Wait(0.4);
    }
    ASSERT_TRUE(RunUntil([&] { return editorShown == 1; }, 120));
    EXPECT_EQ(SceneManager::GetSceneByName("InGame"), nullptr);
    EXPECT_FALSE(GameManager::Param::mapData.has_value());
    EXPECT_EQ(User::Stage(), 0);
    EXPECT_EQ(OnDisk().stage, 0);
    EXPECT_EQ(OnDisk().star, 0);
    GameManager::Param::onTestPlayEnd = nullptr;
}

TEST_F(GameFlow, TheStarMarksGoOffAtTheirTimesAndTheGaugeEmptiesAtTheEnd) {
    StartToTitle();
    MapDraft map;
    for (int x = 0; x < 3; ++x) map.Put(x * 2, 0, 0, 1);
    GameManager::Param::mapData = map.Text("1");
    GameManager::Param::typeCount = 1;
    GameManager::Param::onTestPlayEnd = [] {};
    ASSERT_TRUE(SceneManager::LoadSceneAsync("InGame", Velmora::Runtime::LoadSceneMode::Additive));
    ASSERT_TRUE(RunUntil([&] { return TapPopup<PopupMission>(PopupMission::BTN::Close); }, 60));
    Velmora::Runtime::GameObject* hud = Find<InGameUI>()->GetGameObject();
    auto gaugeWidth = [&] {
        return Velmora::Runtime::RectTransform::Of(*FindPath(hud, "ingame_gauge_bg/Gauge"))
            ->Size()
            .x;
    };
    // A 60-second timer after the half-second start pose: 3 stars down to 42 s left, 2 down
    // to 18 s.
    Wait(0.5 + 17.5);
    EXPECT_TRUE(Shown(hud, "ingame_gauge_bg/Star3"));
    EXPECT_NEAR(Manager()->StarTimer(), 42.5f, 0.1f);
    Wait(1.0);
    EXPECT_FALSE(Shown(hud, "ingame_gauge_bg/Star3"));
    EXPECT_TRUE(Shown(hud, "ingame_gauge_bg/Star2"));
    EXPECT_NEAR(gaugeWidth(), 200.0f * 41.5f / 60.0f, 4.0f);
    Wait(24.0);
    EXPECT_FALSE(Shown(hud, "ingame_gauge_bg/Star2"));
    EXPECT_TRUE(Shown(hud, "ingame_gauge_bg/Star1"));
    Wait(18.0);
    EXPECT_FALSE(Shown(hud, "ingame_gauge_bg/Star3"));
    EXPECT_FALSE(Shown(hud, "ingame_gauge_bg/Star2"));
    EXPECT_FLOAT_EQ(gaugeWidth(), 0.0f);
    // Running out of time ends nothing but the timer.
    EXPECT_EQ(Velmora::UI::PopupManager::GetPopupCount(), 0);
    GameManager::Param::onTestPlayEnd = nullptr;
    GameManager::Param::mapData.reset();
}

int LoadedScenes(std::string_view name) {
    int count = 0;
    for (std::size_t i = 0; i < SceneManager::SceneCount(); ++i) {
        if (SceneManager::GetSceneAt(i)->Name() == name) ++count;
    }
    return count;
}

TEST_F(GameFlow, PlayPressedTwiceOnTheTitleLoadsTheGameOnce) {
    StartToTitle();
    const Velmora::Runtime::ScreenPoint play =
        CentreOf(*InGame::ButtonOf(*Find<Title>(), static_cast<int>(Title::BTN::Play)));
    Tap(play);
    Tap(play);
    ASSERT_TRUE(RunUntil([&] { return LoadedScenes("Title") == 0; }, 300));
    Frames(30);
    EXPECT_EQ(LoadedScenes("InGame"), 1);
    EXPECT_NE(Current<PopupMission>(), nullptr);
    EXPECT_EQ(OnDisk().stage, 0);
}

TEST_F(GameFlow, APressWhileTheTitleGivesWayToTheGameFiresOnce) {
    StartToTitle();
    Title* title = Find<Title>();
    Velmora::Runtime::Button* play = InGame::ButtonOf(*title, static_cast<int>(Title::BTN::Play));
    int playPresses = 0;
    play->onPress.AddListener([&] { ++playPresses; });
    Tap(CentreOf(*play));
    EXPECT_EQ(playPresses, 1);
    // The game's scene is there and the title still is: each carries its own dispatcher.
    ASSERT_TRUE(RunUntil([&] { return LoadedScenes("InGame") == 1; }, 300));
    ASSERT_EQ(LoadedScenes("Title"), 1);
    Velmora::Runtime::Button* pause =
        InGame::ButtonOf(*Find<InGameUI>(), static_cast<int>(InGameUI::BTN::Pause));
    int pausePresses = 0;
    pause->onPress.AddListener([&] { ++pausePresses; });
    const Velmora::Runtime::ScreenPoint atPause = CentreOf(*pause);
    const Velmora::Runtime::ScreenPoint atPlay = CentreOf(*play);
    Frame([&](Velmora::Runtime::Input& input) {
        input.TouchDown(FINGER, atPause);
        input.TouchDown(FINGER + 1, atPlay);
    });
    Frame([&](Velmora::Runtime::Input& input) {
        input.TouchUp(FINGER, atPause);
        input.TouchUp(FINGER + 1, atPlay);
    });
    EXPECT_EQ(pausePresses, 1);
    // The title took no more presses once play had begun.
    EXPECT_EQ(playPresses, 1);
    ASSERT_TRUE(RunUntil([&] { return LoadedScenes("Title") == 0; }, 60));
    EXPECT_EQ(LoadedScenes("InGame"), 1);
    EXPECT_EQ(OnDisk().stage, 0);
}

}  // namespace
}  // namespace Mosslight::Testing
