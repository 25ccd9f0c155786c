// Shuffling moves only the plain pictures; the hint prefers tiles that help the tray.
#include <limits>
#include <random>
#include <tuple>

#include "EngineTestSupport.h"

namespace Mosslight::Testing {
namespace {

// Compares boards before and after a shuffle, counts the random draws behind it, and checks which
// tile FindHint picks. Values lists the cell values in GetMap's order, so two lists can be
// compared index by index while no tile leaves the board. Loading shuffles as well: a random
// source that is to see those draws must be set before Load, and one that records a single later
// shuffle must be set after it. The tray tests for the hint take their tiles first and ask
// afterwards.
std::vector<int> Values(const Engine& engine) {
    std::vector<int> values;
    for (const MapCell& cell : engine.GetMap()) values.push_back(cell.blockValue);
    return values;
}

// Plain tiles of six pictures among tiles that must never move.
MapDraft MixedBoard() {
    MapDraft draft;
    for (int k = 0; k < 18; ++k) draft.Put(k % 10, k / 10, 0, BT::NORMAL, 1 + k % 4);
    for (int x = 0; x < 3; ++x) draft.Put(x, 4, 0, BT::HIDDEN).Put(x, 5, 0, BT::ICE);
    const int fixed[] = {3000, 3001, 4000, 2000, 7000, 9000, 12000, 11000, 19001, 21000};
    for (int x = 0; x < 10; ++x) draft.Put(x, 7, 0, fixed[x]);
    draft.Put(0, 9, 1, 30000).Put(1, 9, 1, 30000);
    return draft;
}

TEST(EngineShuffle, OnlyPlainAndCoinTilesTradeValues) {
    Engine engine;
    ASSERT_TRUE(LoadDraft(engine, MixedBoard(), 6));
    const std::vector<MapCell> loaded = engine.GetMap();
    std::vector<int> targets;
    bool moved = false;
    for (int round = 0; round < 20; ++round) {
        ASSERT_TRUE(engine.DoShuffle(100));
        const std::vector<MapCell> now = engine.GetMap();
        ASSERT_EQ(now.size(), loaded.size());
        std::vector<int> before, after;
        for (std::size_t k = 0; k < now.size(); ++k) {
            EXPECT_EQ(now[k].x, loaded[k].x);
            EXPECT_EQ(now[k].positionType, loaded[k].positionType);
            const int value = loaded[k].blockValue;
            // Target cells are told by their loaded value. That holds in every round because
            // targets trade among themselves, so a target cell still holds a target's value.
            if ((value >= 1 && value <= 999) || value == 30000) {
                before.push_back(value);
                after.push_back(now[k].blockValue);
                moved |= now[k].blockValue != value;
            } else {
                EXPECT_EQ(now[k].blockValue, value) << "cell " << k;
            }
        }
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before);
    }
    // Without this a shuffle that does nothing would pass the comparisons above.
    EXPECT_TRUE(moved);
    // 18 plain tiles, 6 hidden and ice, 2 coins and 7 of the fixed row make 33; of that row the
    // lock 3001, the stone 2000 and the steal tile 9000 do not count.
    EXPECT_EQ(engine.GetRemaindBlockCount(), 33);
}

TEST(EngineShuffle, DrawsPairTheFirstHalfWithTheSecond) {
    MapDraft draft;
    // Five targets give halves of 5 / 2 = 2: entries 0 and 1 trade with 2 and 3, and entry 4 has
    // no partner. The hidden tile brings the count to six but is no target.
    for (int x = 0; x < 5; ++x) draft.Put(x, 0, 0, BT::NORMAL);
    draft.Put(0, 1, 0, BT::HIDDEN);
    std::vector<std::pair<int, int>> draws;
    Engine engine;
    engine.SetRandom([&](int low, int high) {
        draws.push_back({low, high});
        return high - 1;
    });
    ASSERT_TRUE(engine.Load(draft.Text(), 7, 10, 10, 0, 9));
    const std::vector<int> loaded = Values(engine);
    EXPECT_EQ(loaded[4], 2) << "with five targets the fifth keeps its picture";
    EXPECT_EQ(draws.size(), 20u);  // ten rounds over a half of two
    for (const auto& draw : draws) EXPECT_EQ(draw, std::make_pair(0, 2));
    for (int k = 0; k < 5; ++k) {
        engine.DoShuffle(1);
        EXPECT_EQ(Values(engine)[4], 2);
    }
}

TEST(EngineShuffle, EachExchangeTradesAFirstHalfEntryWithASecondHalfOneCoinsIncluded) {
    // Targets in scan order: plain, coin, plain, coin, plain, coin (then hidden tiles, which
    // stay). With six targets the halves are 0-2 and 3-5.
    MapDraft draft;
    for (int x = 0; x < 6; ++x) draft.Put(x, 0, 0, x % 2 == 0 ? V(BT::NORMAL) : 30000);
    for (int x = 0; x < 3; ++x) draft.Put(x, 1, 0, BT::HIDDEN);
    Engine engine;
    ASSERT_TRUE(LoadDraft(engine, draft, 1));
    const std::vector<int> before = Values(engine);

    // Recorded draws; then the same exchanges worked out here as the rule gives them.
    std::vector<std::pair<int, int>> ranges;
    std::vector<int> draws;
    std::mt19937 source(5);
    // Set after the load, so that just the draws of the one shuffle are recorded.
    engine.SetRandom([&](int low, int high) {
        ranges.push_back({low, high});
        // The distribution includes both ends while high is exclusive, hence high - 1.
        draws.push_back(std::uniform_int_distribution<int>(low, high - 1)(source));
        return draws.back();
    });
    ASSERT_TRUE(engine.DoShuffle(1));
    ASSERT_EQ(ranges.size(), 30u) << "one shuffle: ten rounds over a half of three";
    std::vector<int> targets(before.begin(), before.begin() + 6);
    for (int round = 0, k = 0; round < 10; ++round) {
        // A draw counts from the start of the second half: a draw of 2 for i = 0 swaps entries 0
        // and 5. k runs on through the rounds, using the 30 draws in order.
        for (int i = 0; i < 3; ++i, ++k) std::swap(targets[i], targets[draws[k] + 3]);
    }
    for (const auto& range : ranges) EXPECT_EQ(range, std::make_pair(0, 3));
    std::vector<int> after = Values(engine);
    EXPECT_EQ(std::vector<int>(after.begin(), after.begin() + 6), targets);
    EXPECT_EQ(std::vector<int>(after.begin() + 6, after.end()),
              std::vector<int>(before.begin() + 6, before.end()));
    // The coins left the cells they were dealt to.
    EXPECT_NE(std::vector<int>(after.begin(), after.begin() + 6),
              std::vector<int>(before.begin(), before.begin() + 6));
    EXPECT_EQ(std::count(after.begin(), after.end(), 30000), 3);
}

TEST(EngineShuffle, AStrayRandomSourceCannotBreakTheBoard) {
    // MixedBoard has 20 targets, 18 plain and 2 coins, so a shuffle asks for draws from 0 to 9.
    // The values -7, 1000 and the smallest int fall outside; 2 is in range but comes back for
    // every draw.
    for (int stray : {-7, 2, 1000, std::numeric_limits<int>::min()}) {
        Engine engine;
        engine.SetRandom([stray](int, int) { return stray; });
        ASSERT_TRUE(engine.Load(MixedBoard().Text(), 7, 10, 10, 6, 9));
        std::vector<int> values = Values(engine);
        ASSERT_TRUE(engine.DoShuffle(100));
        std::vector<int> after = Values(engine);
        std::sort(values.begin(), values.end());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, values);
    }
}

