// Hands the player's touches and mouse clicks to the widgets, once per frame before any
// behaviour's Update: each pointer that goes down finds the top-most widget under it that
// catches touches (in drawing order: the last drawn wins), and the control that widget
// belongs to (itself or a parent) is pressed; when the pointer goes up the control is
// released, and clicked if the pointer is still over it. A touch that lands on a widget
// without a control (a popup's shade, a panel) is caught there and presses nothing beneath.
// Touches that begin in one frame are handled in the order the device lists them; the mouse
// is read only in frames without touches (phones report a touch as both).
//
// One dispatcher serves the whole run. Every scene may carry an event system (a scene must
// work when loaded alone), but only the current one of the world routes input: the one
// enabled first of those still enabled. The others stand by and take over, in the order they
// were enabled, when the current one goes (its scene unloaded); a press is therefore handled
// once even while two scenes are loaded (title and game during the switch, editor and its
// test play), and the successor never handles again a frame its predecessor handled.
//
// A scene's UI input can be switched off without hiding it: its widgets are drawn but no
// longer caught by touches (the title, once play is pressed, while the game loads):
//
//     EventSystem::SetSceneInputEnabled(*titleScene, false);
#pragma once

#include <cstdint>
#include <unordered_map>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Object.h"
#include "runtime/input/Input.h"

namespace Velmora::Runtime {

class Graphic;
class Scene;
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

    // Routes this frame's input when this is the world's current dispatcher (the frame hook
    // calls it; tests may call it directly).
    void Process(const Input& input);

    // The event system that routes the input of `world`, or null.
    [[nodiscard]] static EventSystem* Current(const World& world);
    [[nodiscard]] bool IsCurrent() const;

    // Whether touches reach the widgets of `scene` (on unless switched off). The switch
    // lasts as long as the scene is loaded; a scene loaded again starts with input on.
    static void SetSceneInputEnabled(const Scene& scene, bool enabled);
    [[nodiscard]] static bool SceneInputEnabled(const Scene& scene);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Down(long long pointer, ScreenPoint position);
    void Up(long long pointer, ScreenPoint position);
    void Cancel(long long pointer);

    int _hook = 0;
    std::unordered_map<long long, Ref<Selectable>> _pressed;
    // The frame whose input this dispatcher (or the one it took over from) already routed.
    std::uint64_t _routedFrame = 0;
    bool _routedAny = false;
};

}  // namespace Velmora::Runtime
