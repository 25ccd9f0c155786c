// The main loop in screenshot mode: frames run on a fixed clock, the last picture is saved,
// the setup's refusal ends the program, and sound goes through the installed device.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <vector>

#include "OffscreenFixture.h"
#include "runtime/audio/AudioOutput.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Time.h"
#include "runtime/sdl/SdlGame.h"

using namespace Velmora::Runtime;
using Mosslight::Testing::TempResourcesTest;

namespace {

// Both members are static because the component is made inside the setup hook and is gone once
// RunGame returns; the statics outlive it and can still be read afterwards.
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
    // Statics keep their value between tests in one process, so the count has to be zeroed before
    // the run.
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
    // Only the addresses of the audio devices are compared, before, during and after the run, so
    // the pointer taken in the setup hook is never followed once the game has ended.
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
        // The x position carries the update count into the picture: after 30 updates the square
        // covers x 300 to 379, so the saved file shows which frame it was taken from.
        draw.dest = {10.0f * static_cast<float>(Counter::updates), 0, 80, 120};
        device.DrawSprite(red, draw);
    };
    ASSERT_EQ(Sdl::RunGame(options, hooks), 0);
    // The mixer is installed while the game runs and taken away on the way out.
    EXPECT_NE(during, before);
    EXPECT_EQ(&AudioOutput::Device(), before);
    EXPECT_EQ(Counter::updates, 30);
    // Game time comes from the fixed step and not from the wall clock: 30 updates at 1/60 s give
    // 0.5 s however fast the machine runs.
    EXPECT_NEAR(Counter::lastTime, 30.0f / 60.0f, 1e-3f);

    SDL_Surface* shot = IMG_Load(options.screenshotPath.c_str());
    ASSERT_NE(shot, nullptr);
    // The loaded surface has whatever layout the PNG decoder chose; the 32-bit reads below need
    // this known one.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(shot);
    ASSERT_NE(argb, nullptr);
    EXPECT_EQ(argb->w, 720);
    EXPECT_EQ(argb->h, 1280);
    // The pitch is in bytes, so the row offset is added to a byte pointer before the cast to
    // pixels. The mask drops alpha and leaves 0xRRGGBB.
    auto pixel = [&](int x, int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                               y * argb->pitch)[x] &
               0xffffff;
    };
    EXPECT_EQ(pixel(340, 60), 0xff0000u);  // drawn in the 30th frame at x 300
    // Had the 29th frame been saved, its square would start at x 290 and this pixel would be red,
    // while the check at x 340 would still pass.
    EXPECT_EQ(pixel(290, 60), 0x000000u);
    SDL_FreeSurface(argb);
}

class Teardown : public Cloneable<Teardown, Behaviour> {
public:
    static inline int destroyed = 0;
    void OnDestroy() override { ++destroyed; }
};

TEST_F(SdlGameTest, QuitStepRunsOnceWhileTheWorldStillStands) {
    Teardown::destroyed = 0;
    Sdl::PlatformOptions options;
    options.screenshotPath = (Root() / "quit.png").string();
    options.screenshotFrames = 3;
    options.offscreen = true;
    int quits = 0;
    // The start value -1 tells a hook that never ran from one that ran with nothing destroyed yet.
    int destroyedAtQuit = -1;
    std::vector<int> endCodes;
    int destroyedAtEnd = -1;
    Sdl::GameHooks hooks;
    hooks.setup = [](World&) {
        GameObject::Create("kept")->AddComponent<Teardown>();
        return true;
    };
    hooks.quit = [&](World& world) {
        ++quits;
        destroyedAtQuit = Teardown::destroyed;
        EXPECT_NE(world.FindObjectOfType<Teardown>(), nullptr);
    };
    // An end that returns (as no shipped one does) leaves the teardown to RunGame.
    hooks.end = [&](int exitCode) {
        endCodes.push_back(exitCode);
        destroyedAtEnd = Teardown::destroyed;
    };
    EXPECT_EQ(Sdl::RunGame(options, hooks), 0);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(destroyedAtQuit, 0);
    // Comparing the whole vector checks two things at once: the end hook ran a single time, and it
    // was given exit code 0.
    EXPECT_EQ(endCodes, std::vector<int>{0});
    // Still 0 here and 1 after RunGame has returned, so the component is destroyed after the end
    // hook and exactly once.
    EXPECT_EQ(destroyedAtEnd, 0);
    EXPECT_EQ(Teardown::destroyed, 1);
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
    // The folders above the file do not exist and are not made for it, so saving fails, and that
    // failure has to reach the exit code.
    options.screenshotPath = (Root() / "missing/dir/shot.png").string();
    options.screenshotFrames = 2;
    options.offscreen = true;
    EXPECT_EQ(Sdl::RunGame(options, Sdl::GameHooks{}), 1);
}

}  // namespace
