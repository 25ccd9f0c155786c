// The stage's opening notice; see PopupMission.h.
#include "flow/popups/PopupMission.h"

#include "runtime/widgets/Text.h"
#include "util/TextFormat.h"

using Velmora::Util::Format;

// Fills the level and tile count from Param and hands Close to its callback; starting play is left
// to that callback.
PopupMission::PopupMission() {
    SizeTables<IMG, BTN, TXT, RT, IF, GO, TMP>();
}

void PopupMission::Refresh() {
    // The number is shown as given, with no 1 added here.
    if (auto* label = Tmp(TMP::Level)) label->SetText(Format("Lv.{0}", Param::level));
    if (auto* label = Tmp(TMP::MCount)) label->SetText(Format("{0}", Param::missionCount));
}

void PopupMission::OnButtonEvent(int buttonId) {
    Popup::OnButtonEvent(buttonId);
    if (buttonId == static_cast<int>(BTN::Close)) Velmora::UI::Call(Param::onClose);
}
