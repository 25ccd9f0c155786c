// The item shop: hints, shuffles and undos for coins, a pack of each at its price. It stays
// open across purchases and closes only by its Close button.
#pragma once

#include "runtime/core/Component.h"
#include "ui/Param.h"
#include "ui/Popup.h"

class PopupItemBuy : public Velmora::Runtime::Cloneable<PopupItemBuy, Velmora::UI::Popup> {
public:
    enum class IMG { Max };
    enum class BTN { Close, BuyUndo, BuyShuffle, BuyHint, Max };
    enum class TXT { Max };
    enum class RT { Max };
    enum class IF { Max };
    enum class GO { Max };
    enum class TMP { UndoCount, UndoCost, ShuffleCount, ShuffleCost, HintCount, HintCost, Max };

    struct Param {
        // Coins per purchase, and items per purchase.
        static inline int hintCost = 0;
        static inline int shuffleCost = 0;
        static inline int undoCost = 0;
        static inline int undoCount = 0;
        static inline int hintCount = 0;
        static inline int shuffleCount = 0;
        static inline Velmora::UI::Action onClose;
        static inline Velmora::UI::Action onBuyHint;
        static inline Velmora::UI::Action onBuyUndo;
        static inline Velmora::UI::Action onBuyShuffle;
    };

    PopupItemBuy();

    void Refresh() override;
    void OnButtonEvent(int buttonId) override;
    // Enter's button: back to the board.
    [[nodiscard]] Velmora::Runtime::Button* MainButton() const override { return Btn(BTN::Close); }
};
