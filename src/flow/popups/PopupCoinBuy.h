// The coin shop: coins for watching a rewarded ad. A declined or missing ad pays nothing and
// leaves the shop open; the flow closes it after the coins have flown.
#pragma once

#include "runtime/core/Component.h"
#include "runtime/core/Vector.h"
#include "ui/Param.h"
#include "ui/Popup.h"

class PopupCoinBuy : public Velmora::Runtime::Cloneable<PopupCoinBuy, Velmora::UI::Popup> {
public:
    enum class IMG { Max };
    enum class BTN { Close, Buy, Max };
    enum class TXT { Max };
    enum class RT { Max };
    enum class IF { Max };
    enum class GO { Max };
    enum class TMP { Count, Max };

    struct Param {
        static inline int rewardCoin = 0;  // coins for one ad
        static inline Velmora::UI::Action onClose;
        static inline Velmora::UI::Action onAds;
    };

    PopupCoinBuy();

    void Refresh() override;
    void OnButtonEvent(int buttonId) override;
    // Enter's button: back without watching.
    [[nodiscard]] Velmora::Runtime::Button* MainButton() const override { return Btn(BTN::Close); }

    // Where the paid coins start their flight: the Buy button's position.
    [[nodiscard]] Velmora::Runtime::Vector3 coinFxPosition() const;
};
