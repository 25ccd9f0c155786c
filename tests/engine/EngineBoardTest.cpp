// Block codes, the covering rule and the read-only board queries.
#include <tuple>

#include "EngineTestSupport.h"

namespace Mosslight::Testing {
namespace {

// These calls take a bare block value and need no board. The values sit on both sides of each
// range edge, such as 999 and 1000, 5999 and 6000, or 8999 and 9000, so a bound that is off by one
// fails here. Numbers without a named kind, such as 1000 or -5, pass through as a kind of their
// own.
TEST(EngineBlockValue, KindPictureAndContainment) {
    struct Case {
        int value;
        BT kind;
        // The picture for a kind that carries one, otherwise the whole value: 6017 gives 17, while
        // 2000 stays 2000.
        int filter;
        // True for plain, hidden and ice tiles even before a picture is dealt, as 6000 with
        // picture 0 shows.
        bool contained;
    };
    const Case cases[] = {
        {0, BT::BLANK, 0, false},
        {1, BT::NORMAL, 1, true},
        {999, BT::NORMAL, 999, true},
        {1000, static_cast<BT>(1000), 1000, false},
        {2000, BT::ROCK_1, 2000, false},
        {3000, BT::KEY_1, 3000, false},
        {5999, static_cast<BT>(5999), 5999, false},
        {6000, BT::HIDDEN, 0, true},
        {6017, BT::HIDDEN, 17, true},
        {6999, BT::HIDDEN, 999, true},
        {7000, BT::MISSION, 7000, false},
        {8005, BT::ICE, 5, true},
        {8999, BT::ICE, 999, true},
        {9000, BT::STEAL, 9000, false},
        {11001, BT::NUM_1_ON, 11001, false},
        {19000, BT::NUM_9, 19000, false},
        {23000, BT::BLACK_3, 23000, false},
        {30000, static_cast<BT>(30000), 30000, false},
        {-5, static_cast<BT>(-5), -5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Engine::GetBlockType(c.value), c.kind);
        EXPECT_EQ(Engine::FilterType(c.value), c.filter);
        EXPECT_EQ(Engine::IsContaindType(c.value), c.contained);
    }
}

// Three tiles of one value side by side on the top layer, so nothing covers them.
TEST(EngineBlockValue, SelectableAndCountingByKind) {
    struct Case {
        int value;
        bool selectable;
        // Whether the tile still has to go before the board counts as clear.
        bool counts;
    };
    // The two answers part for 8000, 12000 and 19000: ice and closed numbers cannot be taken yet,
    // but they still keep the board from being clear. Rocks, locks and 9000 are neither selectable
    // nor counted.
    const Case cases[] = {
        {1, true, true},     {2000, false, false}, {2001, false, false}, {2002, false, false},
        {3000, true, true},  {3001, false, false}, {4000, true, true},   {4001, false, false},
        {5000, true, true},  {5001, false, false}, {6000, true, true},   {7000, true, true},
        {8000, false, true}, {9000, false, false}, {12000, false, true}, {19000, false, true},
        {11001, true, true}, {19001, true, true},  {21000, true, true},  {22000, true, true},
        {23000, true, true}, {30000, true, true},  {12345, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        MapDraft draft;
        // Three equal tiles, because loading fails when the number of tiles that need a picture is
        // no multiple of three. A lone 6000 or 8000 would never get as far as the checks.
        draft.Put(0, 0, 6, c.value).Put(2, 0, 6, c.value).Put(4, 0, 6, c.value);
        Engine engine;
        ASSERT_TRUE(LoadDraft(engine, draft));
        EXPECT_EQ(engine.IsSelectable(0, 0, 6), c.selectable);
        // IsClickable looks only at covering, so it holds even for a rock. GetClickableCount also
        // asks for a selectable tile and therefore gives 0 for the same three rocks.
        EXPECT_TRUE(engine.IsClickable(0, 0, 6));
        EXPECT_EQ(engine.GetClickableCount(), c.selectable ? 3 : 0);
        EXPECT_EQ(engine.GetRemaindBlockCount(), c.counts ? 3 : 0);
        EXPECT_EQ(engine.IsAllClear(), !c.counts);
    }
}

// The upper cells that cover a tile, by its position type: (dx, dy, covering upper types).
struct Cover {
    // Offset from the lower tile's cell to the upper one's; rows grow downwards.
    int dx, dy;
    std::vector<int> upperTypes;
};
// Indexed by the lower tile's position type, with an empty entry 0 because types start at 1. The
// entries match tiles one cell large where type 2 is shifted half a cell left, type 3 half a cell
// up and type 4 both ways. A type 1 tile, for example, is overlapped from the right neighbour by
// types 2 and 4, but a type 3 there only touches its edge.
const std::vector<Cover> COVERS[5] = {
    {},
    {{0, 0, {1, 2, 3, 4}}, {1, 0, {2, 4}}, {0, 1, {3, 4}}, {1, 1, {4}}},
    {{0, 0, {1, 2, 3, 4}}, {-1, 0, {1, 3}}, {-1, 1, {3}}, {0, 1, {3, 4}}},
    {{0, 0, {1, 2, 3, 4}}, {1, 0, {2, 4}}, {1, -1, {2}}, {0, -1, {1, 2}}},
    {{0, 0, {1, 2, 3, 4}}, {-1, 0, {1, 3}}, {0, -1, {1, 2}}, {-1, -1, {1}}},
};

// An offset or type not listed means uncovered, so the test below checks the pairs that must not
// cover as strictly as those that must.
bool Covers(int p, int dx, int dy, int q) {
    for (const Cover& c : COVERS[p])
        if (c.dx == dx && c.dy == dy &&
            std::find(c.upperTypes.begin(), c.upperTypes.end(), q) != c.upperTypes.end())
            return true;
    return false;
}

// Runs 4 lower types, 9 offsets, 4 upper types and 2 layers: 288 boards, each in a fresh engine.
// Layer 3 has two empty layers beneath it, so a check of the next layer alone would fail.
TEST(EngineCovering, EveryNeighbourAndPlacementOneOrTwoLayersUp) {
    for (int p = 1; p <= 4; ++p)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                for (int q = 1; q <= 4; ++q)
                    for (int upperLayer : {1, 3}) {
                        SCOPED_TRACE(testing::Message() << "p=" << p << " d=(" << dx << "," << dy
                                                        << ") q=" << q << " z=" << upperLayer);
                        MapDraft draft;
                        // Neither kind carries a picture, so two tiles load without a group of
                        // three. The upper one is not selectable either, which leaves the lower
                        // tile alone to decide whether the clickable count is 0 or 1.
                        draft.Put(3, 3, 0, BT::KEY_1, p)
                            .Put(3 + dx, 3 + dy, upperLayer, BT::STEAL, q);
                        Engine engine;
                        ASSERT_TRUE(LoadDraft(engine, draft));
                        const bool covered = Covers(p, dx, dy, q);
                        EXPECT_EQ(engine.IsUpperEmpty(3, 3, 0), !covered);
                        EXPECT_EQ(engine.IsClickable(3, 3, 0), !covered);
                        EXPECT_EQ(engine.GetClickableCount(), covered ? 0 : 1);
                    }
}

TEST(EngineCovering, TopLayerAndBoardEdgesAreUncovered) {
    MapDraft draft;
    // Types 1 to 4 stacked on layers 0 to 3. In the same cell every type covers every other, and
    // the type 4 on top has its other neighbours at column or row -1.
    for (int p = 1; p <= 4; ++p) draft.Put(0, 0, p - 1, BT::KEY_1, p);
    // Each corner gets a type whose neighbours lie off the board: type 1 at (9, 9) looks at column
    // 10 and row 10, type 3 at (9, 0) at column 10 and row -1.
    draft.Put(9, 9, 0, BT::KEY_2, 1).Put(9, 0, 0, BT::KEY_2, 3).Put(0, 9, 0, BT::KEY_2, 2);
    draft.Put(5, 5, 6, BT::KEY_3, 4).Put(5, 5, 5, BT::STEAL, 1);
    Engine engine;
    ASSERT_TRUE(LoadDraft(engine, draft));
    EXPECT_TRUE(engine.IsUpperEmpty(5, 5, 6));
    EXPECT_FALSE(engine.IsUpperEmpty(5, 5, 5));
    EXPECT_TRUE(engine.IsUpperEmpty(9, 9, 0));
    EXPECT_TRUE(engine.IsUpperEmpty(9, 0, 0));
    EXPECT_TRUE(engine.IsUpperEmpty(0, 9, 0));
    // The stack at (0, 0): each layer's tile is covered by the one above it.
    EXPECT_FALSE(engine.IsUpperEmpty(0, 0, 0));
    EXPECT_TRUE(engine.IsUpperEmpty(0, 0, 3));
}

TEST(EngineBoard, CellsOutsideTheBoardAnswerDefaults) {
    MapDraft draft;
    // Both extreme corners are occupied, so a lookup that clamped its coordinates would find a
    // real tile and fail the checks.
    draft.Put(0, 0, 0, BT::KEY_1).Put(9, 9, 6, BT::BLACK_1);
    Engine engine;
    ASSERT_TRUE(LoadDraft(engine, draft));
    const std::tuple<int, int, int> outside[] = {{-1, 0, 0}, {0, -1, 0}, {0, 0, -1},    {10, 9, 6},
                                                 {9, 10, 6}, {9, 9, 7},  {100000, 0, 0}};
    for (const auto& [x, y, z] : outside) {
        SCOPED_TRACE(testing::Message() << x << "," << y << "," << z);
        EXPECT_EQ(engine.GetBlockType(x, y, z), BT::BLANK);
        EXPECT_EQ(engine.FilterType(x, y, z), 0);
        EXPECT_FALSE(engine.IsSelectable(x, y, z));
        EXPECT_FALSE(engine.IsContaindType(x, y, z));
        // Outside the board the answer is "not free", so such a cell never passes for an uncovered
        // tile.
        EXPECT_FALSE(engine.IsUpperEmpty(x, y, z));
        EXPECT_EQ(engine.GetPositionType(x, y, z), 0);
        EXPECT_EQ(engine.GetTimer(x, y, z), 0.0f);
        EXPECT_FALSE(engine.UpdateTimer(x, y, z, 1.0f));
        EXPECT_EQ(engine.PushToDeck(x, y, z), -1);
        EXPECT_TRUE(engine.MatchBlock(x, y, z).empty());
    }
    // The refused pushes and matches must leave no trace: the tray is still empty and both tiles
    // are still in place.
    EXPECT_EQ(engine.deckCount(), 0);
    EXPECT_EQ(engine.GetMap().size(), 2u);
}

TEST(EngineBoard, ObstaclesAloneLeaveTheBoardClear) {
    MapDraft draft;
    draft.Put(0, 0, 0, BT::ROCK_1).Put(1, 0, 0, BT::ROCK_3).Put(2, 0, 1, BT::KEY_2_LOCK);
    draft.Put(3, 0, 0, BT::KEY_1_LOCK).Put(4, 0, 0, BT::STEAL);
    Engine engine;
    ASSERT_TRUE(LoadDraft(engine, draft));
    // Clear means that no counted tile is left, not that the cells are empty: all five obstacles
    // remain in GetMap.
    EXPECT_TRUE(engine.IsAllClear());
    EXPECT_EQ(engine.GetRemaindBlockCount(), 0);
    EXPECT_EQ(engine.GetMap().size(), 5u);
}

TEST(EngineBoard, ClosedNumbersAndIceAreNotClearAndCannotBeTaken) {
    MapDraft draft;
    // There is no NUM_1, the number that opens on loading, so both of these stay closed.
    draft.Put(0, 0, 0, BT::NUM_2).Put(1, 0, 0, BT::NUM_9);
    for (int x = 0; x < 3; ++x) draft.Put(x, 5, 0, BT::ICE);
    Engine engine;
    ASSERT_TRUE(LoadDraft(engine, draft));
    EXPECT_FALSE(engine.IsAllClear());
    // Two numbers and three ice tiles. The board is unfinished although no move exists, so a
    // clickable count of 0 must not be read as a win.
    EXPECT_EQ(engine.GetRemaindBlockCount(), 5);
    EXPECT_EQ(engine.GetClickableCount(), 0);
    for (const MapCell& cell : engine.GetMap())
        EXPECT_FALSE(engine.IsSelectable(cell.x, cell.y, cell.z)) << cell.blockValue;
    int x, y, z;
    EXPECT_FALSE(engine.FindHint(x, y, z));
}

TEST(EngineBoard, GetMapListsOccupiedCellsOnceInScanOrder) {
    MapDraft draft;
    // Placed out of order on purpose of the check: the result must follow the scan, which goes by
    // layer, then row, then column. That is why (3, 3) on layer 2 comes before (0, 0) on layer 6.
    draft.Put(9, 9, 6, BT::KEY_3, 4).Put(0, 0, 6, BT::MISSION, 2).Put(5, 1, 0, BT::STEAL, 3);
    draft.Put(4, 1, 0, BT::ROCK_2, 1).Put(0, 2, 0, BT::KEY_1_LOCK, 1).Put(3, 3, 2, 30000, 1);
    Engine engine;
    ASSERT_TRUE(LoadDraft(engine, draft));
    const std::vector<MapCell> expected = {
        {4, 1, 0, 2001, 1},  {5, 1, 0, 9000, 3}, {0, 2, 0, 3001, 1},
        {3, 3, 2, 30000, 1}, {0, 0, 6, 7000, 2}, {9, 9, 6, 5000, 4},
    };
    EXPECT_EQ(engine.GetMap(), expected);
}

TEST(EngineBoard, AnEngineWithoutABoardAnswersSafely) {
    MapDraft draft;
    draft.Put(0, 0, 0, BT::KEY_1).Put(1, 0, 0, BT::KEY_1);
    for (bool disposed : {false, true}) {
        SCOPED_TRACE(disposed ? "after Dispose" : "before Load");
        Engine engine;
        if (disposed) {
            ASSERT_TRUE(LoadDraft(engine, draft));
            // Puts a tile in the tray first, so that the failing Undo further down is also tried
            // after a tray has been in use.
            engine.PushToDeck(0, 0, 0);
            engine.Dispose();
        } else {
            // The constructor's defaults can be checked only before a load, which replaces the
            // dimensions.
            EXPECT_EQ(engine.MapRank(), 1);
            EXPECT_EQ(engine.MapHeight(), 7);
            EXPECT_EQ(engine.MapWidth(), 15);
            EXPECT_TRUE(engine.DEBUG);
        }
        EXPECT_FALSE(engine.HasBoard());
        EXPECT_EQ(engine.GetBlockType(0, 0, 0), BT::BLANK);
        EXPECT_FALSE(engine.IsUpperEmpty(0, 0, 0));
        EXPECT_TRUE(engine.GetMap().empty());
        // No board is not a won board, although the remaining count is 0 as well.
        EXPECT_FALSE(engine.IsAllClear());
        EXPECT_EQ(engine.GetRemaindBlockCount(), 0);
        EXPECT_EQ(engine.GetClickableCount(), 0);
        int x, y, z, idx;
        EXPECT_FALSE(engine.FindHint(x, y, z));
        EXPECT_EQ(engine.PushToDeck(0, 0, 0), -1);
        const int trayBefore = engine.deckCount();
        EXPECT_FALSE(engine.Undo(x, y, z, idx));
        // Undo sets the index to -1 even when it fails; the variable has no value before that
        // call.
        EXPECT_EQ(idx, -1);
        EXPECT_EQ(engine.deckCount(), trayBefore);
        EXPECT_FALSE(engine.DoShuffle(100));
        EXPECT_FALSE(engine.MatchAuto());
        EXPECT_TRUE(engine.MatchSPBlock(BT::MISSION).empty());
        EXPECT_TRUE(engine.MatchSPBlock(BT::KEY_1).empty());
        EXPECT_FALSE(engine.IsMatchable(0, 0, 0, 1, 0, 0));
        EXPECT_EQ(engine.RenderBoard(), "");
        EXPECT_EQ(engine.RenderPositions(), "");
    }
}

}  // namespace
}  // namespace Mosslight::Testing
