// The notice that opens each stage: its level and how many mission tiles are to be cleared.
// Closing it starts play.
#pragma once

#include "runtime/core/Component.h"
#include "ui/Param.h"
#include "ui/Popup.h"

class PopupMission : public Velmora::Runtime::Cloneable<PopupMission, Velmora::UI::Popup> {
public:
    enum class IMG { MBase, MType, Max };
    enum class BTN { Close, Max };
    enum class TXT { Max };
    enum class RT { Max };
    enum class IF { Max };
    enum class GO { Max };
    enum class TMP { Level, MCount, Max };

    struct Param {
        static inline int level = 0;         // the stage number shown
        static inline int missionCount = 0;  // tiles to clear
        static inline Velmora::UI::Action onClose;
    };

    PopupMission();

    void Refresh() override;
    void OnButtonEvent(int buttonId) override;
    // Enter's button: closing it starts play.
    [[nodiscard]] Velmora::Runtime::Button* MainButton() const override { return Btn(BTN::Close); }
};
