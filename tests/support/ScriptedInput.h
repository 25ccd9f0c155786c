// Scripted input for a test world: each frame resets the input's edges, feeds the script's
// events to the game's input and runs one frame of the world, as the backend's loop does.
#pragma once

#include <functional>
#include <string_view>

#include "runtime/core/World.h"
#include "runtime/input/Input.h"

namespace Mosslight::Testing {

class ScriptedInput {
public:
    using Input = Velmora::Runtime::Input;
    using Script = std::function<void(Input&)>;

    // The input starts and ends released, so no case inherits a held finger or key.
    explicit ScriptedInput(Velmora::Runtime::World& world) : _world(world) { Clear(); }
    ~ScriptedInput() { Clear(); }
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    // One frame: `script` feeds this frame's events.
    void Frame(const Script& script = {}) {
        Input& input = Input::Main();
        input.BeginFrame();
        if (script) script(input);
        _world.Tick();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // A finger down at `at` (read in this frame), and up again the next.
    void Tap(Velmora::Runtime::ScreenPoint at, long long finger = 1) {
        Frame([&](Input& input) { input.TouchDown(finger, at); });
        Frame([&](Input& input) { input.TouchUp(finger, at); });
    }
    // A key down in one frame and up in the next.
    void Press(Velmora::Runtime::KeyCode key) {
        Frame([&](Input& input) { input.Key(key, true); });
        Frame([&](Input& input) { input.Key(key, false); });
    }
    void Type(std::string_view text) {
        Frame([&](Input& input) { input.TextTyped(text); });
    }

    // Drops everything held and every edge of the game's input.
    static void Clear() {
        Input& input = Input::Main();
        input.ReleaseAll();
        input.SetTextInputWanted(false);
        input.BeginFrame();
        input.BeginFrame();
    }

private:
    Velmora::Runtime::World& _world;
};

}  // namespace Mosslight::Testing
