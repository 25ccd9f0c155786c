// The way back of a popup on a desktop: Esc presses the button that leaves the popup
// without giving anything up (close, continue, skip); Enter presses the popup's main button
// (Popup::MainButton). Both press the button itself, so the popup's own guards, sounds and
// actions run as for a tap.
#pragma once

#include <optional>

namespace Velmora::UI {
class Popup;
class UIMono;
}  // namespace Velmora::UI
namespace Velmora::Runtime {
class Button;
}

namespace Mosslight::InGame {

// The id of the popup's way back, by its kind; none for the result popups and the
// no-match notice, whose ways out decide the stage.
[[nodiscard]] std::optional<int> BackButtonOf(const Velmora::UI::Popup& popup);

// The screen's button of that id, or null.
[[nodiscard]] Velmora::Runtime::Button* ButtonOf(const Velmora::UI::UIMono& screen, int buttonId);

// Presses the screen's button of that id when it is shown and usable; whether it did.
bool PressButton(const Velmora::UI::UIMono& screen, int buttonId);

}  // namespace Mosslight::InGame
