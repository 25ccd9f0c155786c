// Shared pieces of the view tests: a world on a virtual clock of 1/60 s frames, the
// recording render device and a draw pass, pictures made in memory, and scripted frames of
// input (touches, clicks, keys, typed text) that the world's event system reads.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Clock.h"
#include "runtime/widgets/DrawPass.h"
#include "runtime/render/GraphicsSprite.h"
#include "runtime/input/Input.h"
#include "runtime/null/TestRenderDevice.h"
#include "runtime/core/World.h"

namespace Velmora::Runtime::Testing {

class ViewTest : public ::testing::Test {
protected:
    ViewTest() { ClearInput(); }
    ~ViewTest() override { ClearInput(); }

    // A picture of `w` x `h` reference pixels at 100 pixels per unit.
    static SpriteHandle MakeSprite(const std::string& name, float w = 80.0f, float h = 120.0f) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = name;
        sprite->nativeWidth = w;
        sprite->nativeHeight = h;
        static std::uint64_t nextId = 9000000;
        sprite->id = ++nextId;
        return sprite;
    }

    // One frame: the input's edges are reset, `script` feeds this frame's events, the world
    // runs.
    void Frame(const std::function<void(Input&)>& script = {}) {
        Input& input = Input::Main();
        input.BeginFrame();
        if (script) script(input);
        world.Tick();
    }
    void Tap(ScreenPoint at) {
        Frame([&](Input& input) { input.TouchDown(1, at); });
        Frame([&](Input& input) { input.TouchUp(1, at); });
        Frame();
    }
    void Click(ScreenPoint at) {
        Frame([&](Input& input) {
            input.MouseButton(0, true, at);
            input.MouseButton(0, false, at);
        });
    }

    // Gathers and draws the world's picture into the recording device; whether it drew.
    bool Draw() {
        device.Reset();
        return pass.Render(world, device);
    }

    static void ClearInput() {
        Input& input = Input::Main();
        input.ReleaseAll();
        input.SetTextInputWanted(false);
        input.BeginFrame();
        input.BeginFrame();
    }

    // What widgets report; declared before the world, which may still report while it goes.
    std::vector<std::string> events;
    VirtualClock clock{1.0 / 60.0};
    World world{clock};
    TestRenderDevice device;
    DrawPass pass;
};

}  // namespace Velmora::Runtime::Testing
