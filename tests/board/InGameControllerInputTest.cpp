// Playing the board by touch, as a player does: taps at screen points through the board
// camera, one touch read per frame, the forgiving hit test, the tap's sounds, the end of play,
// and the special reactions of stones, ice, keys and gifts.
#include "BoardTestWorld.h"

namespace Mosslight::Testing {
namespace {

class BoardInputTest : public BoardTest {
protected:
    // Plays by the engine's hint until the board reports the end of play.
    int PlayByHints(int maxTaps) {
        int taps = 0;
        while (ends.empty() && taps < maxTaps) {
            int x = 0, y = 0, z = 0;
            if (!engine().FindHint(x, y, z)) break;
            const int before = engine().deckCount() + engine().GetRemaindBlockCount();
            Tap(x, y, z);
            ++taps;
            // The tap at the hinted tile's centre takes that tile.
            if (!engine().DeckHistory().empty()) {
                const DeckEntry& last = engine().DeckHistory().back();
                EXPECT_EQ(std::make_tuple(last.x, last.y, last.z), std::make_tuple(x, y, z));
            }
            // Every tap takes a tile off the board.
            EXPECT_LT(engine().deckCount() + engine().GetRemaindBlockCount(), before + 1);
        }
        return taps;
    }

    // The cell pushed last, as the engine recorded it.
    std::tuple<int, int, int> LastPushed() const {
        const DeckEntry& last = engine().DeckHistory().back();
        return {last.x, last.y, last.z};
    }
};

TEST_F(BoardInputTest, ASampleLevelIsPlayedToTheWinByTaps) {
    for (const char* level : {"level_001", "level_002"}) {
        SCOPED_TRACE(level);
        ends.clear();
        ASSERT_TRUE(Load(MapFile(level), TypeCount(level)));
        const int tiles = engine().GetRemaindBlockCount();
        const int taps = PlayByHints(400);
        EXPECT_EQ(taps, tiles);
        EXPECT_EQ(ends, std::vector<bool>({true}));
        EXPECT_TRUE(engine().IsAllClear());
        EXPECT_EQ(controller->BlockCount(), 0);
        EXPECT_EQ(Heard(ESound::SFX_PaeSelect), taps);
        EXPECT_EQ(Heard(ESound::SFX_Fly), taps);
        // Every tile view is hidden, and the tray closes up after the last match.
        Wait(1.0);
        for (const Pae* tile : controller->Blocks())
            EXPECT_FALSE(tile->GetGameObject()->ActiveSelf());
        for (const DeckPae* slot : board.deck->_paeList) EXPECT_FALSE(slot->_bg->Enabled());
        audio.ResetRecord();
    }
}

TEST_F(BoardInputTest, ATapTakesTheTileAndPlaysItsSounds) {
    ASSERT_TRUE(Load(MapFile("level_001"), TypeCount("level_001")));
    int x = 0, y = 0, z = 0;
    ASSERT_TRUE(engine().FindHint(x, y, z));
    const int refreshesBefore = refreshes;
    Tap(x, y, z);
    EXPECT_EQ(KindAt(x, y, z), BT::BLANK);
    EXPECT_EQ(engine().deckCount(), 1);
    EXPECT_FALSE(controller->FindBlock(x, y, z)->GetGameObject()->ActiveSelf());
    // The tray redraw and the board redraw each tell the HUD.
    EXPECT_EQ(refreshes - refreshesBefore, 2);
    EXPECT_EQ(HeardEffects(), std::vector<std::string>({std::string(ESound::SFX_PaeSelect),
                                                        std::string(ESound::SFX_Fly)}));
}

TEST_F(BoardInputTest, ATouchOnACoveredTileTakesTheNearestFreeTileInReach) {
    MapDraft map;
    map.Put(3, 2, 0, 1).Put(3, 3, 0, 1).Put(3, 4, 0, 1).Put(4, 3, 0, 1).Put(8, 8, 0, 1);
    map.Put(3, 3, 1, 1, 3);  // half a cell up: covers (3, 2, 0) and (3, 3, 0)
    ASSERT_TRUE(Load(map.Text(), 2));
    ASSERT_FALSE(engine().IsClickable(3, 3, 0));

    // On the lower part of the covered tile: the free tile below is nearest.
    const Vector3 covered = controller->FindBlock(3, 3, 0)->position();
    Tap(ScreenOf(Vector3{covered.x, covered.y - 0.4f, covered.z}));
    ASSERT_EQ(engine().deckCount(), 1);
    EXPECT_EQ(LastPushed(), std::make_tuple(3, 4, 0));

    // On its upper part the covering tile is nearer.
    Tap(ScreenOf(Vector3{covered.x, covered.y + 0.4f, covered.z}));
    ASSERT_EQ(engine().deckCount(), 2);
    EXPECT_EQ(LastPushed(), std::make_tuple(3, 3, 1));
}

TEST_F(BoardInputTest, APriorityKindComesBeforeANearerTile) {
    MapDraft map;
    map.Put(4, 4, 0, 1).Put(5, 4, 0, BT::KEY_1).Put(8, 8, 0, 1).Put(8, 9, 0, 1);
    ASSERT_TRUE(Load(map.Text(), 1));
    const Vector3 plain = controller->FindBlock(4, 4, 0)->position();
    const Vector3 touch{plain.x + 0.3f, plain.y, 0.0f};
    const ScreenPoint at = ScreenOf(touch);
    const Vector3 screen{at.x, at.y, 0.0f};
    const std::vector<Pae*> nearest = controller->GetBlocksFromScreenPosition(screen, BT::BLANK);
    ASSERT_EQ(nearest.size(), 2u);
    EXPECT_EQ(nearest[0], controller->FindBlock(4, 4, 0));
    const std::vector<Pae*> keysFirst = controller->GetBlocksFromScreenPosition(screen, BT::KEY_1);
    ASSERT_EQ(keysFirst.size(), 2u);
    EXPECT_EQ(keysFirst[0], controller->FindBlock(5, 4, 0));
}

TEST_F(BoardInputTest, ATouchOutOfReachOfEveryFreeTileDoesNothing) {
    ASSERT_TRUE(Load(MapFile("level_001"), TypeCount("level_001")));
    // Row 8 of the board is empty in this level and more than a row from every tile.
    const Vector3 origin = board.pivot->Transform().Position();
    const Vector3 empty{origin.x + Pae::W * 4.0f, origin.y - Pae::H * 8.0f, 0.0f};
    Tap(ScreenOf(empty));
    // Off the board altogether: the ray meets no touch surface.
    Tap(ScreenPoint{10.0f, 1270.0f});
    EXPECT_EQ(engine().deckCount(), 0);
    EXPECT_EQ(controller->PendingTouches(), 0u);
    EXPECT_EQ(HeardEffects(), std::vector<std::string>());
}

TEST_F(BoardInputTest, ATileIsInReachWithin0Point8AcrossAnd1Point2UpOrDown) {
    struct Reach {
        float dx, dy;
        bool taken;
    };
    const std::vector<Reach> cases = {
        {0.79f, 0.0f, true},  {-0.79f, 0.0f, true},  {0.81f, 0.0f, false}, {-0.81f, 0.0f, false},
        {0.0f, 1.19f, true},  {0.0f, -1.19f, true},  {0.0f, 1.21f, false}, {0.0f, -1.21f, false},
        {0.79f, 1.19f, true}, {0.79f, 1.21f, false},
    };
    for (const Reach& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        // One free tile with nothing else within reach of the touch.
        MapDraft map;
        map.Put(4, 4, 0, 1).Put(0, 9, 0, 1).Put(9, 9, 0, 1);
        ASSERT_TRUE(Load(map.Text(), 1));
        const Vector3 tile = controller->FindBlock(4, 4, 0)->position();
        Tap(ScreenOf(Vector3{tile.x + c.dx, tile.y + c.dy, tile.z}));
        EXPECT_EQ(engine().deckCount(), c.taken ? 1 : 0);
        EXPECT_EQ(KindAt(4, 4, 0), c.taken ? BT::BLANK : BT::NORMAL);
    }
}

TEST_F(BoardInputTest, ATouchOnATileThatCannotBeTakenTakesAFreeOneBeside) {
    // A touch on a tile no player can take, nearer to it than to anything else: the plain
    // tile a column away is taken; with the plain tile two columns away nothing is.
    for (const BT kind : {BT::KEY_1_LOCK, BT::ROCK_1, BT::STEAL, BT::NUM_2, BT::ICE}) {
        for (const bool plainInReach : {true, false}) {
            SCOPED_TRACE(testing::Message() << V(kind) << (plainInReach ? " beside" : " far"));
            MapDraft map;
            const int plainX = plainInReach ? 5 : 6;
            map.Put(4, 4, 0, kind).Put(plainX, 4, 0, 1).Put(0, 9, 0, 1).Put(9, 9, 0, 1);
            if (kind == BT::ICE) map.Put(9, 0, 0, 1).Put(9, 2, 0, 1);
            ASSERT_TRUE(Load(map.Text(), 1));
            // On the tile, a little towards the plain one (a column, 0.8, away).
            const Vector3 at = controller->FindBlock(4, 4, 0)->position();
            Tap(ScreenOf(Vector3{at.x + 0.1f, at.y, at.z}));
            EXPECT_EQ(engine().deckCount(), plainInReach ? 1 : 0);
            EXPECT_EQ(KindAt(plainX, 4, 0), plainInReach ? BT::BLANK : BT::NORMAL);
        }
    }
}

TEST_F(BoardInputTest, TwoFingersInOneFrameTakeTwoTilesOnTwoFrames) {
    ASSERT_TRUE(Load(TenPictures().Text(), 10));
    const Cell a = P(0, 0);
    const Cell b = P(1, 0);
    Frame([&](Velmora::Runtime::Input& input) {
        input.TouchDown(1, ScreenOf(a.x, a.y, a.z));
        input.TouchDown(2, ScreenOf(b.x, b.y, b.z));
    });
    EXPECT_EQ(engine().deckCount(), 1);
    EXPECT_EQ(KindAt(a.x, a.y, a.z), BT::BLANK);
    EXPECT_EQ(KindAt(b.x, b.y, b.z), BT::NORMAL);
    EXPECT_EQ(controller->PendingTouches(), 1u);
    Frame();
    EXPECT_EQ(engine().deckCount(), 2);
    EXPECT_EQ(KindAt(b.x, b.y, b.z), BT::BLANK);
    EXPECT_EQ(controller->PendingTouches(), 0u);
}

TEST_F(BoardInputTest, AMouseClickIsATapWhenNoFingerIsDown) {
    ASSERT_TRUE(Load(TenPictures().Text(), 10));
    const Cell cell = P(0, 0);
    const ScreenPoint at = ScreenOf(cell.x, cell.y, cell.z);
    Frame([&](Velmora::Runtime::Input& input) {
        input.MouseButton(0, true, at);
        input.MouseButton(0, false, at);
    });
    EXPECT_EQ(engine().deckCount(), 1);
    EXPECT_EQ(KindAt(cell.x, cell.y, cell.z), BT::BLANK);
}

TEST_F(BoardInputTest, NoTouchIsReadWhilePausedOrWithoutTheGameManager) {
    ASSERT_TRUE(Load(TenPictures().Text(), 10));
    const Cell cell = P(0, 0);
    paused = true;
    Tap(cell);
    InGameController::Param::isPlaying = nullptr;
    Tap(cell);
    EXPECT_EQ(engine().deckCount(), 0);
    EXPECT_EQ(controller->PendingTouches(), 0u);
    // Touches made meanwhile are lost; play goes on with the next one.
    InGameController::Param::isPlaying = [this] { return paused; };
    paused = false;
    Frame();
    EXPECT_EQ(engine().deckCount(), 0);
    Tap(cell);
    EXPECT_EQ(engine().deckCount(), 1);
}

TEST_F(BoardInputTest, AFullTrayRefusesTheTapAndReportsTheLoss) {
    ASSERT_TRUE(Load(TenPictures().Text(), 10));
    // Two of the first picture and one each of seven others: nine, no three alike.
    const Cell third = P(0, 2);
    std::vector<Cell> taps = {P(0, 0), P(0, 1)};
    for (int picture = 1; picture < 8; ++picture) taps.push_back(P(picture, 0));
    for (const Cell& cell : taps) Tap(cell);
    ASSERT_EQ(engine().deckCount(), 9);
    ASSERT_FALSE(engine().IsAvailableToPush());
    ASSERT_TRUE(ends.empty());
    ASSERT_TRUE(controller->ShowHint());
    audio.ResetRecord();
    const std::vector<DeckEntry> tray = engine().TileDeck();

    // The third of the first picture would make three, but the tray has no room.
    Tap(third);
    EXPECT_EQ(ends, std::vector<bool>({false}));
    EXPECT_EQ(engine().TileDeck(), tray);
    EXPECT_EQ(KindAt(third.x, third.y, 0), BT::NORMAL);
    EXPECT_TRUE(controller->FindBlock(third.x, third.y, 0)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(HeardEffects(), std::vector<std::string>());
    EXPECT_TRUE(controller->IsHintShown());

    // Another refused tap does not end the level a second time.
    Tap(third);
    EXPECT_EQ(ends, std::vector<bool>({false}));
}

TEST_F(BoardInputTest, TakingATileCracksStonesAndMeltsIceBesideIt) {
    MapDraft map;
    map.Put(4, 4, 0, 1)
        .Put(3, 4, 0, BT::ROCK_1)
        .Put(5, 4, 0, BT::ICE)
        .Put(4, 5, 0, BT::STEAL)
        .Put(8, 8, 0, 1);
    ASSERT_TRUE(Load(map.Text(), 1));
    const int stonesIdle = controller->PooledCount(InGameController::FX::Stone);
    const int iceIdle = controller->PooledCount(InGameController::FX::Ice);
    const int steelIdle = controller->PooledCount(InGameController::FX::Steel);

    Tap(4, 4, 0);
    EXPECT_EQ(KindAt(3, 4, 0), BT::ROCK_2);
    EXPECT_EQ(KindAt(5, 4, 0), BT::NORMAL);
    EXPECT_EQ(KindAt(4, 5, 0), BT::STEAL);
    EXPECT_EQ(Heard(ESound::SFX_PaeRock), 1);
    EXPECT_EQ(Heard(ESound::SFX_PaeIce), 1);
    EXPECT_EQ(Heard(ESound::SFX_PaeSteel), 0);
    EXPECT_EQ(controller->PooledCount(InGameController::FX::Stone), stonesIdle - 1);
    EXPECT_EQ(controller->PooledCount(InGameController::FX::Ice), iceIdle - 1);
    EXPECT_EQ(controller->PooledCount(InGameController::FX::Steel), steelIdle);
    // The stone and the melted tile are redrawn.
    EXPECT_EQ(controller->FindBlock(3, 4, 0)->_base->GetSprite()->name, "pae_stone_2");
    EXPECT_FALSE(controller->FindBlock(5, 4, 0)->_cover->Enabled());

    // The effects stand over their tiles, in front of the board, for a second.
    const Pae* stone = controller->FindBlock(3, 4, 0);
    bool found = false;
    for (std::size_t i = 0; i < board.pivot->ChildCount(); ++i) {
        const Velmora::Runtime::GameObject* child = board.pivot->Child(i);
        if (child->Name() != "fx_stone" || !child->ActiveSelf()) continue;
        const Vector3 at = child->Transform().Position();
        EXPECT_NEAR(at.x, stone->position().x, 1e-4f);
        EXPECT_NEAR(at.y, stone->position().y, 1e-4f);
        EXPECT_NEAR(at.z, -90.0f, 1e-4f);
        found = true;
    }
    EXPECT_TRUE(found);
    Wait(1.1);
    EXPECT_EQ(controller->PooledCount(InGameController::FX::Stone), stonesIdle);
    EXPECT_EQ(controller->PooledCount(InGameController::FX::Ice), iceIdle);
}

TEST_F(BoardInputTest, SixIceTilesBrokenAtOnceGrowTheIcePoolByOne) {
    MapDraft map;
    map.Put(4, 4, 0, 1)
        .Put(4, 3, 0, BT::ICE)
        .Put(4, 5, 0, BT::ICE)
        .Put(3, 4, 0, BT::ICE)
        .Put(5, 4, 0, BT::ICE)
        .Put(5, 3, 0, BT::ICE, 3)
        .Put(3, 3, 0, BT::ICE, 3)
        .Put(8, 8, 0, 1)
        .Put(8, 9, 0, 1);
    ASSERT_TRUE(Load(map.Text(), 3));
    ASSERT_EQ(controller->PooledCount(InGameController::FX::Ice), 5);
    ASSERT_EQ(controller->MadeCount(InGameController::FX::Ice), 5);

    Tap(4, 4, 0);
    EXPECT_EQ(Heard(ESound::SFX_PaeIce), 6);
    EXPECT_EQ(controller->PooledCount(InGameController::FX::Ice), 0);
    EXPECT_EQ(controller->MadeCount(InGameController::FX::Ice), 6);
    Wait(1.1);
    EXPECT_EQ(controller->PooledCount(InGameController::FX::Ice), 6);
    EXPECT_EQ(controller->MadeCount(InGameController::FX::Ice), 6);
}

TEST_F(BoardInputTest, ThreeKeysRemoveTheirLocksWithASecondRedraw) {
    MapDraft map;
    map.Put(1, 1, 0, BT::KEY_1).Put(3, 1, 0, BT::KEY_1).Put(5, 1, 0, BT::KEY_1);
    for (int x : {1, 3, 5, 7}) map.Put(x, 5, 0, BT::KEY_1_LOCK);
    map.Put(2, 8, 0, BT::KEY_2_LOCK);
    map.Put(1, 7, 0, 1).Put(3, 7, 0, 1).Put(5, 7, 0, 1);
    ASSERT_TRUE(Load(map.Text(), 1));
    Tap(1, 1, 0);
    Tap(3, 1, 0);
    audio.ResetRecord();
    const int refreshesBefore = refreshes;

    Tap(5, 1, 0);
    for (int x : {1, 3, 5, 7}) {
        EXPECT_EQ(KindAt(x, 5, 0), BT::BLANK) << x;
        EXPECT_FALSE(controller->FindBlock(x, 5, 0)->GetGameObject()->ActiveSelf()) << x;
    }
    EXPECT_EQ(KindAt(2, 8, 0), BT::KEY_2_LOCK);
    // Tray, board after the pick, and board again after the locks went.
    EXPECT_EQ(refreshes - refreshesBefore, 3);
    EXPECT_EQ(Heard(ESound::SFX_PaeKey), 4);
    EXPECT_EQ(Heard(ESound::SFX_PaeUnlock), 4);
    EXPECT_EQ(controller->PooledCount(InGameController::FX::Key_1), 0);
    EXPECT_EQ(controller->MadeCount(InGameController::FX::Key_1), 4);
    EXPECT_TRUE(ends.empty());
    // The triple's chime follows 0.3 s later (it shares its clip with the key's).
    Wait(0.35);
    EXPECT_EQ(Heard(ESound::SFX_Mission), 5);
}

TEST_F(BoardInputTest, ThreeGiftsClearTheBoardWhileTheTrayStillShowsThem) {
    MapDraft map;
    map.Put(1, 1, 0, BT::MISSION).Put(3, 1, 0, BT::MISSION).Put(5, 1, 0, BT::MISSION);
    for (int x = 0; x < 6; ++x) map.Put(x, 4, 0, 1);
    ASSERT_TRUE(Load(map.Text(), 2));
    Tap(1, 1, 0);
    Tap(3, 1, 0);
    ASSERT_TRUE(ends.empty());
    Frame([&](Velmora::Runtime::Input& input) { input.TouchDown(1, ScreenOf(5, 1, 0)); });
    EXPECT_EQ(ends, std::vector<bool>({true}));
    EXPECT_TRUE(engine().IsAllClear());
    EXPECT_EQ(engine().deckCount(), 0);
    for (const Pae* tile : controller->Blocks()) EXPECT_FALSE(tile->GetGameObject()->ActiveSelf());

    auto trayShowsGifts = [&] {
        for (int i = 0; i < 3; ++i) {
            const DeckPae* slot = board.deck->_paeList[static_cast<std::size_t>(i)];
            if (!slot->_bg->Enabled() || slot->_bg->GetSprite()->name != "pae_gift") return false;
        }
        return true;
    };
    EXPECT_TRUE(trayShowsGifts());
    Wait(0.4);
    EXPECT_TRUE(trayShowsGifts());
    // The slots sparkle from 0.3 s.
    EXPECT_TRUE(board.deck->_paeList[0]->_fx->Enabled());
    Wait(0.35);
    EXPECT_TRUE(trayShowsGifts());
    Wait(0.1);
    EXPECT_FALSE(trayShowsGifts());
    EXPECT_FALSE(board.deck->_paeList[0]->_bg->Enabled());
    EXPECT_EQ(ends, std::vector<bool>({true}));
}

TEST_F(BoardInputTest, ATapThatClearsTheBoardTwiceReportsTheWinOnce) {
    // Taking the third key leaves only locks, which never count: both redraws find the
    // board clear.
    MapDraft map;
    map.Put(1, 1, 0, BT::KEY_1).Put(3, 1, 0, BT::KEY_1).Put(5, 1, 0, BT::KEY_1);
    map.Put(1, 5, 0, BT::KEY_1_LOCK).Put(3, 5, 0, BT::KEY_1_LOCK);
    ASSERT_TRUE(Load(map.Text(), 1));
    Tap(1, 1, 0);
    Tap(3, 1, 0);
    Tap(5, 1, 0);
    EXPECT_EQ(ends, std::vector<bool>({true}));
    EXPECT_EQ(KindAt(1, 5, 0), BT::BLANK);
}

TEST_F(BoardInputTest, ANewTapRedrawsTheTrayWithoutTheMatchedThree) {
    ASSERT_TRUE(Load(TenPictures().Text(), 10));
    const Cell next = P(1, 0);
    for (const Cell& cell : {P(0, 0), P(0, 1), P(0, 2)}) Tap(cell);
    EXPECT_EQ(engine().deckCount(), 0);
    EXPECT_TRUE(board.deck->_paeList[2]->_bg->Enabled());
    Tap(next);
    EXPECT_TRUE(board.deck->_paeList[0]->_bg->Enabled());
    EXPECT_FALSE(board.deck->_paeList[1]->_bg->Enabled());
    EXPECT_FALSE(board.deck->_paeList[2]->_bg->Enabled());
}

TEST_F(BoardInputTest, TheMatchSparkleIsGoneOnceTheTrayClosesUp) {
    // However long a frame lasts, the sparkle's last frame must not outlive the three: on a
    // slow frame the sparkle is still running when the tray closes up.
    for (const double frameSeconds : {1.0 / 60.0, 0.1, 0.25}) {
        SCOPED_TRACE(frameSeconds);
        clock.SetFrameSeconds(1.0 / 60.0);
        ASSERT_TRUE(Load(TenPictures().Text(), 10));
        Tap(P(1, 0));
        for (const Cell& cell : {P(0, 0), P(0, 1), P(0, 2)}) Tap(cell);
        clock.SetFrameSeconds(frameSeconds);
        Wait(2.0 * (1.0 / 60.0) / frameSeconds);
        for (int i = 0; i < InGameController::DECK_COUNT; ++i) {
            const DeckPae* slot = board.deck->_paeList[static_cast<std::size_t>(i)];
            EXPECT_FALSE(slot->_fx->Enabled()) << i;
            EXPECT_EQ(slot->_bg->Enabled(), i == 0) << i;
        }
    }
    clock.SetFrameSeconds(1.0 / 60.0);
}

TEST_F(BoardInputTest, EachNumberOpensTheNextOneToNineAndTheBoardIsWon) {
    // Three of every number, only the ones open: each three taken opens the next number.
    MapDraft map;
    for (int n = 1; n <= 9; ++n) {
        for (int x : {1, 4, 7}) map.Put(x, n - 1, 0, 10000 + 1000 * n);
    }
    ASSERT_TRUE(Load(map.Text(), 1));
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        for (int x : {1, 4, 7}) {
            EXPECT_EQ(KindAt(x, n - 1, 0), static_cast<BT>(10000 + 1000 * n + 1)) << x;
            EXPECT_EQ(controller->FindBlock(x, n - 1, 0)->_base->GetSprite()->name,
                      "pae_number_" + std::to_string(n) + "_1");
        }
        if (n < 9) {
            EXPECT_EQ(controller->FindBlock(1, n, 0)->_base->GetSprite()->name,
                      "pae_number_" + std::to_string(n + 1) + "_2");
        }
        audio.ResetRecord();
        for (int x : {1, 4, 7}) Tap(x, n - 1, 0);
        // Each opened tile rings once.
        EXPECT_EQ(Heard(ESound::SFX_PaeSteel), n < 9 ? 3 : 0);
        EXPECT_EQ(ends, n < 9 ? std::vector<bool>() : std::vector<bool>({true}));
    }
    EXPECT_TRUE(engine().IsAllClear());
}

TEST_F(BoardInputTest, TheTrayWarnsFromSevenTilesOn) {
    ASSERT_TRUE(Load(TenPictures().Text(), 10));
    const Deck& tray = *board.deck;
    // Copy c of picture p, named before any is taken.
    std::vector<std::vector<Cell>> tiles(10);
    for (int p = 0; p < 10; ++p)
        for (int c = 0; c < 3; ++c) tiles[static_cast<std::size_t>(p)].push_back(P(p, c));
    auto T = [&](int p, int c) {
        return tiles[static_cast<std::size_t>(p)][static_cast<std::size_t>(c)];
    };
    // One tile each of seven pictures: the warning comes on with the seventh and pulses.
    for (int picture = 0; picture < 7; ++picture) {
        EXPECT_FALSE(tray.Warning()) << picture;
        Tap(T(picture, 0));
    }
    EXPECT_TRUE(tray.Warning());
    EXPECT_TRUE(tray._warning->ActiveInHierarchy());
    EXPECT_EQ(tray._warningAni->CurrentState(), "Pulse");
    // It stands still once it has pulsed, and pulses again with the eighth tile.
    Wait(2.0);
    EXPECT_FALSE(tray._warningAni->IsPlaying());
    Tap(T(7, 0));
    EXPECT_TRUE(tray._warningAni->IsPlaying());
    // Undone back to six, it goes.
    ASSERT_TRUE(controller->Undo());
    Wait(0.3);
    EXPECT_TRUE(tray.Warning());
    ASSERT_TRUE(controller->Undo());
    Wait(0.3);
    EXPECT_FALSE(tray.Warning());
    EXPECT_EQ(engine().deckCount(), 6);

    // Six singles and a pair: seven, a warning; the pair's third makes eight for a moment
    // but clears three, so the tray holds five and no warning shows, though the slots still
    // show the three for a while.
    Tap(T(0, 1));
    EXPECT_TRUE(tray.Warning());
    Frame([&](Velmora::Runtime::Input& input) {
        const Cell third = T(0, 2);
        input.TouchDown(1, ScreenOf(third.x, third.y, third.z));
    });
    EXPECT_EQ(engine().deckCount(), 5);
    EXPECT_FALSE(tray.Warning());
    Wait(1.0);
    EXPECT_FALSE(tray.Warning());

    // A new level starts without it.
    for (int picture = 1; picture < 3; ++picture) Tap(T(picture, 1));
    ASSERT_TRUE(tray.Warning());
    ASSERT_TRUE(Load(TenPictures().Text(), 10));
    EXPECT_FALSE(tray.Warning());
}

TEST_F(BoardInputTest, OpenedNumbersOpenTheNextNumberWithASteelRing) {
    MapDraft map;
    map.Put(1, 1, 0, BT::NUM_1).Put(3, 1, 0, BT::NUM_1).Put(5, 1, 0, BT::NUM_1);
    map.Put(1, 4, 0, BT::NUM_2).Put(3, 4, 0, BT::NUM_2).Put(5, 4, 0, BT::NUM_2);
    map.Put(1, 7, 0, 1).Put(3, 7, 0, 1).Put(5, 7, 0, 1);
    ASSERT_TRUE(Load(map.Text(), 1));
    EXPECT_EQ(controller->FindBlock(1, 4, 0)->_base->GetSprite()->name, "pae_number_2_2");
    Tap(1, 1, 0);
    Tap(3, 1, 0);
    audio.ResetRecord();
    Tap(5, 1, 0);
    EXPECT_EQ(KindAt(3, 4, 0), BT::NUM_2_ON);
    EXPECT_EQ(Heard(ESound::SFX_PaeSteel), 3);
    EXPECT_EQ(controller->FindBlock(1, 4, 0)->_base->GetSprite()->name, "pae_number_2_1");
}

}  // namespace
}  // namespace Mosslight::Testing
