// The star gift: coins, hints and shuffles for watching a rewarded ad, or skipped. Its
// buttons take nothing in the first two seconds after it opens, nor within two seconds of an
// accepted press, so a double tap can never ask for the ad twice; a refused press is silent.
#pragma once

#include <chrono>

#include "runtime/core/Component.h"
#include "runtime/core/Vector.h"
#include "ui/Param.h"
#include "ui/Popup.h"

class PopupReward : public Velmora::Runtime::Cloneable<PopupReward, Velmora::UI::Popup> {
public:
    enum class IMG { Max };
    enum class BTN { Reward, Skip, Max };
    enum class TXT { Max };
    enum class RT { Max };
    enum class IF { Max };
    enum class GO { Max };
    enum class TMP { ShuffleCount, HintCount, CoinCount, Max };

    struct Param {
        static inline int rewardCoin = 0;
        static inline int rewardHint = 0;
        static inline int rewardShuffle = 0;
        static inline Velmora::UI::Action onSkip;
        static inline Velmora::UI::Action onReward;
    };

    // Wall-clock time between accepted presses (and after opening).
    static constexpr std::chrono::seconds GUARD{2};

    PopupReward();

    void Refresh() override;
    void OnButtonEvent(int buttonId) override;
    // Enter's button: open the gift (the rewarded ad).
    [[nodiscard]] Velmora::Runtime::Button* MainButton() const override { return Btn(BTN::Reward); }

    // Where the paid coins start their flight: the Reward button's position.
    [[nodiscard]] Velmora::Runtime::Vector3 coinFxPosition() const;

private:
    // The last accepted press, or the last refresh.
    std::chrono::system_clock::time_point _clickTime{};
};
