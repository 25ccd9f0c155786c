// The item shop; see PopupItemBuy.h.
#include "flow/popups/PopupItemBuy.h"

#include "runtime/widgets/Text.h"
#include "util/TextFormat.h"

namespace UI = Velmora::UI;
using Velmora::Util::Format;

// Copies the prices and pack sizes from Param to the labels and passes each press to its callback.
// No coins or items are counted here. The labels hold copies, so Refresh has to run again after
// Param changes.
PopupItemBuy::PopupItemBuy() {
    SizeTables<IMG, BTN, TXT, RT, IF, GO, TMP>();
}

// A cost of 1200 reads 1,200 and a pack of 3 reads x3.
void PopupItemBuy::Refresh() {
    const auto set = [this](TMP id, const std::string& text) {
        // A label that is not bound is skipped, and the others are still filled.
        if (auto* label = Tmp(id)) label->SetText(text);
    };
    set(TMP::HintCost, Format("{0:#,##0}", Param::hintCost));
    set(TMP::ShuffleCost, Format("{0:#,##0}", Param::shuffleCost));
    set(TMP::UndoCost, Format("{0:#,##0}", Param::undoCost));
    set(TMP::HintCount, Format("x{0:#,##0}", Param::hintCount));
    set(TMP::ShuffleCount, Format("x{0:#,##0}", Param::shuffleCount));
    set(TMP::UndoCount, Format("x{0:#,##0}", Param::undoCount));
}

void PopupItemBuy::OnButtonEvent(int buttonId) {
    Popup::OnButtonEvent(buttonId);
    switch (static_cast<BTN>(buttonId)) {
        case BTN::Close:
            UI::Call(Param::onClose);
            break;
        case BTN::BuyUndo:
            UI::Call(Param::onBuyUndo);
            break;
        case BTN::BuyShuffle:
            UI::Call(Param::onBuyShuffle);
            break;
        case BTN::BuyHint:
            UI::Call(Param::onBuyHint);
            break;
        default:
            break;
    }
}
