// Pointer routing to widgets; see EventSystem.h.
#include "runtime/widgets/EventSystem.h"

#include "runtime/core/World.h"
#include "runtime/widgets/CanvasWalk.h"
#include "runtime/widgets/Graphic.h"
#include "runtime/widgets/InputField.h"
#include "runtime/widgets/RectTransform.h"
#include "runtime/widgets/Selectable.h"

namespace Velmora::Runtime {

namespace {

// The first enabled control on `object` or its parents.
Selectable* ControlOf(GameObject* object) {
    for (GameObject* node = object; node; node = node->Parent()) {
        for (Selectable* control : node->GetComponents<Selectable>()) {
            if (control->IsActiveAndEnabled()) return control;
        }
    }
    return nullptr;
}

}  // namespace

EventSystem::EventSystem(const EventSystem& other) : Cloneable<EventSystem, Behaviour>(other) {}

void EventSystem::OnEnable() {
    if (_hook != 0) return;
    _hook = GetGameObject()->GetWorld().AddFrameHook([this] { Process(Input::Main()); });
}

void EventSystem::OnDisable() {
    if (_hook != 0) GetGameObject()->GetWorld().RemoveFrameHook(_hook);
    _hook = 0;
    for (auto& [pointer, control] : _pressed) {
        if (Selectable* pressed = control.Get()) pressed->OnPointerUp({pointer, {}});
    }
    _pressed.clear();
}

Graphic* EventSystem::RaycastWidget(const World& world, ScreenPoint point) {
    const CanvasWalk walk(world);
    Graphic* top = nullptr;
    for (const Canvas* canvas : walk.Canvases()) {
        walk.Walk(
            *canvas,
            [&](GameObject& object) {
                if (auto* rect = object.GetComponent<RectTransform>()) rect->Sync();
                for (Graphic* graphic : object.GetComponents<Graphic>()) {
                    if (!graphic->Enabled() || !graphic->RaycastTarget()) continue;
                    // Later in the drawing order is on top.
                    if (graphic->GetRectTransform().ContainsScreenPoint(point)) top = graphic;
                }
            },
            [](GameObject&) {});
    }
    return top;
}

Selectable* EventSystem::RaycastControl(const World& world, ScreenPoint point) {
    Graphic* widget = RaycastWidget(world, point);
    return widget ? ControlOf(widget->GetGameObject()) : nullptr;
}

void EventSystem::Process(const Input& input) {
    if (!IsActiveAndEnabled()) return;
    if (input.TouchCount() > 0) {
        // A copy: a control's event may run game code that feeds the input.
        const std::vector<Touch> touches = input.Touches();
        for (const Touch& touch : touches) {
            // A control's event may have switched the event system off.
            if (!IsActiveAndEnabled()) return;
            switch (touch.phase) {
                case TouchPhase::Began:
                    Down(touch.fingerId, touch.position);
                    break;
                case TouchPhase::Ended:
                    Up(touch.fingerId, touch.position);
                    break;
                case TouchPhase::Canceled:
                    Cancel(touch.fingerId);
                    break;
                default:
                    break;
            }
        }
        return;
    }
    const ScreenPoint mouse = input.MousePosition();
    if (input.GetMouseButtonDown(0)) Down(PointerEvent::MOUSE_POINTER, mouse);
    if (input.GetMouseButtonUp(0) && IsActiveAndEnabled()) Up(PointerEvent::MOUSE_POINTER, mouse);
}

void EventSystem::Down(long long pointer, ScreenPoint position) {
    World& world = GetGameObject()->GetWorld();
    Selectable* control = RaycastControl(world, position);
    // A press anywhere but on the field being edited ends its editing.
    if (InputField* focused = InputField::Focused(); focused && focused != control) {
        focused->OnDeselect();
    }
    if (!control || !control->IsInteractableNow()) return;
    _pressed[pointer] = control;
    control->OnPointerDown({pointer, position});
}

void EventSystem::Up(long long pointer, ScreenPoint position) {
    auto found = _pressed.find(pointer);
    if (found == _pressed.end()) return;
    Selectable* control = found->second.Get();
    _pressed.erase(found);
    if (!control || !control->IsActiveAndEnabled()) return;
    control->OnPointerUp({pointer, position});
    if (control->IsInteractableNow() &&
        RaycastControl(GetGameObject()->GetWorld(), position) == control) {
        control->OnPointerClick({pointer, position});
    }
}

void EventSystem::Cancel(long long pointer) {
    auto found = _pressed.find(pointer);
    if (found == _pressed.end()) return;
    Selectable* control = found->second.Get();
    _pressed.erase(found);
    if (control && control->IsActiveAndEnabled()) control->OnPointerUp({pointer, {}});
}

}  // namespace Velmora::Runtime
