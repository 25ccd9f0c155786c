// The coin shop; see PopupCoinBuy.h.
#include "flow/popups/PopupCoinBuy.h"

#include "runtime/widgets/Button.h"
#include "runtime/widgets/Text.h"
#include "util/NumberText.h"

namespace UI = Velmora::UI;

// Shows the coins one ad pays and passes presses to the callbacks in Param. The handler itself
// neither pays nor closes; both are left to the callbacks.
PopupCoinBuy::PopupCoinBuy() {
    SizeTables<IMG, BTN, TXT, RT, IF, GO, TMP>();
}

void PopupCoinBuy::Refresh() {
    if (auto* label = Tmp(TMP::Count)) {
        label->SetText(Velmora::Util::NumberText::Format(Param::rewardCoin, "#,##0"));
    }
}

void PopupCoinBuy::OnButtonEvent(int buttonId) {
    Popup::OnButtonEvent(buttonId);
    if (buttonId == static_cast<int>(BTN::Buy)) {
        UI::Call(Param::onAds);
    } else if (buttonId == static_cast<int>(BTN::Close)) {
        UI::Call(Param::onClose);
    }
}

Velmora::Runtime::Vector3 PopupCoinBuy::coinFxPosition() const {
    const auto* buy = Btn(BTN::Buy);
    // With no Buy button bound the zero vector is returned, so the caller needs no null check.
    return buy ? buy->GetTransform().Position() : Velmora::Runtime::Vector3{};
}