TEST(EngineShuffle, ABoardWithNothingToTakeShufflesAHundredTimesMoreAndFails) {
    MapDraft draft;
    // Each plain tile lies under a steal tile, and the lock, stone and closed number added next
    // cannot be taken, so no shuffle can bring up a takeable tile.
    for (int x = 0; x < 6; ++x) draft.Put(x, 0, 0, BT::NORMAL).Put(x, 0, 1, BT::STEAL);
    draft.Put(0, 3, 0, BT::KEY_1_LOCK).Put(1, 3, 0, BT::ROCK_2).Put(2, 3, 0, BT::NUM_3);
    int draws = 0;
    Engine engine;
    engine.SetRandom([&](int low, int) {
        ++draws;
        return low;
    });
    EngineLogCapture log;
    ASSERT_TRUE(engine.Load(draft.Text(), 7, 10, 10, 0, 9));
    // Six targets take 10 rounds of 3 draws, 30 per shuffle. The first shuffle and 100 repeats
    // make 3030 draws; Load still returns true and logs the failure.
    EXPECT_EQ(draws, 101 * 30);
    EXPECT_TRUE(log.Has(EngineLogLevel::Error, "Shuffle loopCnt : 100"));
    log.lines.clear();
    draws = 0;
    EXPECT_FALSE(engine.DoShuffle(100));
    EXPECT_EQ(draws, 101 * 30);
    EXPECT_EQ(log.Plain(), std::vector<std::string>{"Shuffle loopCnt : 100"});
    // An argument of 1 reports success although nothing can be taken, so the result alone does not
    // promise a move.
    EXPECT_TRUE(engine.DoShuffle(1));
    int x, y, z;
    EXPECT_FALSE(engine.FindHint(x, y, z));
    EXPECT_EQ(std::vector<int>({x, y, z}), std::vector<int>({-1, -1, -1}));
}

