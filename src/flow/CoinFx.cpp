// The coin flight; see CoinFx.h.
#include "flow/CoinFx.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "runtime/core/GameObject.h"
#include "runtime/core/Random.h"
#include "runtime/core/Time.h"
#include "runtime/render/RenderDevice.h"
#include "runtime/view/TransientScale.h"

using Velmora::Runtime::Vector3;

namespace {

// A quarter of a sine wave, quick at first and slowing towards the end: 0 gives 0, 0.5 about 0.71,
// 1 gives 1.
float Ease(float p) {
    return std::clamp(std::sin(p * std::numbers::pi_v<float> / 2.0f), 0.0f, 1.0f);
}

Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// The coin's size of the moment: a stretch of its picture, never a new rasterising.
Velmora::Runtime::TransientScale& ScaleOf(Velmora::Runtime::Transform& coin) {
    Velmora::Runtime::GameObject& object = coin.GetGameObject();
    auto* scale = object.GetComponent<Velmora::Runtime::TransientScale>();
    return scale ? *scale : *object.AddComponent<Velmora::Runtime::TransientScale>();
}

}  // namespace

// The object's direct children are the coins. Plain pointers to their transforms are kept, so the
// children must stay alive as long as the list is used.
void CoinFx::Awake() {
    _fxList.clear();
    Velmora::Runtime::GameObject* self = GetGameObject();
    for (std::size_t i = 0; i < self->ChildCount(); ++i) {
        _fxList.push_back(&self->Child(i)->Transform());
    }
}

void CoinFx::Show(Vector3 pos, std::function<void()> callback) {
    // Ends a running flight first, so its callback is still called; otherwise the assignment below
    // would drop it.
    if (IsFlying()) Land();
    _callback = std::move(callback);
    StartCoroutine("Co_Show", Co_Show(pos));
}

// Takes the position by value because the routine outlives the call that starts it. It runs in
// three parts, burst, rest and flight to the target, and ends in Land.
Velmora::Runtime::Routine CoinFx::Co_Show(Vector3 pos) {
    // The burst reaches a fifth to a quarter of the screen's width. The coins move in the
    // widgets' units, in which the screen is always 720 across, whatever its pixels.
    const float width = static_cast<float>(Velmora::Runtime::REFERENCE_WIDTH);
    // Entry i belongs to coin i of _fxList, so that list must not change during a flight.
    std::vector<Vector3> burst;
    burst.reserve(_fxList.size());
    for (Velmora::Runtime::Transform* coin : _fxList) {
        coin->GetGameObject().SetActive(true);
        Velmora::Runtime::Vector2 direction = Velmora::Runtime::Random::InsideUnitCircle();
        const float length = std::hypot(direction.x, direction.y);
        // Scaling to length 1 leaves the distance to the random draw below alone. A zero vector
        // has no direction and would divide by zero, so it becomes straight right.
        direction = length > 0.0f
                        ? Velmora::Runtime::Vector2{direction.x / length, direction.y / length}
                        : Velmora::Runtime::Vector2{1.0f, 0.0f};
        const float distance =
            Velmora::Runtime::Random::Range(width * BURST_MIN_WIDTHS, width * BURST_MAX_WIDTHS);
        ScaleOf(*coin).SetScale(BURST_SCALE);
        burst.push_back({pos.x + direction.x * distance, pos.y + direction.y * distance, pos.z});
    }

    // The last drawn step can fall short of 1: steps of 0.3 draw 0, 0.3, 0.6 and 0.9, and 1.2 ends
    // the loop. The flight then starts from the exact burst point.
    for (float p = 0.0f; p <= 1.0f; p += LEG_SPEED * Velmora::Runtime::Time::DeltaTime()) {
        for (std::size_t i = 0; i < _fxList.size(); ++i) {
            _fxList[i]->SetPosition(Lerp(pos, burst[i], Ease(p)));
        }
        co_await Velmora::Runtime::NextFrame();
    }

    auto rest = Velmora::Runtime::WaitForSeconds(REST_SECONDS);
    co_await rest;

    for (float p = 0.0f; p <= 1.0f; p += LEG_SPEED * Velmora::Runtime::Time::DeltaTime()) {
        // Read anew each frame, so the coins follow a target that moves. Without one they fly back
        // to where they burst from.
        const Vector3 target = _target ? _target->Position() : pos;
        const float t = Ease(p);
        for (std::size_t i = 0; i < _fxList.size(); ++i) {
            _fxList[i]->SetPosition(Lerp(burst[i], target, t));
            ScaleOf(*_fxList[i]).SetScale(FLIGHT_START_SCALE + (1.0f - FLIGHT_START_SCALE) * t);
        }
        co_await Velmora::Runtime::NextFrame();
    }
    Land();
}

// The common end of a finished flight and one cut short by Show: the coins get their normal size
// back before they are hidden.
void CoinFx::Land() {
    for (Velmora::Runtime::Transform* coin : _fxList) {
        ScaleOf(*coin).SetScale(1.0f);
        coin->GetGameObject().SetActive(false);
    }
    // Moved out and cleared before the call, so a callback that starts another flight through Show
    // can store its own without it being wiped here.
    std::function<void()> callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
}
