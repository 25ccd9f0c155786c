// The popups' main and back buttons; see PopupKeys.h.
#include "flow/PopupKeys.h"

#include "flow/popups/PopupCoinBuy.h"
#include "flow/popups/PopupItemBuy.h"
#include "flow/popups/PopupItemConfirm.h"
#include "flow/popups/PopupMission.h"
#include "flow/popups/PopupPause.h"
#include "flow/popups/PopupReward.h"
#include "runtime/core/GameObject.h"
#include "runtime/widgets/Button.h"

namespace Mosslight::InGame {

namespace {

template <class P>
bool Is(const Velmora::UI::Popup& popup) {
    return dynamic_cast<const P*>(&popup) != nullptr;
}

template <class E>
std::optional<int> Id(E id) {
    return static_cast<int>(id);
}

}  // namespace

std::optional<int> BackButtonOf(const Velmora::UI::Popup& popup) {
    if (Is<PopupMission>(popup)) return Id(PopupMission::BTN::Close);
    if (Is<PopupPause>(popup)) return Id(PopupPause::BTN::Play);
    if (Is<PopupItemBuy>(popup)) return Id(PopupItemBuy::BTN::Close);
    if (Is<PopupCoinBuy>(popup)) return Id(PopupCoinBuy::BTN::Close);
    if (Is<PopupReward>(popup)) return Id(PopupReward::BTN::Skip);
    if (Is<PopupItemConfirm>(popup)) return Id(PopupItemConfirm::BTN::Close);
    return std::nullopt;
}

}  // namespace Mosslight::InGame

namespace Mosslight::InGame {

namespace {

// The screens keep their buttons to themselves; the keys and the autoplay only read which
// button stands for an id, through the screens' own table.
struct ButtonTable : Velmora::UI::UIMono {
    static constexpr auto TABLE = &ButtonTable::m_Btn;
};

}  // namespace

Velmora::Runtime::Button* ButtonOf(const Velmora::UI::UIMono& screen, int buttonId) {
    const std::vector<Velmora::Runtime::Button*>& table = screen.*ButtonTable::TABLE;
    if (buttonId < 0 || static_cast<std::size_t>(buttonId) >= table.size()) return nullptr;
    return table[static_cast<std::size_t>(buttonId)];
}

bool PressButton(const Velmora::UI::UIMono& screen, int buttonId) {
    Velmora::Runtime::Button* button = ButtonOf(screen, buttonId);
    if (!button || !button->IsInteractableNow()) return false;
    button->onClick.Invoke();
    return true;
}

}  // namespace Mosslight::InGame
