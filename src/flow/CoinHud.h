// The coin counter: the player's coins, shown while a shop, the success popup or the gift
// is open. When the total changes it counts to the new value over half a second, with the
// difference drifting up in yellow ("+50") or down in red ("-50"). Its buy button opens the
// coin shop.
#pragma once

#include <climits>
#include <functional>

#include "runtime/core/Vector.h"
#include "runtime/render/GraphicsTypes.h"
#include "ui/Param.h"
#include "ui/UIMono.h"

class CoinHud final : public Velmora::Runtime::Cloneable<CoinHud, Velmora::UI::UIMono> {
public:
    enum class IMG { Add = 0, Max = 1 };
    enum class BTN { Buy = 0, Max = 1 };
    enum class TXT { Max = 0 };
    enum class RT { Max = 0 };
    enum class IF { Max = 0 };
    enum class GO { Hud = 0, Max = 1 };
    enum class TMP { Coin = 0, Change = 1, Max = 2 };

    // Nothing has been shown yet.
    static constexpr int NOTHING_SHOWN = INT_MAX;
    // The drifting difference: where it starts and ends, and its colours.
    static constexpr Velmora::Runtime::Vector2 CHANGE_FROM = {0.0f, 5.0f};
    static constexpr Velmora::Runtime::Vector2 RISE_TO = {0.0f, 55.0f};
    static constexpr Velmora::Runtime::Vector2 FALL_TO = {0.0f, -45.0f};
    static constexpr Velmora::Runtime::Color GAIN = {1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static constexpr Velmora::Runtime::Color LOSS = {1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr float FADED_ALPHA = 0.5f;
    // Fractions of the count per second: half a second in all.
    static constexpr float COUNT_SPEED = 2.0f;

    struct Param {
        static inline Velmora::UI::GET getUserCoin;
        static inline Velmora::UI::Action onBuy;
    };

    CoinHud() { SizeTables<IMG, BTN, TXT, RT, IF, GO, TMP>(); }

    void OnButtonEvent(int buttonId) override;
    [[nodiscard]] bool Show() const;
    void SetShow(bool show);
    void Refresh();

    // The coin total last shown.
    int prvCash = NOTHING_SHOWN;

private:
    Velmora::Runtime::Routine ShowIncreaseFx(int changeValue);
    Velmora::Runtime::Routine ShowDecreaseFx(int changeValue);
    Velmora::Runtime::Routine Co_Count(int changeValue, bool increase);
    [[nodiscard]] int UserCoin() const;
};
