// The in-game scene's keys; see InGameKeys.h.
#include "flow/InGameKeys.h"

#include "flow/GameManager.h"
#include "flow/InGameUI.h"
#include "flow/PopupKeys.h"
#include "runtime/input/Input.h"
#include "ui/PopupManager.h"

using Velmora::Runtime::Input;
using Velmora::Runtime::KeyCode;

void InGameKeys::Update() {
    const Input& input = Input::Main();
    Velmora::UI::Popup* popup = Velmora::UI::PopupManager::GetPopupCount() > 0
                                    ? Velmora::UI::PopupManager::GetCurrentPopup()
                                    : nullptr;
    if (popup) {
        const Mosslight::InGame::PopupButtons buttons = Mosslight::InGame::ButtonsOf(*popup);
        if (input.GetKeyDown(KeyCode::Escape) && buttons.back) {
            Mosslight::InGame::PressButton(*popup, *buttons.back);
        } else if (input.GetKeyDown(KeyCode::Return) && buttons.main) {
            Mosslight::InGame::PressButton(*popup, *buttons.main);
        }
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
