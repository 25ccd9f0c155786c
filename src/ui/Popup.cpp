// Popups; see Popup.h.
#include "ui/Popup.h"

#include <utility>

#include "runtime/core/GameObject.h"
#include "runtime/widgets/Button.h"
#include "ui/PopupManager.h"

namespace Velmora::UI {

Popup::Popup() {
    RegisterMethod("HideSelf", &Popup::HideSelf);
}

void Popup::OnClose() {
    PopupManager::HidePopup();
}

bool Popup::PressMainButton() {
    Runtime::Button* button = MainButton();
    if (!button || !button->IsInteractableNow()) return false;
    // The press and release of a tap at the button's centre, so a button that answers the
    // press (a fast button) and one that answers the release behave as for a finger.
    const Runtime::PointerEvent tap{Runtime::PointerEvent::MOUSE_POINTER, {}};
    button->OnPointerDown(tap);
    button->OnPointerUp(tap);
    if (button->IsInteractableNow()) button->OnPointerClick(tap);
    return true;
}

void Popup::HideSelf() {
    if (GetGameObject()) GetGameObject()->SetActive(false);
}

void Popup::OnEnable() {
    UIMono::OnEnable();
    Refresh();
}

void Popup::OnDisable() {
    UIMono::OnDisable();
    // Taken out before it runs: a callback that arms the next showing keeps its own.
    std::function<void()> hide = std::exchange(onHide, nullptr);
    if (hide) hide();
}

}  // namespace Velmora::UI
