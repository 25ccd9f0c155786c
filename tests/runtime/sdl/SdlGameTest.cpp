// The main loop in screenshot mode: frames run on a fixed clock, the last picture is saved,
// the setup's refusal ends the program, and sound goes through the installed device.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "OffscreenFixture.h"
#include "runtime/audio/AudioOutput.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Time.h"
#include "runtime/sdl/SdlGame.h"

using namespace Velmora::Runtime;
using Mosslight::Testing::TempResourcesTest;

namespace {

class Counter : public Cloneable<Counter, Behaviour> {
public:
    static inline int updates = 0;
    static inline float lastTime = 0.0f;
    void Update() override {
        ++updates;
        lastTime = Time::GameTime();
    }
};

class SdlGameTest : public TempResourcesTest {};

TEST_F(SdlGameTest, ScreenshotRunSavesTheLastOfItsFrames) {
    Counter::updates = 0;
    Sdl::PlatformOptions options;
    options.screenshotPath = (Root() / "title.png").string();
    options.screenshotFrames = 30;
    options.offscreen = true;
    Sprite red;
    red.name = "red";
    red.svgFile = Write("sprites/red.svg", Mosslight::Testing::SquareSvg("#ff0000"));
    red.nativeWidth = 80;
    red.nativeHeight = 120;
    red.id = 4242;
    const IAudioDevice* before = &AudioOutput::Device();
    const IAudioDevice* during = nullptr;
    Sdl::GameHooks hooks;
    hooks.setup = [&](World&) {
        GameObject::Create("counter")->AddComponent<Counter>();
        during = &AudioOutput::Device();
        return true;
    };
    hooks.draw = [&](World&, IRenderDevice& device) {
        device.Clear(Color::Black());
        SpriteDraw draw;
        draw.dest = {10.0f * static_cast<float>(Counter::updates), 0, 80, 120};
        device.DrawSprite(red, draw);
    };
    ASSERT_EQ(Sdl::RunGame(options, hooks), 0);
    // The mixer is installed while the game runs and taken away on the way out.
    EXPECT_NE(during, before);
    EXPECT_EQ(&AudioOutput::Device(), before);
    EXPECT_EQ(Counter::updates, 30);
    EXPECT_NEAR(Counter::lastTime, 30.0f / 60.0f, 1e-3f);

    SDL_Surface* shot = IMG_Load(options.screenshotPath.c_str());
    ASSERT_NE(shot, nullptr);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(shot);
    ASSERT_NE(argb, nullptr);
    EXPECT_EQ(argb->w, 720);
    EXPECT_EQ(argb->h, 1280);
    auto pixel = [&](int x, int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                               y * argb->pitch)[x] &
               0xffffff;
    };
    EXPECT_EQ(pixel(340, 60), 0xff0000u);  // drawn in the 30th frame at x 300
    EXPECT_EQ(pixel(290, 60), 0x000000u);
    SDL_FreeSurface(argb);
}

TEST_F(SdlGameTest, RefusedSetupEndsWithAnError) {
    Sdl::PlatformOptions options;
    options.screenshotPath = (Root() / "never.png").string();
    options.offscreen = true;
    Sdl::GameHooks hooks;
    hooks.setup = [](World&) { return false; };
    EXPECT_EQ(Sdl::RunGame(options, hooks), 1);
    EXPECT_FALSE(std::filesystem::exists(options.screenshotPath));
    EXPECT_EQ(WarningsContaining("could not start"), 1);
}

TEST_F(SdlGameTest, UnwritableScreenshotFails) {
    Sdl::PlatformOptions options;
    options.screenshotPath = (Root() / "missing/dir/shot.png").string();
    options.screenshotFrames = 2;
    options.offscreen = true;
    EXPECT_EQ(Sdl::RunGame(options, Sdl::GameHooks{}), 1);
}

}  // namespace
