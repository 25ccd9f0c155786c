// What a generated level must prove before it is kept: it loads as the game loads it, the
// exact solver clears enough deals with the game's tray, and no gift can be won before
// most tiles are played. The editor's self-play check is run and counted alongside.
#pragma once

#include <string>
#include <vector>

#include "Builder.h"

namespace Mosslight::LevelGen {

struct CheckLimits {
    int deals = 40;               // seeded deals the solver must clear
    double solverTarget = 0.975;  // share of them
    double giftCover = 0.5;       // share of the counting tiles lying over the gifts
    unsigned threads = 4;
};

struct Verdict {
    bool kept = false;
    std::string why;  // the first check that failed
    int tiles = 0;    // counting tiles
    int solverCleared = 0;
    int deals = 0;
    int selfPlayPasses = 0;  // of DesignerSeeds(), those the editor's check passes
};

// The seeds the editor's check is run with: the first twelve and 99 and 2024.
std::vector<unsigned> DesignerSeeds();

Verdict Check(const std::string& text, const std::vector<Tile>& tiles, int pictures,
              const CheckLimits& limits);

}  // namespace Mosslight::LevelGen
