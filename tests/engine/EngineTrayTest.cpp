// The tray: where a tile lands, when three clear, and what undo takes back.
#include <map>

#include "EngineTestSupport.h"

namespace Mosslight::Testing {
namespace {

// A board with a row of tiles per kind; the kinds stand in for pictures A, B, C, D.
class EngineTray : public testing::Test {
protected:
    // The index ties everything together: row k of the board, letter 'A' + k and KINDS[k] are one
    // kind. The values skip 6000, so Tray() has to treat 7000 apart.
    static constexpr int KINDS[] = {3000, 4000, 5000, 7000};

    // Besides the framework's call before each test, the table tests call this again for each
    // case. It has to restart both the column counters and the engine, since the cases count slots
    // and history from an empty tray.
    void SetUp() override {
        for (int& next : _next) next = 0;
        MapDraft draft;
        // Position types cycle 1, 2, 3, 4 along a row, so the tile at x = 3 has type 4.
        for (int k = 0; k < 4; ++k)
            for (int x = 0; x < 10; ++x) draft.Put(x, k, 6, KINDS[k], 1 + x % 4);
        ASSERT_TRUE(LoadDraft(engine, draft));
    }

    // Pushes the next unused tile of picture letter 'A'...'D'; returns its tray slot.
    int Push(char letter) {
        // Letters outside 'A' to 'D' would index past both arrays; nothing checks this.
        const int k = letter - 'A';
        // The counter moves on even when the push is refused with -1. A row has ten tiles, so a
        // test can push one letter at most ten times per SetUp().
        return engine.PushToDeck(_next[k]++, k, 6);
    }
    void PushAll(const std::string& letters) {
        for (char letter : letters) Push(letter);
    }
    std::string Tray() const {
        std::string letters;
        // Turns the picture back into its letter by thousands: 3000 gives offset 0 ('A'), 5000
        // gives 2 ('C'), and 7000 is mapped to 3 ('D') by hand.
        for (int picture : TrayPictures(engine))
            letters += static_cast<char>('A' + (picture / 1000 == 7 ? 3 : picture / 1000 - 3));
        return letters;
    }