// Pictures are kinds here (A = 3000, B = 4000, ...), so nothing moves in a shuffle. The
// tray is filled from tiles in row 9 that are taken off the board.
TEST(EngineHint, PrefersTilesThatHelpTheTray) {
    struct Case {
        const char* name;
        std::string tray;
        std::vector<std::tuple<int, int, int, char>> board;  // x, y, z, picture
        std::vector<int> hint;
    };
    // With one or two in the tray, one tile of the same picture is enough. With three it must be
    // there twice: in BBC the C that comes first in the scan is passed over for the B that makes a
    // triple.
    const Case cases[] = {
        {"empty tray: lowest layer first", "", {{0, 0, 2, 'A'}, {9, 8, 0, 'B'}}, {9, 8, 0}},
        {"tray of one: a tile of its picture", "B", {{0, 0, 0, 'A'}, {1, 0, 0, 'B'}}, {1, 0, 0}},
        {"tray of two: any tray picture", "AC", {{0, 0, 0, 'B'}, {1, 0, 0, 'C'}}, {1, 0, 0}},
        {"tray of two, none wanted: the first", "AC", {{5, 0, 0, 'B'}, {1, 0, 1, 'D'}}, {5, 0, 0}},
        {"tray 5, 5, 7: the tile that completes",
         "BBC",
         {{0, 0, 0, 'C'}, {1, 0, 0, 'B'}},
         {1, 0, 0}},
        {"tray 5, 7, 9: the first", "ABC", {{0, 0, 0, 'D'}, {1, 0, 0, 'A'}}, {0, 0, 0}},
        {"tray of three, a pair in it but no completer",
         "BBC",
         {{3, 3, 0, 'D'}, {4, 3, 0, 'C'}},
         {3, 3, 0}},
        {"covered tiles are never hinted",
         "B",
         {{0, 0, 0, 'A'}, {1, 0, 0, 'B'}, {1, 0, 1, 'S'}},
         {0, 0, 0}},
    };
    const auto value = [](char picture) {
        // S and D are tested first because the formula would turn D into 6000, a hidden tile; B
        // gives 3000 + 1000 = 4000.
        return picture == 'S' ? 9000 : picture == 'D' ? 7000 : 3000 + 1000 * (picture - 'A');
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapDraft draft;
        for (const auto& [x, y, z, picture] : c.board) draft.Put(x, y, z, value(picture));
        for (std::size_t k = 0; k < c.tray.size(); ++k)
            draft.Put(static_cast<int>(k), 9, 6, value(c.tray[k]));
        Engine engine;
        ASSERT_TRUE(LoadDraft(engine, draft));
        for (std::size_t k = 0; k < c.tray.size(); ++k) Take(engine, static_cast<int>(k), 9, 6);
        ASSERT_EQ(engine.deckCount(), static_cast<int>(c.tray.size()));
        int x, y, z;
        ASSERT_TRUE(engine.FindHint(x, y, z));
        EXPECT_EQ(std::vector<int>({x, y, z}), c.hint);
    }
}

TEST(EngineHint, MatchableTilesAreTakeableAndAlike) {
    MapDraft draft;
    for (int x = 0; x < 3; ++x)
        draft.Put(x, 0, 0, BT::HIDDEN).Put(x, 1, 0, BT::ICE).Put(x, 3, 0, BT::NORMAL);
    for (int x = 0; x < 3; ++x) draft.Put(x, 2, 0, BT::KEY_1);
    // Covers the third key, so the pair (0, 2) and (2, 2) fails on cover and not on kind.
    draft.Put(2, 2, 1, BT::STEAL);
    Engine engine;
    ASSERT_TRUE(LoadDraft(engine, draft, 2));
    // Pictures in scan order: hidden 1, 1, 1; ice 2, 2, 2; plain 1, 1, 1.
    EXPECT_TRUE(engine.IsMatchable(0, 3, 0, 1, 3, 0));
    EXPECT_TRUE(engine.IsMatchable(0, 0, 0, 2, 3, 0)) << "hidden 6001 and plain 1";
    EXPECT_TRUE(engine.IsMatchable(0, 2, 0, 1, 2, 0));
    EXPECT_FALSE(engine.IsMatchable(0, 2, 0, 2, 2, 0)) << "covered";
    EXPECT_FALSE(engine.IsMatchable(0, 0, 0, 0, 2, 0)) << "different pictures";
    EXPECT_FALSE(engine.IsMatchable(0, 1, 0, 1, 1, 0)) << "ice cannot be taken";
    // x = -1 lies outside the board and has to give false.
    EXPECT_FALSE(engine.IsMatchable(0, 0, 0, -1, 0, 0));
}

}  // namespace
}  // namespace Mosslight::Testing
