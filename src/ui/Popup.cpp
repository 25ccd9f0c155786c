// Popups; see Popup.h.
#include "ui/Popup.h"

#include <utility>

#include "runtime/core/GameObject.h"
#include "ui/PopupManager.h"

namespace Velmora::UI {

Popup::Popup() {
    RegisterMethod("HideSelf", &Popup::HideSelf);
}

void Popup::OnClose() {
    PopupManager::HidePopup();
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
