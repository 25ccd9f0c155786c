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
#include "runtime/core/World.h"
#include "runtime/input/Input.h"
#include "runtime/null/TestRenderDevice.h"
#include "runtime/render/GraphicsSprite.h"
#include "runtime/widgets/DrawPass.h"
#include "support/ScriptedInput.h"

namespace Velmora::Runtime::Testing {

class ViewTest : public ::testing::Test {
protected:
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

    // One frame of scripted input (see ScriptedInput).
    void Frame(const Mosslight::Testing::ScriptedInput::Script& script = {}) {
        scripted.Frame(script);
    }
    // A tap, and one frame more for what it set off.
    void Tap(ScreenPoint at) {
        scripted.Tap(at);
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

    // What widgets report; declared before the world, which may still report while it goes.
    std::vector<std::string> events;
    VirtualClock clock{1.0 / 60.0};
    World world{clock};
    Mosslight::Testing::ScriptedInput scripted{world};
    TestRenderDevice device;
    DrawPass pass;
};

}  // namespace Velmora::Runtime::Testing