    Engine engine;

private:
    // Next unused column of each row. Pushing leaves the tile on the board, so without these
    // counters the same cell would be pushed repeatedly.
    int _next[4] = {};
};

TEST_F(EngineTray, ATileJoinsTheRightEndOfItsRun) {
    struct Case {
        std::string before;
        char pushed;
        int slot;
        std::string after;
    };
    // With "BAAC" and 'B' the only B stands at 0, so the new one lands at 1 and A, A, C move
    // right. A kind not yet in the tray goes to the end, as 'C' does after "ABB".
    const Case cases[] = {
        {"", 'A', 0, "A"},       {"AAB", 'A', 2, "AAAB"}, {"AB", 'B', 2, "ABB"},
        {"ABB", 'C', 3, "ABBC"}, {"BAC", 'A', 2, "BAAC"}, {"BAAC", 'B', 1, "BBAAC"},
        {"CDD", 'C', 1, "CCDD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before + " + " + c.pushed);
        SetUp();
        PushAll(c.before);
        EXPECT_EQ(Push(c.pushed), c.slot);
        EXPECT_EQ(Tray(), c.after);
        // The history grows by one per push and nothing is removed here, so it is as long as the
        // tray. It keeps push order: its last entry is the new tile even when that tile landed
        // mid-tray.
        EXPECT_EQ(engine.DeckHistory().size(), c.after.size());
        EXPECT_EQ(engine.DeckHistory().back().pictureType, KINDS[c.pushed - 'A']);
    }
}

TEST_F(EngineTray, PushReadsTheCellButLeavesTheBoard) {
    const std::vector<MapCell> before = engine.GetMap();
    EXPECT_EQ(engine.PushToDeck(3, 1, 6), 0);
    EXPECT_EQ(engine.TileDeck()[0], (DeckEntry{3, 1, 6, 4000, 4}));
    EXPECT_EQ(engine.GetMap(), before);
    EXPECT_EQ(engine.PushToDeck(0, 9, 6), -1) << "an empty cell holds no tile";
    EXPECT_EQ(engine.deckCount(), 1);
}

TEST_F(EngineTray, ThreeAdjacentAlikeMatchAtTheFirstRun) {
    struct Case {
        std::string tray;
        bool match;
        int first;
    };
    const Case cases[] = {{"", false, -1},   {"AAB", false, -1},  {"AAAB", true, 0},
                          {"BAAA", true, 1}, {"BBBAAA", true, 0}, {"ABBC", false, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tray);
        SetUp();
        PushAll(c.tray);
        // Starting from 7 shows that a failed check writes -1 to all three rather than leaving
        // them alone.
        int a = 7, b = 7, d = 7;
        EXPECT_EQ(engine.CheckMatch(a, b, d), c.match);
        EXPECT_EQ(a, c.first);
        EXPECT_EQ(b, c.match ? c.first + 1 : -1);
        EXPECT_EQ(d, c.match ? c.first + 2 : -1);
    }
}

// "BAAC" plus 'A' gives "BAAAC", so the match is slots 1 to 3 and "BC" remains. The history still
// counts all five pushes.
TEST_F(EngineTray, RemovingAMatchLeavesTheRestInOrderAndTheHistoryWhole) {
    PushAll("BAAC");
    Push('A');
    int a, b, c;
    ASSERT_TRUE(engine.CheckMatch(a, b, c));
    EXPECT_EQ(engine.GetBlockTypeInDeck(a), BT::KEY_1);
    engine.RemoveTileInDeck(a, b, c);
    EXPECT_EQ(Tray(), "BC");
    EXPECT_EQ(engine.DeckHistory().size(), 5u);
    engine.RemoveTileInDeck(-1, 5, 99);  // outside the tray: nothing happens
    EXPECT_EQ(Tray(), "BC");
}

// The answer turns on how many tiles of the picture the tray holds: one A and no C give false, two
// Bs give true.
TEST_F(EngineTray, TryMatchNeedsTwoAlikeInTheTray) {
    PushAll("ABB");
    EXPECT_FALSE(engine.TryMatchInDeck(3000));
    EXPECT_TRUE(engine.TryMatchInDeck(4000));
    EXPECT_FALSE(engine.TryMatchInDeck(5000));
}

TEST_F(EngineTray, TrayAccessorsOutsideTheTray) {
    PushAll("AB");
    EXPECT_EQ(engine.GetBlockTypeInDeck(1), BT::KEY_2);
    EXPECT_EQ(engine.GetFilterTypeInDeck(1), 4000);
    // Index 2 is the first past a tray of two.
    for (int idx : {2, 3, -1}) {
        EXPECT_EQ(engine.GetBlockTypeInDeck(idx), BT::BLANK);
        EXPECT_EQ(engine.GetFilterTypeInDeck(idx), 0);
    }
}

TEST_F(EngineTray, AFullTrayTakesNoMoreTiles) {
    PushAll("ABCDABCD");
    EXPECT_TRUE(engine.IsAvailableToPush());
    // The third A fills slot nine and completes a run, yet the tray stays full: clearing takes a
    // separate RemoveTileInDeck call.
    Push('A');
    EXPECT_EQ(engine.deckCount(), 9);
    EXPECT_FALSE(engine.IsAvailableToPush());
    const std::string full = Tray();
    EXPECT_EQ(Push('B'), -1);
    EXPECT_EQ(Tray(), full);
    EXPECT_EQ(engine.DeckHistory().size(), 9u);
}

TEST(EngineUndo, TakesBackTheNewestTileStillInTheTray) {
    MapDraft draft;
    draft.Put(1, 1, 0, BT::KEY_1, 2).Put(2, 2, 1, BT::KEY_2, 3);
    for (int x = 0; x < 3; ++x) draft.Put(x, 5, 0, BT::MISSION);
    Engine engine;
    ASSERT_TRUE(LoadDraft(engine, draft));
    // Installed after loading, so the lines checked at the end come only from the moves and undos.
    EngineLogCapture log;
    int x, y, z, idx;
    EXPECT_FALSE(engine.Undo(x, y, z, idx));
    EXPECT_EQ(std::vector<int>({x, y, z, idx}), std::vector<int>({-1, -1, -1, -1}));

    EXPECT_EQ(Take(engine, 1, 1, 0), 0);
    EXPECT_EQ(Take(engine, 2, 2, 1), 1);
    // Three missions cleared from the tray are gone for good (no board effect applied here).
    for (int k = 0; k < 3; ++k) Take(engine, k, 5, 0);
    int a, b, c;
    ASSERT_TRUE(engine.CheckMatch(a, b, c));
    engine.RemoveTileInDeck(a, b, c);
    EXPECT_EQ(engine.DeckHistory().size(), 5u);

    // The three newest history entries are missions no longer in the tray, so undo passes over
    // them to the tile from (2,2,1).
    ASSERT_TRUE(engine.Undo(x, y, z, idx));
    EXPECT_EQ(std::vector<int>({x, y, z, idx}), std::vector<int>({2, 2, 1, 1}));
    EXPECT_EQ(engine.GetBlockType(2, 2, 1), BT::KEY_2);
    EXPECT_EQ(engine.GetPositionType(2, 2, 1), 3);
    ASSERT_TRUE(engine.Undo(x, y, z, idx));
    EXPECT_EQ(std::vector<int>({x, y, z, idx}), std::vector<int>({1, 1, 0, 0}));
    EXPECT_EQ(engine.GetPositionType(1, 1, 0), 2);
    EXPECT_FALSE(engine.Undo(x, y, z, idx));
    // Five pushes less two undone: the passed-over mission entries stay in the history.
    EXPECT_EQ(engine.DeckHistory().size(), 3u);
    EXPECT_EQ(log.Plain(), (std::vector<std::string>{"2,2,1", "1,1,0"}));
    EXPECT_EQ(engine.GetClickableCount(), 2);
}

// The third tile joins the first at slot 1, giving 3000, 3000, 4000. Undo reports that slot, not
// the tray's end, though the tile is the newest.
TEST(EngineUndo, TheTrayIndexIsWhereTheTileStood) {
    MapDraft draft;
    draft.Put(0, 0, 0, BT::KEY_1).Put(1, 0, 0, BT::KEY_2).Put(2, 0, 0, BT::KEY_1);
    Engine engine;
    ASSERT_TRUE(LoadDraft(engine, draft));
    Take(engine, 0, 0, 0);
    Take(engine, 1, 0, 0);
    EXPECT_EQ(Take(engine, 2, 0, 0), 1);
    int x, y, z, idx;
    ASSERT_TRUE(engine.Undo(x, y, z, idx));
    EXPECT_EQ(std::vector<int>({x, y, z, idx}), std::vector<int>({2, 0, 0, 1}));
    EXPECT_EQ(TrayPictures(engine), (std::vector<int>{3000, 4000}));
}

// A hidden tile enters the tray as its picture, matches plain tiles of that picture, and
// comes back from undo face up.
TEST(EngineUndo, AHiddenTileMatchesAsItsPictureAndReturnsFaceUp) {
    MapDraft draft;
    for (int x = 0; x < 3; ++x) draft.Put(x, 0, 0, BT::HIDDEN);
    for (int x = 0; x < 3; ++x) draft.Put(x, 2, 0, BT::NORMAL);
    Engine engine;
    // A type count of 1 leaves a single picture to deal, so hidden and plain tiles can match
    // whatever the seed.
    ASSERT_TRUE(LoadDraft(engine, draft, 1));
    EXPECT_EQ(engine.GetBlockType(0, 0, 0), BT::HIDDEN);
    Take(engine, 0, 0, 0);
    EXPECT_EQ(engine.GetBlockTypeInDeck(0), BT::NORMAL);
    int x, y, z, idx;
    ASSERT_TRUE(engine.Undo(x, y, z, idx));
    EXPECT_EQ(engine.GetBlockType(0, 0, 0), BT::NORMAL);
    EXPECT_EQ(engine.FilterType(0, 0, 0), 1);
    // The undo emptied the tray, so this run is one hidden tile and two plain ones.
    Take(engine, 1, 0, 0);
    Take(engine, 0, 2, 0);
    Take(engine, 1, 2, 0);
    int a, b, c;
    EXPECT_TRUE(engine.CheckMatch(a, b, c));
    EXPECT_EQ(engine.GetBlockTypeInDeck(a), BT::NORMAL);
    EXPECT_TRUE(engine.MatchSPBlock(engine.GetBlockTypeInDeck(a)).empty());
}

}  // namespace
}  // namespace Mosslight::Testing
