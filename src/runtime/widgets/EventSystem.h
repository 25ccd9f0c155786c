// Hands the player's touches and mouse clicks to the widgets, once per frame before any
// behaviour's Update: each pointer that goes down finds the top-most widget under it that
// catches touches (in drawing order: the last drawn wins), and the control that widget
// belongs to (itself or a parent) is pressed; when the pointer goes up the control is
// released, and clicked if the pointer is still over it. A touch that lands on a widget
// without a control (a popup's shade, a panel) is caught there and presses nothing beneath.
// Touches that begin in one frame are handled in the order the device lists them; the mouse
// is read only in frames without touches (phones report a touch as both).
//
// One event system per world is enough; put it on an object of the first scene and keep it.
#pragma once

#include <unordered_map>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Object.h"
#include "runtime/input/Input.h"

namespace Velmora::Runtime {

class Graphic;
class Selectable;
class World;

class EventSystem final : public Cloneable<EventSystem, Behaviour> {
public:
    EventSystem() = default;
    EventSystem(const EventSystem& other);

    // The top-most widget under `point` that catches touches, or null.
    [[nodiscard]] static Graphic* RaycastWidget(const World& world, ScreenPoint point);
    // The control a touch at `point` would press (interactable or not), or null.
    [[nodiscard]] static Selectable* RaycastControl(const World& world, ScreenPoint point);
    // Whether a touch at `point` lands on a widget (the board then leaves it alone).
    [[nodiscard]] static bool IsPointerOverWidget(const World& world, ScreenPoint point) {
        return RaycastWidget(world, point) != nullptr;
    }

    // Routes this frame's input (the frame hook calls it; tests may call it directly).
    void Process(const Input& input);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Down(long long pointer, ScreenPoint position);
    void Up(long long pointer, ScreenPoint position);
    void Cancel(long long pointer);

    int _hook = 0;
    std::unordered_map<long long, Ref<Selectable>> _pressed;
};

}  // namespace Velmora::Runtime
