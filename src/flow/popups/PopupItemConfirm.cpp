// The item notice; see PopupItemConfirm.h.
#include "flow/popups/PopupItemConfirm.h"

#include "runtime/core/GameObject.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/Text.h"
#include "util/TextFormat.h"

namespace UI = Velmora::UI;

// Draws the item and count held in Param and reports Close to its callback, so Param must be
// filled before Refresh runs.
PopupItemConfirm::PopupItemConfirm() {
    SizeTables<IMG, BTN, TXT, RT, IF, GO, TMP>();
}

void PopupItemConfirm::Refresh() {
    if (auto* label = Tmp(TMP::Count)) label->SetText(Velmora::Util::Format("x{0}", Param::count));
    const auto show = [this](IMG id, ItemType type) {
        // Each picture is compared with the one item type, so at most one stays on and the
        // pictures of an earlier notice are turned off.
        if (auto* image = Img(id)) image->GetGameObject()->SetActive(Param::itemType == type);
    };
    show(IMG::Coin, ItemType::Coin);
    show(IMG::Shuffle, ItemType::Shuffle);
    show(IMG::Hint, ItemType::Hint);
}

void PopupItemConfirm::OnButtonEvent(int buttonId) {
    Popup::OnButtonEvent(buttonId);
    if (buttonId == static_cast<int>(BTN::Close)) UI::Call(Param::onClose);
}
