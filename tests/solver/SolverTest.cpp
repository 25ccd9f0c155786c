// The exact solver on boards whose answer is known: small hand-made ones, one where the
// obvious tap loses, impossible ones, and random tiny boards checked by brute force.
#include "solver/Solver.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/EngineTestSupport.h"
#include "solver/BruteForce.h"
#include "solver/TakeTile.h"

namespace Mosslight::Testing {
namespace {

// Loads a drawn board with a fixed random source and the given tray size.
Engine Loaded(const MapDraft& draft, int types, int deck) {
    Engine engine;
    engine.DEBUG = false;
    engine.Seed(1);
    EXPECT_TRUE(
        engine.Load(draft.Text(), draft.Rank(), draft.Width(), draft.Height(), types, deck));
    return engine;
}

// Plays the solver's answer on a copy: every tap must be legal and the board must end clear.
void ExpectClears(const Engine& start, const SolveResult& result) {
    ASSERT_EQ(result.verdict, SolveVerdict::Cleared);
    Engine engine = start;
    for (const TileMove& move : result.moves)
        ASSERT_TRUE(TakeTile(engine, move.x, move.y, move.z))
            << move.x << "," << move.y << "," << move.z;
    EXPECT_TRUE(engine.IsAllClear());
}

TEST(Solver, ClearsThreeAlikeInThreeTaps) {
    MapDraft draft(1, 3, 1);
    draft.Put(0, 0, 0, 1).Put(1, 0, 0, 1).Put(2, 0, 0, 1);
    const Engine engine = Loaded(draft, 1, 9);
    const SolveResult result = Solve(engine);
    ExpectClears(engine, result);
    EXPECT_EQ(result.moves.size(), 3u);
}

// Face-down tiles keep the pictures dealt in scan order (1, 1, 1, 2, 2, 2, ...), so these
// boards are the same for every shuffle. With two picture types the deal wraps: layer 0
// and layer 2 hold picture 1, layer 1 picture 2.
//
//   layer 2:  .  .  Y  .  X  P2        (picture 1)
//   layer 1:  q2 q3 q1 .  .  .         (picture 2)
//   layer 0:  Z  W  .  P1 .  .         (picture 1)
MapDraft TwoWaysToFinishAThree() {
    MapDraft draft(3, 6, 1);
    const int hidden = V(BT::HIDDEN);
    draft.Put(0, 0, 0, hidden).Put(1, 0, 0, hidden).Put(3, 0, 0, hidden);
    draft.Put(0, 0, 1, hidden).Put(1, 0, 1, hidden).Put(2, 0, 1, hidden);
    draft.Put(2, 0, 2, hidden).Put(4, 0, 2, hidden).Put(5, 0, 2, hidden);
    return draft;
}

// With a tray of 3 holding two 1s, both X and Y finish a three. X lies over nothing and Y
// over a 2; finishing with X leaves the 2s locked behind each other and the tray jams.
TEST(Solver, FinishingAThreeWithTheFreeTileLosesAndTheSolverAvoidsIt) {
    Engine engine = Loaded(TwoWaysToFinishAThree(), 2, 3);
    ASSERT_TRUE(TakeTile(engine, 3, 0, 0));  // P1
    ASSERT_TRUE(TakeTile(engine, 5, 0, 2));  // P2
    ASSERT_EQ(engine.deckCount(), 2);

    Engine withX = engine;
    ASSERT_TRUE(TakeTile(withX, 4, 0, 2));
    EXPECT_EQ(withX.deckCount(), 0);                            // the three cleared...
    EXPECT_EQ(Solve(withX).verdict, SolveVerdict::Impossible);  // ...and the level is lost
    EXPECT_FALSE(BruteForceClears(withX));

    const SolveResult result = Solve(engine);
    ExpectClears(engine, result);
    EXPECT_EQ(result.moves.front(), (TileMove{2, 0, 2}));  // Y
}

TEST(Solver, ProvesATileUnderALockWithoutKeysImpossible) {
    MapDraft draft(2, 3, 1);
    draft.Put(0, 0, 0, 1).Put(1, 0, 0, 1).Put(2, 0, 0, 1).Put(1, 0, 1, BT::KEY_1_LOCK);
    const Engine engine = Loaded(draft, 1, 9);
    const SolveResult result = Solve(engine);
    EXPECT_EQ(result.verdict, SolveVerdict::Impossible);
    EXPECT_TRUE(result.moves.empty());
}

TEST(Solver, ClearsByKeysThatOpenTheLocks) {
    // Three keys free on the left; a lock over the middle one of three plain tiles.
    MapDraft draft(2, 6, 1);
    draft.Put(0, 0, 0, BT::KEY_1).Put(1, 0, 0, BT::KEY_1).Put(2, 0, 0, BT::KEY_1);
    draft.Put(3, 0, 0, 1).Put(4, 0, 0, 1).Put(5, 0, 0, 1).Put(4, 0, 1, BT::KEY_1_LOCK);
    const Engine engine = Loaded(draft, 1, 9);
    ExpectClears(engine, Solve(engine));
}

TEST(Solver, AnswersUnknownAtTheLimitAndWhenCancelled) {
    Engine engine = Loaded(TwoWaysToFinishAThree(), 2, 3);
    SolveLimits limits;
    limits.maxNodes = 1;
    EXPECT_EQ(Solve(engine, limits).verdict, SolveVerdict::Unknown);

    const std::atomic<bool> cancelled{true};
    limits.maxNodes = 1'000'000;
    limits.cancel = &cancelled;
    EXPECT_EQ(Solve(engine, limits).verdict, SolveVerdict::Unknown);
}

TEST(Solver, LeavesTheEngineItWasGivenAlone) {
    const Engine engine = Loaded(TwoWaysToFinishAThree(), 2, 3);
    const auto before = engine.GetMap();
    ExpectClears(engine, Solve(engine));
    EXPECT_EQ(engine.GetMap(), before);
    EXPECT_EQ(engine.deckCount(), 0);
}

TEST(Solver, AnEngineWithoutABoardCannotBeCleared) {
    EXPECT_EQ(Solve(Engine()).verdict, SolveVerdict::Impossible);
}

// Random tiny boards of plain, face-down, stone and ice tiles in three layers, each with
// every placement, solved from the start and from a few random taps in: the solver and the
// brute force must agree, and both answers must occur.
TEST(Solver, AgreesWithBruteForceOnTinyBoards) {
    std::mt19937 random(12);
    int cleared = 0, impossible = 0;
    for (int board = 0; board < 300; ++board) {
        MapDraft draft(3, 3, 2);
        const int kinds[] = {1, 1, V(BT::HIDDEN), V(BT::ICE), V(BT::ROCK_3), V(BT::KEY_1)};
        int pictures = 0;
        for (int z = 0; z < 3; ++z)
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < 3; ++x) {
                    if (random() % 3 == 0) continue;
                    const int kind = kinds[random() % 6];
                    if (kind == V(BT::KEY_1)) continue;  // keys would need a full three
                    pictures += Engine::IsContaindType(kind);
                    draft.Put(x, y, z, kind, 1 + static_cast<int>(random() % 4));
                }
        if (pictures % 3 != 0 || pictures == 0) continue;
        const int deck = 3 + static_cast<int>(random() % 2);
        Engine engine = Loaded(draft, 2 + static_cast<int>(random() % 2), deck);
        for (int taps = static_cast<int>(random() % 3); taps > 0; --taps) {
            std::vector<TileMove> free;
            for (int z = 0; z < 3; ++z)
                for (int y = 0; y < 2; ++y)
                    for (int x = 0; x < 3; ++x)
                        if (IsTakeable(engine, x, y, z)) free.push_back({x, y, z});
            if (free.empty()) break;
            const TileMove tap = free[random() % free.size()];
            TakeTile(engine, tap.x, tap.y, tap.z);
        }
        const SolveResult result = Solve(engine);
        const bool expected = BruteForceClears(engine);
        ASSERT_NE(result.verdict, SolveVerdict::Unknown);
        ASSERT_EQ(result.verdict == SolveVerdict::Cleared, expected) << draft.Text();
        if (expected) {
            ExpectClears(engine, result);
            ++cleared;
        } else {
            ++impossible;
        }
    }
    EXPECT_GT(cleared, 20);
    EXPECT_GT(impossible, 20);
}

}  // namespace
}  // namespace Mosslight::Testing
