// Turns a level's plan into a map text: a layout from the library, special tiles placed
// where they make sense (gifts deep under the pile, steel on the floor, locks over tiles,
// stones and ice beside tiles that will be taken), plain tiles everywhere else.
#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Curve.h"
#include "Layouts.h"

namespace Mosslight::LevelGen {

struct Tile {
    Slot slot;
    int value = 1;  // the kind code as the map text writes it
};

// Nothing when the plan does not fit the layout drawn this time.
std::optional<std::vector<Tile>> BuildTiles(const LevelPlan& plan, std::mt19937& random);

// The editor's map format: seven layers of ten rows, an empty line after each layer, and
// the picture count last.
std::string MapText(const std::vector<Tile>& tiles, int pictures);

// Tiles that count and must be played before every tile in `targets` can be taken: those
// lying over them, and over those, up to the top.
int CoverCount(const std::vector<Tile>& tiles, const std::vector<std::size_t>& targets);

}  // namespace Mosslight::LevelGen
