// The loss popup; see PopupFail.h.
#include "flow/popups/PopupFail.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Random.h"

namespace UI = Velmora::UI;

// Passes Home and Replay to the callbacks in Param, and chooses the head anew at each Refresh.
PopupFail::PopupFail() {
    SizeTables<IMG, BTN, TXT, RT, IF, GO, TMP>();
}

void PopupFail::Refresh() {
    // One draw sets both heads to opposite states, so they are not shown together.
    const bool first = Velmora::Runtime::Random::Range(0, 2) == 0;
    if (auto* head = Go(GO::Head_1)) head->SetActive(first);
    if (auto* head = Go(GO::Head_2)) head->SetActive(!first);
}

void PopupFail::OnButtonEvent(int buttonId) {
    Popup::OnButtonEvent(buttonId);
    if (buttonId == static_cast<int>(BTN::Replay)) {
        UI::Call(Param::onRetry);
    } else if (buttonId == static_cast<int>(BTN::Home)) {
        UI::Call(Param::onHome);
    }
}
