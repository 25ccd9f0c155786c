// The level editor's scene (build index 3, "Editor", `mosslight --editor`): the grid of 7
// layers of 10 x 10 cells, the tool palette with each tool's picture, the layer and grid
// switches, the half-cell arrows, the type-count and file-name fields, the action buttons
// and the message line. A test play runs the layout in the in-game scene and comes back.
#pragma once

#include <string_view>

#include "scenes/GameScenes.h"

namespace Mosslight::Scenes {

inline constexpr std::string_view EDITOR = "Editor";

void RegisterEditor();

}  // namespace Mosslight::Scenes
