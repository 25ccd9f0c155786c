// The showcase: one screen with a piece of every kind the game's screens are made of — the
// game's own board with a small level of three layers and its tray, labels with colour
// markup, a filling gauge and a timer ring, stars that pop on a trigger, buttons (one plays a
// sound effect, one shows a hint), a switch and a text field. Tapping a tile plays it as in
// the game; the status line tells what happened. It is what `mosslight --showcase` opens until the
// game's own scenes exist, and what the view's picture tests look at.
#pragma once

#include <string_view>

namespace Velmora::Runtime {
class Scene;
}

namespace Mosslight::Scenes {

inline constexpr std::string_view SHOWCASE = "Showcase";
inline constexpr int SHOWCASE_BUILD_INDEX = 90;

// Registers the showcase with the scene manager under SHOWCASE.
void RegisterShowcase();
// Makes the showcase's objects (the registered builder).
void BuildShowcase(Velmora::Runtime::Scene& scene);

}  // namespace Mosslight::Scenes
