// The two keys of a popup on a desktop: Enter presses the popup's main button (the one a
// player takes to go on) and Esc its way back (close, continue, skip). Both press the
// button itself, so the popup's own guards, sounds and actions run as for a tap. The
// autoplay takes the same main buttons.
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

struct PopupButtons {
    std::optional<int> main;
    std::optional<int> back;
};

// The main and back buttons of `popup`, by its kind; none for a kind without them.
[[nodiscard]] PopupButtons ButtonsOf(const Velmora::UI::Popup& popup);

// The screen's button of that id, or null.
[[nodiscard]] Velmora::Runtime::Button* ButtonOf(const Velmora::UI::UIMono& screen, int buttonId);

// Presses the button of `popup` (when it is shown and usable); false when it is not there.
bool PressButton(Velmora::UI::Popup& popup, int buttonId);

}  // namespace Mosslight::InGame
