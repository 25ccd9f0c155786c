// The base of the controls a player presses: buttons, toggles, input fields. The event
// system hands it the pointer's press, release and click (a release over the control that
// was pressed). It shows its state on its target graphic: tinted while pressed and when it
// cannot be used, or scaled down a little while pressed. A control that is not interactable,
// or whose object is inactive, raises nothing.
#pragma once

#include "runtime/core/Behaviour.h"
#include "runtime/input/Input.h"
#include "runtime/render/GraphicsTypes.h"
#include "runtime/view/VisualPose.h"

namespace Velmora::Runtime {

class Graphic;

struct PointerEvent {
    long long pointerId = 0;  // a touch's finger, or MOUSE_POINTER
    ScreenPoint position;

    static constexpr long long MOUSE_POINTER = -1;
};

enum class SelectableTransition { None, ColorTint, Scale };

class Selectable : public Behaviour, public PoseSource {
public:
    Selectable() = default;
    Selectable(const Selectable& other);

    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Interactable, enabled and on an active object: it would react to a press now.
    [[nodiscard]] bool IsInteractableNow() const { return _interactable && IsActiveAndEnabled(); }
    [[nodiscard]] bool IsPressed() const { return _pressed; }

    // The graphic that shows the state; by default the first graphic of its object.
    [[nodiscard]] Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    [[nodiscard]] SelectableTransition Transition() const { return _transition; }
    void SetTransition(SelectableTransition transition);
    void SetPressedColor(Color color) {
        _pressedColor = color;
        ApplyLook();
    }
    void SetDisabledColor(Color color) {
        _disabledColor = color;
        ApplyLook();
    }
    void SetPressedScale(float scale) { _pressedScale = scale; }

    // --- Called by the event system --------------------------------------------------------
    virtual void OnPointerDown(const PointerEvent& event);
    virtual void OnPointerUp(const PointerEvent& event);
    // A release over this control after a press on it.
    virtual void OnPointerClick(const PointerEvent& event) { (void)event; }
    // Another press somewhere else (input fields end their editing).
    virtual void OnDeselect() {}

    [[nodiscard]] const GameObject* PoseObject() const override { return GetGameObject(); }
    [[nodiscard]] bool CurrentPose(VisualPose& pose) const override;

protected:
    void OnEnable() override { ApplyLook(); }
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;
    // Puts the state's tint on the target graphic.
    void ApplyLook();

private:
    bool _interactable = true;
    bool _pressed = false;
    Graphic* _target = nullptr;
    SelectableTransition _transition = SelectableTransition::ColorTint;
    Color _pressedColor = Color::Rgba8(200, 200, 200);
    Color _disabledColor = Color::Rgba8(200, 200, 200, 128);
    float _pressedScale = 0.94f;
};

}  // namespace Velmora::Runtime
