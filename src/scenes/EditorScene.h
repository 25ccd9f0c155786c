// The level editor's scene (build index 3, "Editor", `mosslight --editor`): the grid of 7
// layers of 10 x 10 cells, the tool palette with each tool's picture, the layer and grid
// switches, the half-cell arrows, the type-count and file-name fields, the action buttons
// and the message line. A test play runs the layout on the board and comes back to it.
#pragma once

#include <string_view>

namespace Mosslight::Scenes {

inline constexpr std::string_view EDITOR = "Editor";
inline constexpr int EDITOR_BUILD_INDEX = 3;

void RegisterEditor();

}  // namespace Mosslight::Scenes
