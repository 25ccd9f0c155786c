// Shared state of the pressable controls; see Selectable.h.
#include "runtime/widgets/Selectable.h"

#include "runtime/widgets/Graphic.h"

namespace Velmora::Runtime {

// Turns the state of a pressable control into its look. State changes end in ApplyLook, which
// works the tint out afresh, while the scaled look is given only when CurrentPose is asked. A copy
// takes the settings but not the press, so a clone starts released.
Selectable::Selectable(const Selectable& other)
    : Behaviour(other),
      PoseSource(other),
      _interactable(other._interactable),
      _target(other._target),
      _transition(other._transition),
      _pressedColor(other._pressedColor),
      _disabledColor(other._disabledColor),
      _pressedScale(other._pressedScale) {}

void Selectable::OnCloned(const CloneMap& map) {
    Behaviour::OnCloned(map);
    // Without this the clone would tint the original's graphic.
    map.Remap(_target);
}

Graphic* Selectable::TargetGraphic() const {
    if (_target) return _target;
    // Looked up on each call and not stored, so a graphic added later is found.
    return GetGameObject() ? GetGameObject()->GetComponent<Graphic>() : nullptr;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // ApplyLook reaches only the current target, so the old one would keep its tint.
    if (Graphic* old = TargetGraphic(); old && old != graphic) old->SetStateTint(Color::White());
    _target = graphic;
    ApplyLook();
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    // A press does not outlast this, so making the control usable again shows it released.
    if (!interactable) _pressed = false;
    ApplyLook();
}

void Selectable::SetTransition(SelectableTransition transition) {
    _transition = transition;
    ApplyLook();
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    (void)event;
    _pressed = true;
    ApplyLook();
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    (void)event;
    _pressed = false;
    ApplyLook();
}

void Selectable::OnDisable() {
    _pressed = false;
    ApplyLook();
}

void Selectable::ApplyLook() {
    Graphic* target = TargetGraphic();
    if (!target) return;
    // Starting from white clears an earlier tint when the transition is no longer ColorTint.
    Color tint = Color::White();
    if (_transition == SelectableTransition::ColorTint) {
        // Disabled wins over pressed.
        if (!_interactable)
            tint = _disabledColor;
        else if (_pressed)
            tint = _pressedColor;
    }
    target->SetStateTint(tint);
}

bool Selectable::CurrentPose(VisualPose& pose) const {
    if (_transition != SelectableTransition::Scale || !_pressed || !IsActiveAndEnabled())
        return false;
    // Reset first, so only the scale differs from the default pose: at 0.94 a width of 100 shows
    // as 94. When false is returned, the caller's pose is untouched.
    pose = VisualPose{};
    pose.scale = {_pressedScale, _pressedScale};
    return true;
}

}  // namespace Velmora::Runtime
