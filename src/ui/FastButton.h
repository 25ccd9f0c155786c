// A button that clicks when it is pressed down, not on release: the in-game controls that
// must answer at once. Presses closer than half a second of real time to the last accepted
// one are refused (the finger bouncing, a double tap); releasing never clicks.
//
//     FastButton* hint = Runtime::Button::Create<FastButton>("Hint", panel, "hud_item_hint");
#pragma once

#include "runtime/widgets/Button.h"

namespace Velmora::UI {

class FastButton : public Runtime::Cloneable<FastButton, Runtime::Button> {
public:
    static constexpr float REPEAT_SEC = 0.5f;

    // Real time of the last accepted press, in seconds since start-up; 0 at first.
    float sec = 0.0f;

    void OnPointerDown(const Runtime::PointerEvent& event) override;
    void OnPointerClick(const Runtime::PointerEvent& event) override;
};

}  // namespace Velmora::UI
