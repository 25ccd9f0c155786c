// Level statistics: the same deals give the same figures on any number of threads, the
// players behave as named, and a cancel stops the run.
#include "solver/LevelStats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "engine/EngineTestSupport.h"
#include "solver/Players.h"

namespace Mosslight::Testing {
namespace {

// Eighteen plain tiles on two layers, the upper one half a cell off: some random taps jam.
std::string TwoLayers() {
    MapDraft draft;
    for (int x = 0; x < 9; ++x) draft.Put(x, 0, 0, 1);
    for (int x = 0; x < 3; ++x) draft.Put(x, 1, 0, 1);
    for (int x = 1; x < 7; ++x) draft.Put(x, 1, 1, 1, 4);
    return draft.Text("6");
}

StatsRequest Request(unsigned threads) {
    StatsRequest request;
    request.mapText = TwoLayers();
    request.runs = 24;
    request.firstSeed = 7;
    request.threads = threads;
    return request;
}

TEST(LevelStats, AreTheSameOnOneThreadAndOnMany) {
    std::string error;
    const auto one = RunLevelStats(Request(1), error);
    const auto many = RunLevelStats(Request(4), error);
    ASSERT_TRUE(one && many) << error;
    EXPECT_EQ(one->runs, 24);
    EXPECT_EQ(one->makeup.tiles, 18);
    EXPECT_EQ(one->makeup.layers, 2);
    EXPECT_EQ(one->makeup.pictures, 6);
    ASSERT_EQ(one->deals.size(), many->deals.size());
    for (std::size_t i = 0; i < one->deals.size(); ++i) {
        EXPECT_EQ(one->deals[i].seed, 7u + i);
        EXPECT_EQ(one->deals[i].solver, many->deals[i].solver);
        EXPECT_EQ(one->deals[i].nodes, many->deals[i].nodes);
        EXPECT_EQ(one->deals[i].random, many->deals[i].random);
        EXPECT_EQ(one->deals[i].blind, many->deals[i].blind);
    }
    EXPECT_EQ(one->solverCleared, 24);
    EXPECT_LT(one->randomCleared, 24);  // the random tapper does jam sometimes
    EXPECT_EQ(one->Difficulty(), many->Difficulty());
    EXPECT_GT(one->Difficulty(), 0.0);
}

TEST(LevelStats, ReportsProgressOnTheCallingThreadUpToTheEnd) {
    std::string error;
    std::vector<int> seen;
    const auto id = std::this_thread::get_id();
    const auto summary = RunLevelStats(Request(3), error, [&](int done, int total) {
        EXPECT_EQ(std::this_thread::get_id(), id);
        EXPECT_EQ(total, 24);
        seen.push_back(done);
    });
    ASSERT_TRUE(summary);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 24);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST(LevelStats, StopsWhenCancelled) {
    std::string error;
    const std::atomic<bool> cancel{true};
    const auto summary = RunLevelStats(Request(2), error, {}, &cancel);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->runs, 0);
}

TEST(LevelStats, RefusesAMapThatDoesNotLoad) {
    StatsRequest request = Request(1);
    request.mapText = MapDraft().Put(0, 0, 0, 1).Text();
    std::string error;
    EXPECT_FALSE(RunLevelStats(request, error));
    EXPECT_EQ(error, "does not load");
}

// Nine tiles in an open row with a tray of 3: whoever sees the pictures clears it by taking
// three alike at a time; face down, a wrong second or third tap jams the tray.
Engine OpenRow(int kind) {
    MapDraft draft(1, 9, 1);
    for (int x = 0; x < 9; ++x) draft.Put(x, 0, 0, kind);
    Engine engine;
    engine.DEBUG = false;
    engine.Seed(3);
    EXPECT_TRUE(engine.Load(draft.Text(), 1, 9, 1, 3, 3));
    return engine;
}

TEST(Players, ThePlayerBlindToFaceDownTilesJamsWhereTheOthersSee) {
    const Engine faceUp = OpenRow(1);
    const Engine faceDown = OpenRow(V(BT::HIDDEN));
    int blindJams = 0, randomJams = 0;
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        EXPECT_TRUE(PlayBlind(faceUp, seed, SolveLimits{}).cleared);
        const PlayOutcome blind = PlayBlind(faceDown, seed, SolveLimits{});
        blindJams += !blind.cleared;
        if (!blind.cleared) {
            EXPECT_LT(blind.share, 1.0);
        }
        randomJams += !PlayAtRandom(faceUp, seed).cleared;
    }
    EXPECT_TRUE(PlayByHint(faceUp).cleared);
    EXPECT_TRUE(PlayByHint(faceDown).cleared);  // the hint knows every picture
    EXPECT_GT(blindJams, 0);
    EXPECT_GT(randomJams, 0);
}

}  // namespace
}  // namespace Mosslight::Testing
