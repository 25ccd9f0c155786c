// The no-move notice; see PopupNoMatch.h.
#include "flow/popups/PopupNoMatch.h"

#include "runtime/core/GameObject.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/Text.h"
#include "util/NumberText.h"

namespace UI = Velmora::UI;
namespace NumberText = Velmora::Util::NumberText;

// Shows how many undos are left and offers one, used or bought, or closing. Refresh stores the
// count in _undoCnt and OnButtonEvent relies on it, so Refresh must come before a press.
PopupNoMatch::PopupNoMatch() {
    SizeTables<IMG, BTN, TXT, RT, IF, GO, TMP>();
}

void PopupNoMatch::Refresh() {
    // The count is read once and kept, so the Undo button acts on the same number that set the
    // badge.
    _undoCnt = UI::Get(Param::getUndoCount);
    if (auto* add = Img(IMG::Add)) add->GetGameObject()->SetActive(_undoCnt == 0);
    if (auto* count = Tmp(TMP::Count)) {
        count->GetGameObject()->SetActive(_undoCnt > 0);
        count->SetText(NumberText::Format(_undoCnt, "#,##0"));
    }
}

void PopupNoMatch::OnButtonEvent(int buttonId) {
    Popup::OnButtonEvent(buttonId);
    if (buttonId == static_cast<int>(BTN::Undo)) {
        UI::Call(_undoCnt != 0 ? Param::onUseUndo : Param::onBuyUndo);
    } else if (buttonId == static_cast<int>(BTN::Close)) {
        UI::Call(Param::onClose);
    }
}
