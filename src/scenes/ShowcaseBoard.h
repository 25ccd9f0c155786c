// The level the showcase plays on the game's own board (BuildBoard): tiles on three layers,
// half-cell shifts and a stone.
#pragma once

#include <string>

namespace Mosslight::Scenes {

// The showcase's level: a 6 x 4 layer, a 4 x 2 layer with a stone over it, and two tiles
// shifted half a cell left on top; eleven pictures, three tiles each.
[[nodiscard]] std::string ShowcaseMap();
inline constexpr int SHOWCASE_TYPES = 11;

}  // namespace Mosslight::Scenes
