// One tap on a tile, as the board plays it: into the tray, off the board with its
// neighbours' reactions, and a triple's effect and clearing. The solver, the players of
// the statistics and the level tool all take tiles through this one function.
#pragma once

#include "engine/Engine.h"

namespace Mosslight {

// False, with nothing changed, when the tile cannot be taken (not selectable, covered,
// no tile) or the tray is full.
bool TakeTile(Engine& engine, int x, int y, int z);

// Whether the tile at (x, y, z) can be taken now (selectable and uncovered).
inline bool IsTakeable(const Engine& engine, int x, int y, int z) {
    return engine.IsSelectable(x, y, z) && engine.IsUpperEmpty(x, y, z);
}

}  // namespace Mosslight
