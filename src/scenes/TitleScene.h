// The title scene (build index 1, "Title"): the title's background and emblem, its
// character, the next level's number, the play button and the sound switch.
#pragma once

#include <string_view>

namespace Mosslight::Scenes {

inline constexpr std::string_view TITLE = "Title";
inline constexpr int TITLE_BUILD_INDEX = 1;

void RegisterTitle();

}  // namespace Mosslight::Scenes
