// Every scene of the game under its name and build index: the loader (0), the title (1),
// the in-game scene (2) and the level editor (3).
#pragma once

namespace Mosslight::Scenes {

inline constexpr int EDITOR_BUILD_INDEX = 3;

void RegisterGameScenes();

}  // namespace Mosslight::Scenes
