// The three helper items (hint, undo, shuffle), each answering whether it acted, the tray's
// flights, the effect pool, and what unloading a level in the middle of play puts away.
#include "BoardTestWorld.h"
#include "runtime/widgets/RectTransform.h"

namespace Mosslight::Testing {
namespace {

using Velmora::Runtime::RectTransform;
using Velmora::Runtime::Vector2;

// Reads a tray slot in two frames: relative to its anchor, to compare with Deck::HomePosition, and
// on the canvas, to compare with a board tile projected by WorldToCanvas.
class BoardItemsTest : public BoardTest {
protected:
    // The expectations below put the home of slot i at x = 55 * (i + 1), y = -50, so slot 2 rests
    // at x = 165.
    Vector2 SlotAt(int i) const {
        return RectTransform::Of(
                   *board.deck->_paeList[static_cast<std::size_t>(i)]->GetGameObject())
            ->AnchoredPosition();
    }
    // The slot's place on the canvas (origin bottom-left, y up).
    Vector2 SlotCanvas(int i) const {
        return RectTransform::Of(
                   *board.deck->_paeList[static_cast<std::size_t>(i)]->GetGameObject())
            ->CanvasPosition();
    }
    // The tolerance holds for each axis on its own, not for the distance. Both checks are
    // non-fatal, so a wrong x does not hide a wrong y.
    static void ExpectNear(Vector2 actual, Vector2 expected, float tolerance, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
        EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    }
};

TEST_F(BoardItemsTest, TheHintShowsOnceUntilTheNextTap) {
    ASSERT_TRUE(Load(MapFile("level_001"), TypeCount("level_001")));
    // The baseline is read after the load because the pool is filled with the first level; the
    // checks below count from it.
    const int hintIdle = controller->PooledCount(InGameController::FX::Hint);
    ASSERT_TRUE(controller->ShowHint());
    int x = 0, y = 0, z = 0;
    // The engine is asked again after the controller has chosen. The two agree only while the
    // board is unchanged, so no tap may come in between.
    ASSERT_TRUE(engine().FindHint(x, y, z));
    const Pae* hinted = controller->FindBlock(x, y, z);
    EXPECT_EQ(controller->HintBlock(), hinted);
    EXPECT_TRUE(hinted->Hint());
    EXPECT_EQ(controller->PooledCount(InGameController::FX::Hint), hintIdle - 1);
    // A second request has to be refused before it takes another effect, or the pool would lose
    // one for each press.
    EXPECT_FALSE(controller->ShowHint());
    EXPECT_EQ(controller->PooledCount(InGameController::FX::Hint), hintIdle - 1);
    // The item sound is the game manager's to play.
    EXPECT_EQ(HeardEffects(), std::vector<std::string>());

    // A shuffle is refused while the hint shows.
    EXPECT_FALSE(controller->DoShuffle());
    EXPECT_FALSE(controller->IsShuffling());

    // Any tap takes the hint away, whatever tile it took.
    Tap(7, 4, 0);
    EXPECT_FALSE(controller->IsHintShown());
    EXPECT_EQ(controller->HintBlock(), nullptr);
    EXPECT_EQ(controller->PooledCount(InGameController::FX::Hint), hintIdle);
    // If the tap happened to take the hinted tile, its view may be inactive, so the overlay is
    // checked only on a tile still on the board.
    if (hinted->GetGameObject()->ActiveSelf()) {
        EXPECT_FALSE(hinted->Hint());
    }
    // The same call that was refused above is now accepted, which ties the refusal to the hint and
    // not to this level.
    EXPECT_TRUE(controller->DoShuffle());
}

TEST_F(BoardItemsTest, TheHintIsRefusedWhenNothingCanBePicked) {
    MapDraft stuck;
    // 8000 is an iced tile, which cannot be picked while iced, so with three of them the engine
    // has no tile to offer.
    stuck.Put(1, 1, 0, 8000).Put(2, 1, 0, 8000).Put(3, 1, 0, 8000);
    ASSERT_TRUE(Load(stuck.Text(), 1));
    const int hintIdle = controller->PooledCount(InGameController::FX::Hint);
    EXPECT_FALSE(controller->ShowHint());
    EXPECT_FALSE(controller->IsHintShown());
    EXPECT_EQ(controller->PooledCount(InGameController::FX::Hint), hintIdle);
    for (const Pae* tile : controller->Blocks()) EXPECT_FALSE(tile->Hint());
}

TEST_F(BoardItemsTest, ARedrawHidesTheHintOverlayButKeepsItsEffect) {
    ASSERT_TRUE(Load(MapFile("level_001"), TypeCount("level_001")));
    // Gives the undo a tile to take back. It has to come before the hint, since a tap afterwards
    // would remove it.
    Tap(7, 4, 0);
    ASSERT_TRUE(controller->ShowHint());
    const Pae* hinted = controller->HintBlock();
    ASSERT_TRUE(hinted->Hint());
    // The undo redraws the board 0.26 s later.
    ASSERT_TRUE(controller->Undo());
    Wait(0.3);
    EXPECT_FALSE(hinted->Hint());
    // The overlay on the tile and the hint itself end separately: the redraw turns off the first,
    // while the controller still counts the hint as shown.
    EXPECT_TRUE(controller->IsHintShown());
    EXPECT_EQ(controller->HintBlock(), hinted);
}

TEST_F(BoardItemsTest, UndoIsRefusedWithAnEmptyTray) {
    ASSERT_TRUE(Load(MapFile("level_001"), TypeCount("level_001")));
    const int refreshesBefore = refreshes;
    EXPECT_FALSE(controller->IsAvailableToUndo());
    EXPECT_FALSE(controller->Undo());
    // Waits past the 0.26 s after which an accepted undo redraws, so a late redraw would be
    // counted too.
    Wait(0.3);
    EXPECT_EQ(refreshes, refreshesBefore);
}

TEST_F(BoardItemsTest, UndoFromTheMiddleOfTheTrayFliesBackAndClosesUp) {
    ASSERT_TRUE(Load(TenPictures().Text(), 10));
    // One picture, another, then the first again: it goes in beside its kind, in the middle.
    const Cell a1 = P(0, 0), b1 = P(1, 0), a2 = P(0, 1);
    // Picture types are looked up by cell, so they are read while the tiles are still on the
    // board.
    const int pa = engine().FilterType(a1.x, a1.y, a1.z);
    const int pb = engine().FilterType(b1.x, b1.y, b1.z);
    for (const Cell& cell : {a1, b1, a2}) Tap(cell);
    // Lets the insert flights finish; otherwise the slots would not be at home when the undo
    // starts.
    Wait(0.5);
    ASSERT_EQ(TrayPictures(), std::vector<int>({pa, pa, pb}));
    ASSERT_TRUE(controller->IsAvailableToUndo());
    const Pae* returning = controller->FindBlock(a2.x, a2.y, a2.z);
    // Taken before the undo, as the point the returning slot has to fly to.
    const Vector3 boardPlace = returning->position();

    ASSERT_TRUE(controller->Undo());
    // The board and the tray wait for the flight; the engine has the tile back at once.
    EXPECT_EQ(TrayPictures(), std::vector<int>({pa, pb}));
    EXPECT_FALSE(returning->GetGameObject()->ActiveSelf());
    // First step: every slot at home, the returning slot about to leave.
    for (int i = 0; i < InGameController::DECK_COUNT; ++i) {
        ExpectNear(SlotAt(i), Deck::HomePosition(i), 1e-3f, "home at the start");
    }
    // Eight frames of 1/60 s at a rate of 4 per second bring the flight to t = 32/60, about 0.533.
    // It would reach 1 after 15 frames.
    Frames(8);
    // Half-way: the slot is between its home and the tile, its right neighbour half a
    // place to the left.
    const float t = 8.0f * 4.0f / 60.0f;
    const Vector2 slot = SlotCanvas(1);
    const Velmora::Runtime::Vector3 target =
        Velmora::Runtime::WorldToCanvas(*board.camera, boardPlace);
    // Slot 1 is in flight, so its home is worked out from slot 0, which stays still, plus one slot
    // pitch of 55.
    const Vector2 homeCanvas = SlotCanvas(0) + Vector2{55.0f, 0.0f};
    ExpectNear(slot, homeCanvas + (Vector2{target.x, target.y} - homeCanvas) * t, 1.0f, "flying");
    // Slot 2 leaves 165 for 110; at t = 0.533 it has covered 29.3 and stands near 135.7.
    ExpectNear(SlotAt(2), {55.0f * 3.0f - 55.0f * t, -50.0f}, 1e-2f, "sliding left");

    Wait(0.3);
    for (int i = 0; i < InGameController::DECK_COUNT; ++i) {
        // Slot 2 slid to 110 but must jump back to 165, because the redraw hands its picture to
        // slot 1, whose home is 110. Without the reset the next flight would start from the wrong
        // places.
        ExpectNear(SlotAt(i), Deck::HomePosition(i), 1e-3f, "home at the end");
    }
    // Board and tray now show what the engine holds.
    EXPECT_TRUE(returning->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(board.deck->_paeList[1]->_bg->Enabled());
    EXPECT_FALSE(board.deck->_paeList[2]->_bg->Enabled());
    // The returned tile is of the first picture, so slot 0 must show the same sprite and slot 1,
    // holding the other picture, a different one.
    const std::string picture = returning->_type->GetSprite()->name;
    EXPECT_EQ(board.deck->_paeList[0]->_icn->GetSprite()->name, picture);
    EXPECT_NE(board.deck->_paeList[1]->_icn->GetSprite()->name, picture);
}

TEST_F(BoardItemsTest, TheInsertFlightStartsOverTheTileAndSlidesTheRightSlots) {
    ASSERT_TRUE(Load(TenPictures().Text(), 10));
    const Cell a1 = P(0, 0), b1 = P(1, 0), a2 = P(0, 1);
    const int pa = engine().FilterType(a1.x, a1.y, a1.z);
    const int pb = engine().FilterType(b1.x, b1.y, b1.z);
    for (const Cell& cell : {a1, b1}) Tap(cell);
    Wait(0.5);
    // The tile's place is read before the touch, while it is still on the board; it serves both as
    // the touch point and as the expected start of the flight.
    const Vector3 tile = controller->FindBlock(a2.x, a2.y, a2.z)->position();
    const Velmora::Runtime::Vector3 start = Velmora::Runtime::WorldToCanvas(*board.camera, tile);
    // The touch is sent within a single frame instead of through Tap, so that the positions below
    // belong to the first step of the flight.
    Frame([&](Velmora::Runtime::Input& input) { input.TouchDown(1, ScreenOf(tile)); });
    ASSERT_EQ(TrayPictures(), std::vector<int>({pa, pa, pb}));
    // The new tile went into slot 1; it starts over the tile on the board, and the slots
    // from 2 on start one place left of home (where their tiles were before).
    ExpectNear(SlotCanvas(1), {start.x, start.y}, 0.5f, "over the tile");
    ExpectNear(SlotAt(0), Deck::HomePosition(0), 1e-3f, "left of the new tile");
    for (int i = 2; i < InGameController::DECK_COUNT; ++i) {
        // Every slot from 2 on is shifted, empty ones included: slot 2 starts at 110 instead of
        // 165.
        ExpectNear(SlotAt(i), {55.0f * static_cast<float>(i), -50.0f}, 1e-3f, "one place left");
    }
    Frames(8);
    const float t = 8.0f * 4.0f / 60.0f;
    // At t = 0.533 slot 2 has gone from 110 to about 139.3.
    ExpectNear(SlotAt(2), {55.0f * 2.0f + 55.0f * t, -50.0f}, 1e-2f, "sliding right");
    // Twenty frames in all, five more than the flight needs, so this also shows that the slots
    // stop at home and do not overshoot.
    Frames(12);
    for (int i = 0; i < InGameController::DECK_COUNT; ++i) {
        ExpectNear(SlotAt(i), Deck::HomePosition(i), 1e-3f, "home at the end");
    }
}

TEST_F(BoardItemsTest, ShuffleAnimatesFiveStepsAndIgnoresTapsMeanwhile) {
    ASSERT_TRUE(Load(MapFile("level_002"), TypeCount("level_002")));
    const int refreshesBefore = refreshes;
    ASSERT_TRUE(controller->DoShuffle());
    EXPECT_TRUE(controller->IsShuffling());
    EXPECT_FALSE(controller->DoShuffle());
    // Hint and shuffle exclude each other both ways; the first test covers the other direction.
    EXPECT_FALSE(controller->ShowHint());
    int x = 0, y = 0, z = 0;
    // A tile the engine itself offers is tapped, so an empty tray afterwards can only come from
    // the shuffle blocking input, not from a covered tile.
    ASSERT_TRUE(engine().FindHint(x, y, z));
    Tap(x, y, z);
    EXPECT_EQ(engine().deckCount(), 0);
    Wait(0.6);
    EXPECT_FALSE(controller->IsShuffling());
    // Five quick steps and the final arrangement: six redraws.
    EXPECT_EQ(refreshes - refreshesBefore, 6);
    // The earlier coordinates belong to the arrangement before the shuffle, so a pickable tile is
    // looked up again.
    ASSERT_TRUE(engine().FindHint(x, y, z));
    Tap(x, y, z);
    EXPECT_EQ(engine().deckCount(), 1);
}

TEST_F(BoardItemsTest, ALevelLoadedMidShuffleAndMidHintStartsClean) {
    ASSERT_TRUE(Load(MapFile("level_002"), TypeCount("level_002")));
    ASSERT_TRUE(controller->DoShuffle());
    // No wait comes before this load, so the shuffle is still running and its remaining steps must
    // not reach the new level.
    ASSERT_TRUE(Load(MapFile("level_001"), TypeCount("level_001")));
    EXPECT_FALSE(controller->IsShuffling());
    ASSERT_TRUE(controller->ShowHint());
    const int hintMade = controller->MadeCount(InGameController::FX::Hint);
    ASSERT_TRUE(Load(MapFile("level_001"), TypeCount("level_001")));
    EXPECT_FALSE(controller->IsHintShown());
    // MadeCount is the number created and PooledCount the number idle, so equal counts mean that
    // no hint effect is still out.
    EXPECT_EQ(controller->PooledCount(InGameController::FX::Hint), hintMade);
    EXPECT_TRUE(controller->ShowHint());
    // Input goes on in the new level.
    int x = 0, y = 0, z = 0;
    ASSERT_TRUE(engine().FindHint(x, y, z));
    Tap(x, y, z);
    EXPECT_EQ(engine().deckCount(), 1);
}

TEST_F(BoardItemsTest, EffectsCutOffByANewLevelGoBackToTheirPool) {
    MapDraft map;
    map.Put(1, 1, 0, BT::KEY_1).Put(3, 1, 0, BT::KEY_1).Put(5, 1, 0, BT::KEY_1);
    for (int x : {1, 3, 5}) map.Put(x, 5, 0, BT::KEY_1_LOCK);
    // Three plain tiles are never tapped, so there is still something to take once the keys have
    // matched.
    map.Put(1, 7, 0, 1).Put(3, 7, 0, 1).Put(5, 7, 0, 1);
    // Lost effects would add up over the rounds: three per round would make nine created instead
    // of the three expected at the end.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(Load(map.Text(), 1));
        for (int x : {1, 3, 5}) Tap(x, 1, 0);
        ASSERT_EQ(controller->PooledCount(InGameController::FX::Key_1), 0);
    }
    // The three lock effects of each round were still out when the next level came.
    ASSERT_TRUE(Load(map.Text(), 1));
    EXPECT_EQ(controller->MadeCount(InGameController::FX::Key_1), 3);
    EXPECT_EQ(controller->PooledCount(InGameController::FX::Key_1), 3);
    for (std::size_t i = 0; i < board.pivot->ChildCount(); ++i) {
        const Velmora::Runtime::GameObject* child = board.pivot->Child(i);
        // rfind with position 0 tests for a prefix. The pivot also holds the tiles, so the effects
        // are picked out by name, and each must be hidden as well as counted idle.
        if (child->Name().rfind("fx_", 0) == 0) {
            EXPECT_FALSE(child->ActiveSelf()) << child->Name();
        }
    }
}

TEST_F(BoardItemsTest, ThePoolIsMadeOnceWithTheFirstLevel) {
    // The entries follow the numeric order of the FX values, so reordering that enum means
    // reordering this list.
    const std::array<int, InGameController::FX_COUNT> premade = {3, 2, 2, 5, 2, 2, 2, 2, 5, 5};
    // The second load would double the counts if the pool were filled per level, the first kind
    // going from 3 to 6.
    for (int load = 0; load < 2; ++load) {
        ASSERT_TRUE(Load(MapFile("level_001"), TypeCount("level_001")));
        for (int kind = 0; kind < InGameController::FX_COUNT; ++kind) {
            const auto fx = static_cast<InGameController::FX>(kind);
            EXPECT_EQ(controller->PooledCount(fx), premade[static_cast<std::size_t>(kind)]) << kind;
            EXPECT_EQ(controller->MadeCount(fx), premade[static_cast<std::size_t>(kind)]) << kind;
        }
    }
}

TEST_F(BoardItemsTest, AnUndoAfterTheLossLetsPlayGoOnToTheWin) {
    ASSERT_TRUE(Load(TenPictures().Text(), 10));
    const Cell third = P(0, 2);
    std::vector<Cell> nine = {P(0, 0), P(0, 1)};
    // Two of picture 0 and one each of pictures 1 to 7 make nine tiles with no three alike.
    for (int picture = 1; picture < 8; ++picture) nine.push_back(P(picture, 0));
    for (const Cell& cell : nine) Tap(cell);
    // The ninth tile has already lost the level, so this tap must do nothing, although it would
    // complete the first picture.
    Tap(third);
    ASSERT_EQ(ends, std::vector<bool>({false}));
    ASSERT_TRUE(controller->Undo());
    Wait(0.3);
    // Take the third of the first picture now: there is room for it.
    Tap(third);
    // The undo left eight tiles; the third one makes nine, and the matched three leave, which
    // gives six.
    EXPECT_EQ(engine().deckCount(), 6);
    // Every tile is free: finish each picture already in the tray first.
    int taps = 0;
    // The loss is already in ends, so a second entry means a new verdict. The cap of 80 taps keeps
    // the loop from running on if none comes.
    while (ends.size() < 2 && taps < 80) {
        const std::vector<int> tray = TrayPictures();
        const auto pictures = TakeableByPicture();
        // An empty map has no first entry to start the search from.
        if (pictures.empty()) break;
        auto best = pictures.begin();
        for (auto it = pictures.begin(); it != pictures.end(); ++it) {
            // Picks the picture with the most tiles in the tray, the first one on a tie. From six
            // single tiles the tray goes to 7, then 8, then 5 as the three match, so it does not
            // fill up.
            if (std::count(tray.begin(), tray.end(), it->first) >
                std::count(tray.begin(), tray.end(), best->first)) {
                best = it;
            }
        }
        Tap(best->second.front());
        ++taps;
    }
    EXPECT_EQ(ends, std::vector<bool>({false, true}));
}

TEST_F(BoardItemsTest, APairWithAHiddenSecondTilePlaysItsBurstsLater) {
    // The bursts wait 0.3 s when the second tile is face down, then last a second.
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "plain");
        MapDraft map;
        for (int x : {1, 3, 5}) map.Put(x, 1, 0, 1).Put(x, 4, 0, hidden ? V(BT::HIDDEN) : 1);
        ASSERT_TRUE(Load(map.Text(), 2));
        Pae* a = controller->FindBlock(1, 1, 0);
        Pae* b = controller->FindBlock(1, 4, 0);
        // Makes sure the second tile really is face down, or the hidden round would repeat the
        // plain one.
        ASSERT_EQ(KindAt(1, 4, 0), hidden ? BT::HIDDEN : BT::NORMAL);
        const int idle = controller->PooledCount(InGameController::FX::Good);
        controller->ShowMatchFx(a, b);
        // Both bursts leave the pool at once, even when their start is delayed.
        EXPECT_EQ(controller->PooledCount(InGameController::FX::Good), idle - 2);
        Wait(1.1);
        // At 1.1 s plain bursts have ended at 1.0 s, but delayed ones run until 1.3 s; the next
        // wait takes the clock to 1.4 s.
        EXPECT_EQ(controller->PooledCount(InGameController::FX::Good), hidden ? idle - 2 : idle);
        Wait(0.3);
        EXPECT_EQ(controller->PooledCount(InGameController::FX::Good), idle);
    }
}

