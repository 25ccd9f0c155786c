// What a removal does to the neighbours, what cleared special triples do to the board,
// and the octopus countdowns.
#include <cmath>

#include "EngineTestSupport.h"

namespace Mosslight::Testing {
namespace {

// Neighbours that react to the removal of a tile, by the taken tile's position type:
// (dx, dy, reacting position types), in the order they react.
struct Reach {
    int dx, dy;
    std::vector<int> types;
};
const std::vector<int> ANY = {1, 2, 3, 4};
// Indexed by position type 1 to 4; row 0 is empty because 0 means no tile. Keep the order of the
// entries: NeighboursReactInTableOrder compares it with the order of the engine's changes.
const std::vector<Reach> REACH[5] = {
    {},
    {{0, 1, {1, 2}},
     {0, -1, ANY},
     {1, 0, ANY},
     {-1, 0, {1, 3}},
     {1, -1, {2, 3, 4}},
     {-1, -1, {3}},
     {1, 1, {2}}},
    {{0, 1, {1, 2}},
     {0, -1, ANY},
     {1, 0, {2, 4}},
     {-1, 0, ANY},
     {-1, -1, {1, 3, 4}},
     {1, -1, {4}},
     {-1, 1, {1}}},
    {{0, 1, ANY},
     {0, -1, {3, 4}},
     {1, 0, ANY},
     {-1, 0, {1, 3}},
     {1, 1, {1, 2, 4}},
     {-1, 1, {1}},
     {1, -1, {4}}},
    {{0, 1, ANY},
     {0, -1, {3, 4}},
     {1, 0, {2, 4}},
     {-1, 0, ANY},
     {1, 1, {2}},
     {-1, 1, {1, 2, 3}},
     {-1, -1, {3}}},
};

bool Reacts(int p, int dx, int dy, int q) {
    for (const Reach& r : REACH[p])
        if (r.dx == dx && r.dy == dy &&
            std::find(r.types.begin(), r.types.end(), q) != r.types.end())
            return true;
    return false;
}

// Runs 4 position types by 8 offsets by 4 neighbour types, 128 boards. The negative cases matter
// as much as the positive ones: a neighbour outside the table must stay as it is.
TEST(EngineNeighbours, AStoneCracksExactlyWhenItsPlacementReachesTheTakenTile) {
    for (int p = 1; p <= 4; ++p)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                for (int q = 1; q <= 4; ++q) {
                    if (dx == 0 && dy == 0) continue;
                    SCOPED_TRACE(testing::Message()
                                 << "p=" << p << " d=(" << dx << "," << dy << ") q=" << q);
                    MapDraft draft;
                    draft.Put(5, 5, 0, BT::KEY_1, p).Put(5 + dx, 5 + dy, 0, BT::ROCK_1, q);
                    // One stone lies right above the taken tile and one above the neighbour.
                    // MatchBlock is called directly, not after a cover check, so the first stone
                    // does not stop the removal.
                    draft.Put(5, 5, 1, BT::ROCK_1).Put(5 + dx, 5 + dy, 2, BT::ROCK_1, q);
                    Engine engine;
                    ASSERT_TRUE(LoadDraft(engine, draft));
                    const bool reacts = Reacts(p, dx, dy, q);
                    // A change lists layer, row, column and the value before the reaction: 2000
                    // here, while the board already holds ROCK_2.
                    const std::vector<CellChange> expected =
                        reacts ? std::vector<CellChange>{{0, 5 + dy, 5 + dx, 2000}}
                               : std::vector<CellChange>{};
                    EXPECT_EQ(engine.MatchBlock(5, 5, 0), expected);
                    EXPECT_EQ(engine.GetBlockType(5 + dx, 5 + dy, 0),
                              reacts ? BT::ROCK_2 : BT::ROCK_1);
                    EXPECT_EQ(engine.GetBlockType(5, 5, 0), BT::BLANK);
                    EXPECT_EQ(engine.GetPositionType(5, 5, 0), 0);
                    // Other layers never react.
                    EXPECT_EQ(engine.GetBlockType(5, 5, 1), BT::ROCK_1);
                    EXPECT_EQ(engine.GetBlockType(5 + dx, 5 + dy, 2), BT::ROCK_1);
                }
}

TEST(EngineNeighbours, NeighboursReactInTableOrder) {
    for (int p = 1; p <= 4; ++p) {
        SCOPED_TRACE(p);
        MapDraft draft;
        draft.Put(5, 5, 0, BT::KEY_1, p);
        std::vector<CellChange> expected;
        for (const Reach& r : REACH[p]) {
            // Steal tiles report a reaction without changing, so one board shows the order of all
            // seven entries. For type 1 the first is offset (0, 1) with type 2, expected as {0, 6,
            // 5, 9000}.
            draft.Put(5 + r.dx, 5 + r.dy, 0, BT::STEAL, r.types.back());
            expected.push_back({0, 5 + r.dy, 5 + r.dx, 9000});
        }
        Engine engine;
        ASSERT_TRUE(LoadDraft(engine, draft));
        EXPECT_EQ(engine.MatchBlock(5, 5, 0), expected);
    }
}

TEST(EngineNeighbours, EachKindReactsInItsOwnWay) {
    struct Case {
        int before;
        int after;
        int afterPosition;
        bool recorded;
        int recordValue;
    };
    // Stones step from 2000 to 2001 to 2002 and then vanish. A steal tile is reported but stays,
    // and the other kinds here neither change nor appear in the list.
    const Case cases[] = {
        {2000, 2001, 1, true, 2000}, {2001, 2002, 1, true, 2001}, {2002, 0, 0, true, 2002},
        {9000, 9000, 1, true, 9000}, {3001, 3001, 1, false, 0},   {4001, 4001, 1, false, 0},
        {7000, 7000, 1, false, 0},   {12000, 12000, 1, false, 0}, {21000, 21000, 1, false, 0},
        {30000, 30000, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        MapDraft draft;
        draft.Put(5, 5, 0, BT::KEY_1).Put(5, 6, 0, c.before);
        Engine engine;
        ASSERT_TRUE(LoadDraft(engine, draft));
        const auto changes = engine.MatchBlock(5, 5, 0);
        EXPECT_EQ(changes.size(), c.recorded ? 1u : 0u);
        if (c.recorded) {
            EXPECT_EQ(changes[0], (CellChange{0, 6, 5, c.recordValue}));
        }
        // The key is gone by now, so a tile still on the board is the neighbour and sits at index
        // 0.
        EXPECT_EQ(engine.GetMap().empty() ? 0 : engine.GetMap()[0].blockValue, c.after);
        EXPECT_EQ(engine.GetPositionType(5, 6, 0), c.afterPosition);
    }
}

// Ice shows its picture before it melts but cannot be taken. The removal reports the kind 8000,
// and the cell keeps picture 1 as a plain tile.
TEST(EngineNeighbours, IceMeltsIntoAPlainTileThatCanBeTaken) {
    MapDraft draft;
    draft.Put(5, 5, 0, BT::KEY_1).Put(5, 6, 0, BT::ICE);
    for (int x = 0; x < 2; ++x) draft.Put(x, 0, 0, BT::ICE);
    Engine engine;
    ASSERT_TRUE(LoadDraft(engine, draft, 12));
    EXPECT_EQ(engine.FilterType(5, 6, 0), 1);
    EXPECT_FALSE(engine.IsSelectable(5, 6, 0));
    EXPECT_EQ(engine.MatchBlock(5, 5, 0), (std::vector<CellChange>{{0, 6, 5, 8000}}));
    EXPECT_EQ(engine.GetBlockType(5, 6, 0), BT::NORMAL);
    EXPECT_EQ(engine.GetMap().back(), (MapCell{5, 6, 0, 1, 1}));
    EXPECT_TRUE(engine.IsSelectable(5, 6, 0));
    int x, y, z;
    ASSERT_TRUE(engine.FindHint(x, y, z));
    // The two ice tiles in row 0 come earlier in the scan, yet they are still frozen, so the
    // melted tile is the one hint left.
    EXPECT_EQ(std::vector<int>({x, y, z}), std::vector<int>({5, 6, 0}));
}

// Stone at (5, 6, 1) over a key at (5, 6, 0): three removals beside it break it.
TEST(EngineNeighbours, AStoneBreaksOnTheThirdRemovalAndUncoversTheTileBelow) {
    MapDraft draft;
    draft.Put(5, 6, 0, BT::KEY_2).Put(5, 6, 1, BT::ROCK_1);
    draft.Put(5, 5, 1, BT::KEY_1).Put(6, 6, 1, BT::KEY_1).Put(5, 7, 1, BT::KEY_1);
    Engine engine;
    ASSERT_TRUE(LoadDraft(engine, draft));
    EXPECT_FALSE(engine.IsUpperEmpty(5, 6, 0));
    EXPECT_EQ(engine.MatchBlock(5, 5, 1), (std::vector<CellChange>{{1, 6, 5, 2000}}));
    EXPECT_EQ(engine.MatchBlock(6, 6, 1), (std::vector<CellChange>{{1, 6, 5, 2001}}));
    // The key at (5, 7, 1) is the one left to take: the stone cannot be taken and still covers the
    // key below.
    EXPECT_EQ(engine.GetClickableCount(), 1);
    EXPECT_EQ(engine.MatchBlock(5, 7, 1), (std::vector<CellChange>{{1, 6, 5, 2002}}));
    EXPECT_EQ(engine.GetBlockType(5, 6, 1), BT::BLANK);
    EXPECT_EQ(engine.GetPositionType(5, 6, 1), 0);
    EXPECT_TRUE(engine.IsUpperEmpty(5, 6, 0));
    // Still one, but another tile: the last key of layer 1 went and the key under the stone came
    // free.
    EXPECT_EQ(engine.GetClickableCount(), 1);
    int x, y, z;
    ASSERT_TRUE(engine.FindHint(x, y, z));
    EXPECT_EQ(std::vector<int>({x, y, z}), std::vector<int>({5, 6, 0}));
}

// A board with locks in six layers and a few numbers, loaded afresh for each test. The tests call
// MatchSPBlock with a kind directly, so no triple has to be collected first. If the load in SetUp
// fails, the test body does not run.
class EngineTripleEffects : public testing::Test {
protected:
    void SetUp() override {
        MapDraft draft;
        // Lock k lies at (k, k, k), one per layer: two for key 1, three for key 2 and one for key
        // 3.
        const int locks[] = {3001, 4001, 5001, 4001, 3001, 4001};
        for (int k = 0; k < 6; ++k) draft.Put(k, k, k, locks[k]);
        draft.Put(9, 0, 0, BT::NUM_2).Put(9, 1, 3, BT::NUM_2).Put(8, 0, 0, BT::NUM_4);
        draft.Put(8, 1, 1, BT::NUM_9).Put(7, 0, 0, BT::NUM_1).Put(7, 1, 0, BT::KEY_2);
        ASSERT_TRUE(LoadDraft(engine, draft));
    }
    int Count(int value) const {
        int n = 0;
        for (const MapCell& cell : engine.GetMap()) n += cell.blockValue == value;
        return n;
    }
    Engine engine;
};

TEST_F(EngineTripleEffects, KeysRemoveTheLocksOfTheirNumberInEveryLayer) {
    EXPECT_EQ(engine.MatchSPBlock(BT::KEY_2),
              (std::vector<CellChange>{{1, 1, 1, 4001}, {3, 3, 3, 4001}, {5, 5, 5, 4001}}));
    EXPECT_EQ(Count(4001), 0);
    EXPECT_EQ(Count(3001), 2);
    EXPECT_EQ(Count(5001), 1);
    EXPECT_EQ(engine.GetPositionType(3, 3, 3), 0);
    EXPECT_TRUE(engine.MatchSPBlock(BT::KEY_2).empty());
    EXPECT_EQ(engine.MatchSPBlock(BT::KEY_1).size(), 2u);
    EXPECT_EQ(engine.MatchSPBlock(BT::KEY_3), (std::vector<CellChange>{{2, 2, 2, 5001}}));
}

TEST_F(EngineTripleEffects, AnOpenNumberOpensTheNextNumber) {
    EXPECT_EQ(engine.GetBlockType(7, 0, 0), BT::NUM_1_ON);
    // Opened numbers are reported with their new value, 12001, unlike locks and neighbours, which
    // are reported with the old one.
    EXPECT_EQ(engine.MatchSPBlock(BT::NUM_1_ON),
              (std::vector<CellChange>{{0, 0, 9, 12001}, {3, 1, 9, 12001}}));
    EXPECT_TRUE(engine.IsSelectable(9, 0, 0));
    EXPECT_TRUE(engine.MatchSPBlock(BT::NUM_2_ON).empty());
    // Number 4 opens although the 2s are still on the board: the effect depends on the matched
    // kind alone.
    EXPECT_EQ(engine.MatchSPBlock(BT::NUM_3_ON), (std::vector<CellChange>{{0, 0, 8, 14001}}));
    EXPECT_TRUE(engine.MatchSPBlock(BT::NUM_9_ON).empty());
    EXPECT_EQ(engine.GetBlockType(8, 1, 1), BT::NUM_9);
}

TEST(EngineNumbers, EachOpenNumberOpensOnlyTheNext) {
    const BT open[] = {BT::NUM_1_ON, BT::NUM_2_ON, BT::NUM_3_ON, BT::NUM_4_ON, BT::NUM_5_ON,
                       BT::NUM_6_ON, BT::NUM_7_ON, BT::NUM_8_ON, BT::NUM_9_ON};
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        // Two closed tiles of every number from 2 to 9, in two layers; the ones open.
        MapDraft draft;
        for (int m = 1; m <= 9; ++m) {
            draft.Put(m, 0, 0, 10000 + 1000 * m).Put(m, 3, 2, 10000 + 1000 * m);
        }
        Engine engine;
        ASSERT_TRUE(LoadDraft(engine, draft));
        // Closed values are 10000 + 1000 times the number and the open form adds 1: after a triple
        // of 1s, 12000 becomes 12001. For n = 9 this gives 20000, which no tile here has, and the
        // branch below expects no change.
        const int next = 10000 + 1000 * (n + 1);
        const std::vector<CellChange> opened = engine.MatchSPBlock(open[n - 1]);
        if (n == 9) {
            EXPECT_TRUE(opened.empty());
        } else {
            EXPECT_EQ(opened,
                      (std::vector<CellChange>{{0, 0, n + 1, next + 1}, {2, 3, n + 1, next + 1}}));
        }
        // Starts at 2 because the ones are open from the load. The cells that must stay closed are
        // checked too, so opening too much fails as well.
        for (int m = 2; m <= 9; ++m) {
            const int value = 10000 + 1000 * m + (m == n + 1 ? 1 : 0);
            EXPECT_EQ(engine.GetBlockType(m, 0, 0), static_cast<BT>(value)) << m;
            EXPECT_EQ(engine.GetBlockType(m, 3, 2), static_cast<BT>(value)) << m;
            EXPECT_EQ(engine.IsSelectable(m, 0, 0), m == n + 1) << m;
        }
    }
}

TEST_F(EngineTripleEffects, MissionsClearTheWholeBoardOtherKindsNothing) {
    const std::vector<MapCell> before = engine.GetMap();
    for (BT kind : {BT::NORMAL, BT::BLACK_1, BT::ROCK_1, BT::NUM_9_ON, BT::BLANK}) {
        EXPECT_TRUE(engine.MatchSPBlock(kind).empty());
        EXPECT_EQ(engine.GetMap(), before);
    }
    EXPECT_FALSE(engine.IsAllClear());
    // The list is empty although the whole board is cleared, so a caller has to read the board
    // again to learn of it.
    EXPECT_TRUE(engine.MatchSPBlock(BT::MISSION).empty());
    EXPECT_TRUE(engine.GetMap().empty());
    EXPECT_TRUE(engine.IsAllClear());
    EXPECT_EQ(engine.GetPositionType(0, 0, 0), 0);
    int x, y, z;
    EXPECT_FALSE(engine.FindHint(x, y, z));
}

TEST(EngineCountdown, StepsDownAndTellsWhenTheWholeSecondChanges) {
    struct Step {
        float dt;
        float after;
        bool changed;
    };
    struct Case {
        std::vector<Step> steps;
    };
    // Countdowns start at 10 and stop at 0. The flag compares whole seconds rounded down: 10 to
    // 9.5 goes from 10 to 9 and is true, 9.5 to 9.2 stays at 9, and 0.2 to 0 stays at 0. A NaN or
    // infinite step leaves the time alone.
    const Case cases[] = {
        {{{0.5f, 9.5f, true}, {0.3f, 9.2f, false}}},
        {{{8.8f, 1.2f, true}, {0.5f, 0.7f, true}}},
        {{{9.8f, 0.2f, true}, {0.5f, 0.0f, false}, {1.0f, 0.0f, false}}},
        {{{NAN, 10.0f, false}, {INFINITY, 10.0f, false}}},
    };
    for (const Case& c : cases) {
        MapDraft draft;
        draft.Put(0, 0, 0, BT::BLACK_1).Put(1, 0, 0, BT::KEY_1);
        Engine engine;
        ASSERT_TRUE(LoadDraft(engine, draft));
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.dt);
            EXPECT_EQ(engine.UpdateTimer(0, 0, 0, s.dt), s.changed);
            EXPECT_NEAR(engine.GetTimer(0, 0, 0), s.after, 1e-4);
        }
        EXPECT_FALSE(engine.UpdateTimer(1, 0, 0, 0.5f)) << "no countdown on a key";
        EXPECT_EQ(engine.GetTimer(1, 0, 0), 0.0f);
    }
}

TEST(EngineCountdown, OnlyOctopusTilesHaveATimer) {
    MapDraft draft;
    // 20000 and 24000 stand on either side of the three octopus kinds, so a range check that is
    // too wide fails here.
    const int values[] = {21000, 22000, 23000, 3000, 7000, 24000, 20000};
    for (int x = 0; x < 7; ++x) draft.Put(x, 0, 0, values[x]);
    Engine engine;
    ASSERT_TRUE(LoadDraft(engine, draft));
    for (int x = 0; x < 7; ++x) {
        EXPECT_EQ(engine.IsContainedTimer(x, 0, 0), x < 3) << values[x];
        EXPECT_EQ(engine.IsScreenBlack(x, 0, 0), x < 3) << values[x];
    }
}

}  // namespace
}  // namespace Mosslight::Testing
