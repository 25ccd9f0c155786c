// The hidden-tile verdict: a strategy must clear the board whatever the face-down tiles
// show, which is never easier than clearing it seeing them.
#include "solver/BlindSolver.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/EngineTestSupport.h"
#include "solver/TakeTile.h"

namespace Mosslight::Testing {
namespace {

Engine Loaded(const MapDraft& draft, int types, int deck, std::uint32_t seed = 1) {
    Engine engine;
    engine.DEBUG = false;
    engine.Seed(seed);
    EXPECT_TRUE(
        engine.Load(draft.Text(), draft.Rank(), draft.Width(), draft.Height(), types, deck));
    return engine;
}

MapDraft OpenRow(int kind) {
    MapDraft draft(1, 9, 1);
    for (int x = 0; x < 9; ++x) draft.Put(x, 0, 0, kind);
    return draft;
}

TEST(BlindSolver, NineOpenTilesFaceUpAreFairFaceDownWithATrayOfThreeNot) {
    EXPECT_EQ(SolveBlind(Loaded(OpenRow(1), 3, 3)).verdict, SolveVerdict::Cleared);
    const Engine faceDown = Loaded(OpenRow(V(BT::HIDDEN)), 3, 3);
    EXPECT_EQ(Solve(faceDown).verdict, SolveVerdict::Cleared);  // seeing them, it is easy
    EXPECT_EQ(SolveBlind(faceDown).verdict, SolveVerdict::Impossible);
    // With room for all nine in the tray, any order clears.
    EXPECT_EQ(SolveBlind(Loaded(OpenRow(V(BT::HIDDEN)), 3, 9)).verdict, SolveVerdict::Cleared);
}

TEST(BlindSolver, FindsTheStrategyThatTurnsAFaceDownTileFirst) {
    // Pictures are dealt in threes in scan order: the face-down tiles at 0, 4 and 8 show
    // 1, 2 and 3, and two plain tiles of each picture lie open. Turning a face-down tile
    // first and then taking its two plain partners clears every three, whatever it shows;
    // taking two plain tiles first would leave the third to chance.
    MapDraft draft = OpenRow(1);
    draft.Put(0, 0, 0, BT::HIDDEN).Put(4, 0, 0, BT::HIDDEN).Put(8, 0, 0, BT::HIDDEN);
    EXPECT_EQ(SolveBlind(Loaded(draft, 3, 3)).verdict, SolveVerdict::Cleared);
    // Face-down tiles at 0, 1 and 3 show 1, 1 and 2, beside one plain 1, two plain 2s and
    // three plain 3s: with a tray of 3 some turn of them always jams it.
    MapDraft two = OpenRow(1);
    two.Put(0, 0, 0, BT::HIDDEN).Put(1, 0, 0, BT::HIDDEN).Put(3, 0, 0, BT::HIDDEN);
    const Engine twoDown = Loaded(two, 3, 3);
    EXPECT_EQ(Solve(twoDown).verdict, SolveVerdict::Cleared);
    EXPECT_EQ(SolveBlind(twoDown).verdict, SolveVerdict::Impossible);
}

TEST(BlindSolver, AnswersUnknownAtItsLimit) {
    SolveLimits limits;
    limits.maxNodes = 2;
    EXPECT_EQ(SolveBlind(Loaded(OpenRow(V(BT::HIDDEN)), 3, 9), limits).verdict,
              SolveVerdict::Unknown);
}

// On random tiny boards: without face-down tiles both verdicts agree; with them a fair
// verdict implies a clear with every picture seen.
TEST(BlindSolver, IsNeverEasierThanSeeing) {
    std::mt19937 random(21);
    int compared = 0, stricter = 0;
    for (int board = 0; board < 200; ++board) {
        MapDraft draft(2, 4, 2);
        int pictures = 0, hidden = 0;
        for (int z = 0; z < 2; ++z)
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < 4; ++x) {
                    if (random() % 4 == 0) continue;
                    const int kind = random() % 3 == 0 ? V(BT::HIDDEN) : 1;
                    hidden += kind != 1;
                    ++pictures;
                    draft.Put(x, y, z, kind, 1 + static_cast<int>(random() % 4));
                }
        if (pictures % 3 != 0 || pictures == 0) continue;
        const Engine engine = Loaded(draft, 3, 4, board);
        const SolveVerdict seeing = Solve(engine).verdict;
        const SolveVerdict blind = SolveBlind(engine).verdict;
        ASSERT_NE(blind, SolveVerdict::Unknown);
        if (hidden == 0) {
            EXPECT_EQ(blind, seeing) << draft.Text();
        }
        if (blind == SolveVerdict::Cleared) {
            EXPECT_EQ(seeing, SolveVerdict::Cleared) << draft.Text();
        }
        stricter += blind != seeing;
        ++compared;
    }
    EXPECT_GT(compared, 30);
    EXPECT_GT(stricter, 0);
}

}  // namespace
}  // namespace Mosslight::Testing
