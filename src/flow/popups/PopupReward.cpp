// The star gift; see PopupReward.h.
#include "flow/popups/PopupReward.h"

#include "runtime/core/Time.h"
#include "runtime/widgets/Button.h"
#include "runtime/widgets/Text.h"
#include "util/TextFormat.h"

namespace UI = Velmora::UI;
using Velmora::Runtime::Time;
using Velmora::Util::Format;

PopupReward::PopupReward() {
    SizeTables<IMG, BTN, TXT, RT, IF, GO, TMP>();
}

void PopupReward::Refresh() {
    const auto set = [this](TMP id, int amount) {
        if (auto* label = Tmp(id)) label->SetText(Format("x{0:#,##0}", amount));
    };
    set(TMP::CoinCount, Param::rewardCoin);
    set(TMP::HintCount, Param::rewardHint);
    set(TMP::ShuffleCount, Param::rewardShuffle);
    // Every refresh restarts the wait, so refreshing an open popup blocks its buttons for two more
    // seconds.
    _clickTime = Time::WallClock();
}

// With a refresh at 0 s, a press at 1.5 s is dropped before the base class sees it, one at 2 s
// passes, and the next can pass at 4 s. A dropped press does not extend the wait.
void PopupReward::OnButtonEvent(int buttonId) {
    const auto now = Time::WallClock();
    if (now - _clickTime < GUARD) return;
    // Stamped before the callbacks run, so a press that arrives during one is already refused.
    _clickTime = now;
    Popup::OnButtonEvent(buttonId);
    if (buttonId == static_cast<int>(BTN::Reward)) {
        UI::Call(Param::onReward);
    } else if (buttonId == static_cast<int>(BTN::Skip)) {
        UI::Call(Param::onSkip);
    }
}

Velmora::Runtime::Vector3 PopupReward::coinFxPosition() const {
    const auto* reward = Btn(BTN::Reward);
    return reward ? reward->GetTransform().Position() : Velmora::Runtime::Vector3{};
}
