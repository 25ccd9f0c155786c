// The world half of the showcase: the board camera and a small board of tiles on three
// layers, placed by the game's board rule (column pitch 0.8, row pitch 1.2, 0.15 per layer,
// depth -x - 10z - 3y), each tile a face, a picture and a shade with an animator, over a box
// on the "board" layer that taps are cast against.
#pragma once

#include "scenes/ShowcaseController.h"

namespace Mosslight::Scenes {

// Board units on screen: the pivot's scale.
inline constexpr float SHOWCASE_BOARD_SCALE = 0.9f;

// Makes the camera and the board; fills the controller's camera and tiles.
void BuildShowcaseBoard(ShowcaseController& controller);

}  // namespace Mosslight::Scenes
