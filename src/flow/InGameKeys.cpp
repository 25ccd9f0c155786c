// The in-game scene's keys; see InGameKeys.h.
#include "flow/InGameKeys.h"

#include <optional>

#include "flow/GameManager.h"
#include "flow/InGameUI.h"
#include "flow/PopupKeys.h"
#include "runtime/input/Input.h"
#include "ui/PopupManager.h"

using Velmora::Runtime::Input;
using Velmora::Runtime::KeyCode;

// Polls the keys each frame and lets at most one of them act. An open popup has the frame to
// itself; the HUD's keys are read only with no popup up and the manager not paused. A key is
// turned into a button id and handed to the popup or the HUD.
void InGameKeys::Update() {
    const Input& input = Input::Main();
    Velmora::UI::Popup* popup = Velmora::UI::PopupManager::GetPopupCount() > 0
                                    ? Velmora::UI::PopupManager::GetCurrentPopup()
                                    : nullptr;
    if (popup) {
        const std::optional<int> back = Mosslight::InGame::BackButtonOf(*popup);
        // A popup with no way back leaves Escape without effect, while Enter still works.
        if (input.GetKeyDown(KeyCode::Escape) && back) {
            Mosslight::InGame::PressButton(*popup, *back);
        } else if (input.GetKeyDown(KeyCode::Return)) {
            popup->PressMainButton();
        }
        // Leaves even when no key matched, so H, S or U never reaches the HUD behind a popup.
        return;
    }
    if (!_hud || !_manager || _manager->IsPause()) return;
    const struct {
        KeyCode key;
        InGameUI::BTN button;
    } keys[] = {{KeyCode::Escape, InGameUI::BTN::Pause},
                {KeyCode::H, InGameUI::BTN::ItemHint},
                {KeyCode::S, InGameUI::BTN::ItemShuffle},
                {KeyCode::U, InGameUI::BTN::ItemUndo}};
    for (const auto& entry : keys) {
        if (input.GetKeyDown(entry.key)) {
            _hud->OnButtonEvent(static_cast<int>(entry.button));
            return;
        }
    }
}
