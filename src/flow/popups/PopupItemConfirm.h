// The notice of an item received: its picture and how many. It shows whatever its holder
// holds; nothing in the game's flow opens it yet.
#pragma once

#include "runtime/core/Component.h"
#include "ui/Param.h"
#include "ui/Popup.h"

class PopupItemConfirm : public Velmora::Runtime::Cloneable<PopupItemConfirm, Velmora::UI::Popup> {
public:
    enum class IMG { Hint, Shuffle, Coin, Max };
    enum class BTN { Close, Max };
    enum class TXT { Max };
    enum class RT { FX1, FX2, Max };
    enum class IF { Max };
    enum class GO { Max };
    enum class TMP { Count, Max };

    enum class ItemType { Hint = 0, Shuffle = 1, Coin = 2 };

    struct Param {
        static inline ItemType itemType = ItemType::Hint;
        static inline int count = 0;
        static inline Velmora::UI::Action onClose;
    };

    PopupItemConfirm();

    void Refresh() override;
    void OnButtonEvent(int buttonId) override;
    // Enter's button: done.
    [[nodiscard]] Velmora::Runtime::Button* MainButton() const override { return Btn(BTN::Close); }
};