TEST_F(BoardItemsTest, PairMatchFeedbackPlaysItsSoundsAndTellsTheHud) {
    ASSERT_TRUE(Load(MapFile("level_001"), TypeCount("level_001")));
    int matched = 0;
    int failed = 0;
    // These callbacks are static and capture locals by reference, so they must be cleared before
    // the test returns. An ASSERT in between could leave early and skip that.
    InGameController::Param::onMatch = [&] { ++matched; };
    InGameController::Param::onMatchFail = [&] { ++failed; };
    Pae* a = controller->FindBlock(2, 2, 0);
    Pae* b = controller->FindBlock(3, 2, 0);
    controller->ShowMatchFx(a, b);
    EXPECT_EQ(matched, 1);
    EXPECT_EQ(Heard(ESound::SFX_PaeMatch), 1);
    // Both bursts of this kind are out, which empties the pool of two.
    EXPECT_EQ(controller->PooledCount(InGameController::FX::Good), 0);
    Wait(0.55);
    EXPECT_FALSE(a->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(b->GetGameObject()->ActiveSelf());
    Wait(0.6);
    EXPECT_EQ(controller->PooledCount(InGameController::FX::Good), 2);

    Pae* c = controller->FindBlock(7, 4, 0);
    // The second tile may be null here. The callback and sound come at once, while the animation
    // waits for the 0.2 s passed in.
    controller->ShowMatchFailFx(c, nullptr, 0.2f);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Heard(ESound::SFX_PaeFail), 1);
    EXPECT_EQ(c->_ani->CurrentState(), "");
    Wait(0.25);
    EXPECT_EQ(c->_ani->CurrentState(), "Wrong");
    // A missing second tile counts as no match.
    EXPECT_FALSE(controller->IsMatch(c, nullptr));
    InGameController::Param::onMatch = nullptr;
    InGameController::Param::onMatchFail = nullptr;
}

}  // namespace
}  // namespace Mosslight::Testing
