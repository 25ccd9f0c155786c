// The pause popup; see PopupPause.h.
#include "flow/popups/PopupPause.h"

#include "runtime/core/GameObject.h"
#include "runtime/widgets/Button.h"

namespace UI = Velmora::UI;

PopupPause::PopupPause() {
    SizeTables<IMG, BTN, TXT, RT, IF, GO, TMP>();
}

// The flag is asked for on every call and not stored here, so the buttons follow whatever the
// getter reports; when both exist, exactly one is left active.
void PopupPause::Refresh() {
    const bool soundOn = UI::Get(Param::getSoundOnOff);
    if (auto* button = Btn(BTN::SoundOn)) button->GetGameObject()->SetActive(soundOn);
    if (auto* button = Btn(BTN::SoundOff)) button->GetGameObject()->SetActive(!soundOn);
}

void PopupPause::OnButtonEvent(int buttonId) {
    Popup::OnButtonEvent(buttonId);
    switch (static_cast<BTN>(buttonId)) {
        case BTN::Home:
            UI::Call(Param::onHome);
            break;
        case BTN::Play:
            UI::Call(Param::onContinue);
            break;
        case BTN::Replay:
            UI::Call(Param::onRetry);
            break;
        case BTN::SoundOff:
            UI::Call(Param::onSoundOn);
            // The callback has to run first: Refresh asks for the flag again, and called any
            // earlier it would leave the old button showing.
            Refresh();
            break;
        case BTN::SoundOn:
            UI::Call(Param::onSoundOff);
            Refresh();
            break;
        default:
            break;
    }
}
