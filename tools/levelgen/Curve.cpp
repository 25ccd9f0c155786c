// The numbers of the curve.
#include "Curve.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace Mosslight::LevelGen {

namespace {

// Each special tile's first level; it comes alone there.
struct Introduction {
    int level;
    const char* name;
};
constexpr Introduction INTRODUCTIONS[] = {
    {11, "hidden"},  {17, "stones"}, {23, "ice"},     {29, "keys"},  {36, "numbers"},
    {43, "mission"}, {50, "steel"},  {57, "octopus"}, {64, "coins"},
};

// The curve before its dips: slow at first, then steady.
double Rise(int number) {
    const double t = (number - 1) / static_cast<double>(LEVEL_COUNT - 1);
    return 0.06 + 0.94 * std::pow(t, 1.3);
}

// A new tile is met on an easy board; the two levels after it climb back.
double Dip(int number) {
    for (const Introduction& i : INTRODUCTIONS) {
        if (number == i.level) return 0.5;
        if (number == i.level + 1) return 0.7;
        if (number == i.level + 2) return 0.85;
    }
    if (number > 70 && number % 10 == 0) return 0.8;
    return 1.0;
}

int Threes(double value) {
    return std::max(3, static_cast<int>(std::lround(value / 3.0)) * 3);
}

// How much of one special tile a level carries, at the level's effort; on its first
// level the smallest amount.
void Add(Specials& s, const std::string& name, double e, bool first) {
    const auto scaled = [&](int least, int most) {
        return first ? least : least + static_cast<int>(std::lround(e * (most - least)));
    };
    if (name == "hidden") s.hidden = scaled(3, 15);
    if (name == "stones") s.stones = scaled(2, 6);
    if (name == "ice") s.ice = scaled(3, 9);
    if (name == "keys") {
        s.keys = 3;
        s.locks = scaled(1, 4);
    }
    if (name == "numbers") s.numbers = 3 * scaled(2, 4);
    if (name == "mission") s.missions = 3;
    if (name == "steel") s.steel = scaled(2, 4);
    if (name == "octopus") s.octopus = 3;
    if (name == "coins") s.coins = 3;
}

// Gifts need a deep pile to lie under, or they would be won before most tiles are played.
LevelPlan Deepened(LevelPlan plan) {
    if (plan.specials.missions > 0) {
        plan.shape = Shape::Ring;
        plan.layers = std::max(plan.layers, 5);
        plan.tiles = std::max(plan.tiles, 45);
    }
    return plan;
}

}  // namespace

LevelPlan PlanFor(int number) {
    LevelPlan plan;
    plan.number = number;
    const double e = std::clamp(Rise(number) * Dip(number), 0.0, 1.0);
    plan.effort = e;
    std::mt19937 random(static_cast<std::uint32_t>(number) * 7919u + 17u);

    // The first five teach the tray alone: one layer, then two, a handful of pictures.
    static constexpr int FIRST_TILES[] = {12, 15, 18, 24, 27};
    static constexpr int FIRST_LAYERS[] = {1, 1, 2, 2, 2};
    static constexpr int FIRST_PICTURES[] = {3, 3, 3, 4, 4};
    if (number <= 5) {
        plan.tiles = FIRST_TILES[number - 1];
        plan.layers = FIRST_LAYERS[number - 1];
        plan.pictures = FIRST_PICTURES[number - 1];
        plan.shape = number % 2 == 1 ? Shape::Pyramid : Shape::Wall;
        return plan;
    }
    plan.shape = SHAPES[static_cast<std::size_t>(number) % std::size(SHAPES)];
    plan.layers = std::clamp(2 + static_cast<int>(std::lround(e * 5.0)), 2, 7);
    plan.tiles = std::min(99, Threes(27 + e * 75));
    plan.pictures = std::clamp(4 + static_cast<int>(std::lround(e * 5.0)), 4, 9);

    for (const Introduction& i : INTRODUCTIONS) {
        if (number == i.level) {
            plan.teaches = i.name;
            Add(plan.specials, i.name, e, true);
            return Deepened(plan);
        }
    }
    // Afterwards the newest tile stays for a while; older ones come back now and then,
    // more often as the curve climbs.
    const Introduction* newest = nullptr;
    for (const Introduction& i : INTRODUCTIONS)
        if (i.level < number) newest = &i;
    for (const Introduction& i : INTRODUCTIONS) {
        if (i.level >= number) continue;
        const bool recent = &i == newest && number - i.level < 6;
        const double chance = 0.2 + 0.3 * e;
        if (recent || std::uniform_real_distribution<double>(0, 1)(random) < chance)
            Add(plan.specials, i.name, e, false);
    }
    return Deepened(plan);
}

int StarTimeSec(const LevelPlan& plan) {
    const Specials& s = plan.specials;
    const int special = s.hidden + s.stones + s.ice + s.keys + s.locks + s.numbers + s.missions +
                        s.steel + s.octopus + s.coins;
    const double perTap = 1.0 + 0.04 * plan.pictures + 0.5 * special / std::max(plan.tiles, 1);
    const double seconds = plan.tiles * perTap / 0.3;
    return std::max(30, static_cast<int>(std::ceil(seconds / 5.0)) * 5);
}

}  // namespace Mosslight::LevelGen
