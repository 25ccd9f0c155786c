// The loss: home or replay, under one of two heads picked at random each time.
#pragma once

#include "runtime/core/Component.h"
#include "ui/Param.h"
#include "ui/Popup.h"

class PopupFail : public Velmora::Runtime::Cloneable<PopupFail, Velmora::UI::Popup> {
public:
    enum class IMG { Max };
    enum class BTN { Home, Replay, Max };
    enum class TXT { Max };
    enum class RT { Max };
    enum class IF { Max };
    enum class GO { Head_1, Head_2, Max };
    enum class TMP { Max };

    struct Param {
        static inline Velmora::UI::Action onHome;
        static inline Velmora::UI::Action onRetry;
    };

    PopupFail();

    void Refresh() override;
    void OnButtonEvent(int buttonId) override;
    // Enter's button: try the stage again.
    [[nodiscard]] Velmora::Runtime::Button* MainButton() const override { return Btn(BTN::Replay); }
};
