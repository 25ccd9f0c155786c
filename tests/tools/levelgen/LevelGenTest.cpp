// The level generator: the same seed draws the same level, every shape of the library
// stacks into a board the game loads, and a kept level has proven what it must.
#include <gtest/gtest.h>

#include <random>

#include "Builder.h"
#include "Checks.h"
#include "Curve.h"
#include "Layouts.h"
#include "engine/Engine.h"

namespace {

using namespace Mosslight::LevelGen;

std::string Draw(int number, unsigned seed) {
    std::mt19937 random(seed);
    const auto tiles = BuildTiles(PlanFor(number), random);
    return tiles ? MapText(*tiles, PlanFor(number).pictures) : std::string();
}

TEST(LevelGen, TheSameSeedDrawsTheSameLevel) {
    for (int number : {1, 29, 64, 120}) EXPECT_EQ(Draw(number, 5), Draw(number, 5)) << number;
    // The first level is one small rectangle whatever the seed; later ones vary.
    for (int number : {29, 64, 120}) EXPECT_NE(Draw(number, 5), Draw(number, 6)) << number;
}

TEST(LevelGen, EveryShapeStacksWithoutOverlapsInALayerOrFloatingTiles) {
    for (Shape shape : SHAPES) {
        std::mt19937 random(3);
        const std::vector<Slot> slots = MakeLayout(shape, 5, 60, random);
        ASSERT_FALSE(slots.empty()) << ShapeName(shape);
        EXPECT_LE(slots.size(), 60u) << ShapeName(shape);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const Slot& s = slots[i];
            EXPECT_TRUE(s.x >= 0 && s.x < 10 && s.y >= 0 && s.y < 10) << ShapeName(shape);
            bool resting = s.z == 0;
            for (std::size_t j = 0; j < slots.size(); ++j) {
                if (i == j) continue;
                if (slots[j].z == s.z) {
                    EXPECT_FALSE(Overlaps(s, slots[j])) << ShapeName(shape);
                }
                if (slots[j].z == s.z - 1 && Overlaps(s, slots[j])) resting = true;
            }
            EXPECT_TRUE(resting) << ShapeName(shape) << " " << s.x << "," << s.y << "," << s.z;
        }
    }
}

TEST(LevelGen, AKeptLevelLoadsAndIsClearedByTheSolver) {
    // The first level that teaches keys and locks, drawn until one is kept.
    const LevelPlan plan = PlanFor(29);
    ASSERT_EQ(plan.teaches, "keys");
    CheckLimits limits;
    limits.deals = 8;
    for (unsigned seed = 0; seed < 50; ++seed) {
        std::mt19937 random(seed);
        const auto tiles = BuildTiles(plan, random);
        if (!tiles) continue;
        const std::string text = MapText(*tiles, plan.pictures);
        const Verdict verdict = Check(text, *tiles, plan.pictures, limits);
        if (!verdict.kept) continue;
        EXPECT_GE(verdict.solverCleared, 8 * 0.975 - 1e-9);
        Mosslight::Engine engine;
        engine.DEBUG = false;
        EXPECT_TRUE(engine.Load(text, 7, 10, 10, plan.pictures, 9));
        EXPECT_EQ(engine.NormalTypeCnt(), plan.pictures);
        return;
    }
    FAIL() << "no keys level kept in 50 draws";
}

TEST(LevelGen, ACheckRefusesAGiftLyingOnTop) {
    // Three gifts and three plain tiles on one layer: the gifts are won at once.
    std::vector<Tile> tiles;
    for (int x = 0; x < 6; ++x) tiles.push_back({{x, 0, 0, 1}, x < 3 ? 7000 : 1});
    const Verdict verdict = Check(MapText(tiles, 1), tiles, 1, CheckLimits{});
    EXPECT_FALSE(verdict.kept);
    EXPECT_EQ(verdict.why, "gifts too near the top");
}

}  // namespace
