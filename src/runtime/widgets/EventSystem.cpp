// Pointer routing to widgets; see EventSystem.h.
#include "runtime/widgets/EventSystem.h"

#include "runtime/core/Scene.h"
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
    // Starts at the object itself, so its own control wins over a parent's. A disabled control is
    // skipped and the climb goes on, but one that is enabled and merely not interactable ends it;
    // Down then refuses the press.
    for (GameObject* node = object; node; node = node->Parent()) {
        for (Selectable* control : node->GetComponents<Selectable>()) {
            if (control->IsActiveAndEnabled()) return control;
        }
    }
    return nullptr;
}

// The enabled event systems of every world, in the order they were enabled.
std::vector<EventSystem*>& EnabledSystems() {
    // One list of raw pointers for all worlds, so a system has to leave it in OnDisable, and
    // Current has to filter by world.
    static std::vector<EventSystem*> enabled;
    return enabled;
}

// Scenes whose widgets touches pass by. Entries of unloaded scenes read as null.
std::vector<Ref<const Scene>>& InputOff() {
    static std::vector<Ref<const Scene>> scenes;
    return scenes;
}

bool InputReaches(const Canvas& canvas) {
    const Scene* scene = canvas.GetGameObject()->GetScene();
    // A canvas whose object belongs to no scene can't be switched off.
    return !scene || EventSystem::SceneInputEnabled(*scene);
}

}  // namespace

// Only the base is copied. The hook, presses and routed frame start from their defaults; with a
// copied hook number the clone would never add its own hook and would remove the original's when
// disabled.
EventSystem::EventSystem(const EventSystem& other) : Cloneable<EventSystem, Behaviour>(other) {}

void EventSystem::OnEnable() {
    EnabledSystems().push_back(this);
    // Zero means no hook is held.
    if (_hook != 0) return;
    _hook = GetGameObject()->GetWorld().AddFrameHook([this] { Process(Input::Main()); });
}

void EventSystem::OnDisable() {
    // Asked of the list: the enabled flag already reads false here.
    World& world = GetGameObject()->GetWorld();
    // Has to be asked before the erase below, after which Current would already name the
    // successor.
    const bool wasCurrent = Current(world) == this;
    std::erase(EnabledSystems(), this);
    if (_hook != 0) world.RemoveFrameHook(_hook);
    _hook = 0;
    // Releases what is still held, without a click, so no control stays pressed. A control
    // destroyed meanwhile reads as null and is skipped.
    for (auto& [pointer, control] : _pressed) {
        if (Selectable* pressed = control.Get()) pressed->OnPointerUp({pointer, {}});
    }
    _pressed.clear();
    // The successor must not route again the input of a frame this one has routed.
    if (EventSystem* next = Current(world); wasCurrent && next) {
        // If this system routed frame 7 and a click in it disabled the system, the successor
        // receives 7 and its own Process returns early for that frame.
        next->_routedFrame = _routedFrame;
        next->_routedAny = _routedAny;
    }
}

EventSystem* EventSystem::Current(const World& world) {
    for (EventSystem* system : EnabledSystems()) {
        if (&system->GetGameObject()->GetWorld() == &world) return system;
    }
    return nullptr;
}

bool EventSystem::IsCurrent() const {
    return IsActiveAndEnabled() && Current(GetGameObject()->GetWorld()) == this;
}

void EventSystem::SetSceneInputEnabled(const Scene& scene, bool enabled) {
    std::vector<Ref<const Scene>>& off = InputOff();
    // Erasing first keeps at most one entry per scene however often it is switched off, and drops
    // entries of unloaded scenes. Switching on needs nothing more.
    std::erase_if(off,
                  [&](const Ref<const Scene>& entry) { return !entry || entry.Get() == &scene; });
    if (!enabled) off.emplace_back(&scene);
}

bool EventSystem::SceneInputEnabled(const Scene& scene) {
    for (const Ref<const Scene>& entry : InputOff()) {
        if (entry.Get() == &scene) return false;
    }
    return true;
}

Graphic* EventSystem::RaycastWidget(const World& world, ScreenPoint point) {
    const CanvasWalk walk(world);
    // Each later hit overwrites this, so the walk runs to its end: with a panel drawn first and a
    // button over it, both under the point, it ends as the button.
    Graphic* top = nullptr;
    for (const Canvas* canvas : walk.Canvases()) {
        if (!InputReaches(*canvas)) continue;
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
    if (!IsCurrent()) return;
    const std::uint64_t frame = GetGameObject()->GetWorld().FrameCount();
    // The flag is needed because the routed frame starts at 0, which may equal a real frame count.
    // Calls made outside a frame are routed again even when the count hasn't moved.
    if (_routedAny && _routedFrame == frame && GetGameObject()->GetWorld().InFrame()) return;
    // Marked before any event is sent, so that a handler disabling this system hands over the
    // right frame.
    _routedFrame = frame;
    _routedAny = true;
    if (input.TouchCount() > 0) {
        // A copy: a control's event may run game code that feeds the input.
        const std::vector<Touch> touches = input.Touches();
        for (const Touch& touch : touches) {
            // A control's event may have switched the event system off.
            if (!IsCurrent()) return;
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
    // Press comes before release, so a click that begins and ends within one frame still
    // completes.
    if (input.GetMouseButtonUp(0) && IsCurrent()) Up(PointerEvent::MOUSE_POINTER, mouse);
}

void EventSystem::Down(long long pointer, ScreenPoint position) {
    World& world = GetGameObject()->GetWorld();
    Selectable* control = RaycastControl(world, position);
    // A press anywhere but on the field being edited ends its editing.
    if (InputField* focused = InputField::Focused(); focused && focused != control) {
        focused->OnDeselect();
    }
    if (!control || !control->IsInteractableNow()) return;
    // Recorded before the event: if the handler disables this system, OnDisable finds the press
    // and releases it.
    _pressed[pointer] = control;
    control->OnPointerDown({pointer, position});
}

void EventSystem::Up(long long pointer, ScreenPoint position) {
    auto found = _pressed.find(pointer);
    if (found == _pressed.end()) return;
    Selectable* control = found->second.Get();
    // Removed before the events, so a handler that disables this system doesn't cause a second
    // release.
    _pressed.erase(found);
    if (!control || !control->IsActiveAndEnabled()) return;
    control->OnPointerUp({pointer, position});
    // Asked after the release event, which may have changed the control. The fresh raycast means
    // that dragging off and letting go gives no click, while dragging back on does.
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
