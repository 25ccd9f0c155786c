// The curve of the shipped levels: for each level number, its shape, layers, size,
// pictures and special tiles. The first levels teach with few tiles, few pictures and one
// layer; each special tile first comes alone on an easy level, then joins the others;
// difficulty rises with a small dip after each new tile and a breather every tenth level.
#pragma once

#include <string>

#include "Layouts.h"

namespace Mosslight::LevelGen {

// Special tiles of one level, as counts of tiles (keys, numbers, gifts, octopus and coin
// tiles come in threes, which the counts already are).
struct Specials {
    int hidden = 0, stones = 0, ice = 0, keys = 0, locks = 0, numbers = 0, missions = 0, steel = 0,
        octopus = 0, coins = 0;
};

struct LevelPlan {
    int number = 1;
    Shape shape = Shape::Pyramid;
    int layers = 1;
    int tiles = 12;    // places on the board, special tiles included
    int pictures = 3;  // picture types dealt
    Specials specials;
    std::string teaches;  // the special tile this level introduces, if any
    double effort = 0.0;  // 0 (first level) to 1 (hardest): the curve's own figure
};

constexpr int LEVEL_COUNT = 120;

LevelPlan PlanFor(int number);

// Seconds a good player needs to leave 70 % of the clock for three stars.
int StarTimeSec(const LevelPlan& plan);

}  // namespace Mosslight::LevelGen
