// Buttons that click on the press; see FastButton.h.
#include "ui/FastButton.h"

#include "runtime/core/Time.h"

namespace Velmora::UI {

void FastButton::OnPointerDown(const Runtime::PointerEvent& event) {
    Button::OnPointerDown(event);
    const float now = Runtime::Time::RealtimeSinceStartup();
    if (now - sec < REPEAT_SEC) return;
    Click();
    sec = now;
}

void FastButton::OnPointerClick(const Runtime::PointerEvent& event) {
    (void)event;
}

}  // namespace Velmora::UI
