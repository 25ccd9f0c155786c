// The pause popup: home, continue, retry and the sound switch. The sound button shown names
// the current state: SoundOn while the sound is on (pressing it turns it off), SoundOff while
// it is off.
#pragma once

#include "runtime/core/Component.h"
#include "ui/Param.h"
#include "ui/Popup.h"

class PopupPause : public Velmora::Runtime::Cloneable<PopupPause, Velmora::UI::Popup> {
public:
    enum class IMG { Max };
    enum class BTN { Home, Play, Replay, SoundOff, SoundOn, Max };
    enum class TXT { Max };
    enum class RT { Max };
    enum class IF { Max };
    enum class GO { Max };
    enum class TMP { Max };

    struct Param {
        // Whether the sound is on (this holder's GET answers a flag).
        static inline Velmora::UI::IS getSoundOnOff;
        static inline Velmora::UI::Action onHome;
        static inline Velmora::UI::Action onRetry;
        static inline Velmora::UI::Action onContinue;
        static inline Velmora::UI::Action onSoundOn;
        static inline Velmora::UI::Action onSoundOff;
    };

    PopupPause();

    void Refresh() override;
    void OnButtonEvent(int buttonId) override;
    // Enter's button: continue.
    [[nodiscard]] Velmora::Runtime::Button* MainButton() const override { return Btn(BTN::Play); }
};
