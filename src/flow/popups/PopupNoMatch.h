// The notice that no move is left: an undo takes the last tile back, and a player without
// undos is sent to the item shop by the same button (it then shows a plus instead of the
// count).
#pragma once

#include "runtime/core/Component.h"
#include "ui/Param.h"
#include "ui/Popup.h"

class PopupNoMatch : public Velmora::Runtime::Cloneable<PopupNoMatch, Velmora::UI::Popup> {
public:
    enum class IMG { Add, Max };
    enum class BTN { Close, Undo, Max };
    enum class TXT { Max };
    enum class RT { Max };
    enum class IF { Max };
    enum class GO { Max };
    enum class TMP { Count, Max };

    struct Param {
        static inline Velmora::UI::CALLBACK_INT getUndoCount;
        static inline Velmora::UI::Action onClose;
        static inline Velmora::UI::Action onUseUndo;
        static inline Velmora::UI::Action onBuyUndo;
    };

    PopupNoMatch();

    void Refresh() override;
    void OnButtonEvent(int buttonId) override;
    // Enter's button: take the last tile back (or buy an undo).
    [[nodiscard]] Velmora::Runtime::Button* MainButton() const override { return Btn(BTN::Undo); }

private:
    int _undoCnt = 0;  // the undo count read at the last refresh
};
