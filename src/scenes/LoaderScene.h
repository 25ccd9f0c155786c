// The loader scene, the first of the game (build index 0): the application object, which
// runs start-up and stays for the whole run, and the loader's picture (the title's
// background, the emblem and a "Loading" line) while the loader waits to open the title.
#pragma once

#include <string_view>

namespace Mosslight::Scenes {

inline constexpr std::string_view LOADER = "Loader";
inline constexpr int LOADER_BUILD_INDEX = 0;

void RegisterLoader();

}  // namespace Mosslight::Scenes
