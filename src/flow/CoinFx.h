// The coin flight of a reward: a handful of coins bursts out of a point on the screen (a
// popup's button), rests for a moment, and flies into the coin counter, shrinking as it
// goes. The coins are the effect object's children, hidden except during a flight; the
// target is the counter's coin icon. Positions are those of the screen's widgets (canvas
// units of the 720 x 1280 frame).
#pragma once

#include <functional>
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Transform.h"
#include "runtime/core/Vector.h"

class CoinFx final : public Velmora::Runtime::Cloneable<CoinFx, Velmora::Runtime::Behaviour> {
public:
    // The burst: how far each coin flies out, as parts of the screen's width, and its size.
    static constexpr float BURST_MIN_WIDTHS = 0.2f;
    static constexpr float BURST_MAX_WIDTHS = 0.25f;
    static constexpr float BURST_SCALE = 2.5f;
    // Both legs run at this many lengths per second (a third of a second each).
    static constexpr float LEG_SPEED = 3.0f;
    static constexpr float REST_SECONDS = 0.3f;
    // The flight in: the coins shrink from this scale to their own size.
    static constexpr float FLIGHT_START_SCALE = 3.0f;

    // Set by the scene: where the coins land.
    Velmora::Runtime::Transform* _target = nullptr;
    // The coins, in child order (filled when the effect is created).
    std::vector<Velmora::Runtime::Transform*> _fxList;

    // Starts a flight from `pos`; `callback` runs once when the coins have landed. A flight
    // started while one runs replaces it; the replaced flight's callback still runs, so
    // a reward paid twice is counted twice.
    void Show(Velmora::Runtime::Vector3 pos, std::function<void()> callback);
    [[nodiscard]] bool IsFlying() const { return IsRunning("Co_Show"); }

protected:
    void Awake() override;

private:
    Velmora::Runtime::Routine Co_Show(Velmora::Runtime::Vector3 pos);
    void Land();

    std::function<void()> _callback;
};
