// A screen shown over the others and hidden again: the mission, pause, result, shop and
// reward popups. The popup manager shows it (its object made active) and hides it (made
// inactive); a popup lives inactive under the manager's object the rest of the time.
//
// The hooks of one showing, in order (PopupTest records it):
//
//   PopupManager::EVENT_SOUND_OPEN   ShowPopup, before anything changes
//   Refresh()                        the popup's object becomes active (OnEnable): the popup
//                                    fills its widgets from its Param holder; a popup that
//                                    is already active is not refreshed again
//   PopupManager::EVENT_SOUND_CLOSE  HidePopup, before the popup changes
//   onHide                           the object becomes inactive (OnDisable), by HidePopup,
//                                    HideSelf or the scene ending; run once, then cleared,
//                                    so each showing sets its own
//
// A popup that overrides OnEnable or OnDisable calls the base first.
#pragma once

#include <functional>

#include "ui/UIMono.h"

namespace Velmora::UI {

class Popup : public UIMono {
public:
    Popup();
    // A clone keeps the layout, not a pending onHide.
    Popup(const Popup& other) : UIMono(other) {}

    // Run once when the popup next becomes inactive, then cleared.
    std::function<void()> onHide;

    // Hides the popup on top of the stack (not necessarily this one): the target of close
    // buttons.
    virtual void OnClose();
    // Fills the widgets from the popup's Param holder; empty here.
    virtual void Refresh() {}

    // The button that answers Enter (and that a self-playing run presses): the popup's way
    // on. Null for a popup without one.
    [[nodiscard]] virtual Runtime::Button* MainButton() const { return nullptr; }
    // Clicks the main button as a tap would, when it is shown and usable; whether it did.
    bool PressMainButton();

    // Makes this popup's object inactive without touching the manager's stack; also a
    // named method ("HideSelf") for delayed calls, which ShowPopup cancels.
    void HideSelf();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Velmora::UI
