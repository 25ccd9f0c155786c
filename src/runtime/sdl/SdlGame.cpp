// The main loop; see SdlGame.h.
#include "runtime/sdl/SdlGame.h"

#include <filesystem>
#include <memory>

#include "runtime/audio/AudioOutput.h"
#include "runtime/core/Application.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/input/Input.h"
#include "runtime/io/Files.h"
#include "runtime/sdl/SdlComposeCache.h"
#include "runtime/sdl/SdlPictureMemory.h"
#include "util/Allocator.h"
#include "util/PagesAhead.h"

namespace Velmora::Runtime::Sdl {

namespace {

// Frames that must draw the same picture before the loop starts to sleep.
constexpr int FRAMES_BEFORE_IDLE = 3;
// The most of the heap brought in for the first scene: the densest board's grows it by about
// 4 MiB (313 tiles of 11 objects, their draw list and the first labels).
constexpr std::size_t FIRST_SCENE_HEAP_BYTES = 6 * 1024 * 1024;

std::string PrefPath() {
    char* path = SDL_GetPrefPath("Velmora", "Mosslight");
    if (path == nullptr) return {};
    std::string result = path;
    SDL_free(path);
    return result;
}

}  // namespace

int RunGame(const PlatformOptions& options, const GameHooks& hooks) {
    Util::Allocator::ConfigureForLongRun();
    const bool screenshot = !options.screenshotPath.empty();
    Files::SetPrefPathProvider(PrefPath);
    const std::filesystem::path data = Files::PersistentDataPath();
    if (!options.offscreen) UseComposeCache(data / "compose-cache");
    SdlPlatform platform;
    if (!platform.Init(options)) return 1;
    // Only now: beside SDL's opening of the display, which loads libraries, the blocks'
    // first touches and the main thread would wait on each other.
    if (!options.offscreen) PictureMemory::Begin(data / "picture-blocks");
    // The heap's pages for the first scene, brought in while it is built, from its free top
    // on: half of the first tick of the densest board was their first touches.
    Util::PagesAhead heapAhead;
    if (!options.offscreen)
        heapAhead.StartOnHeap(Util::Allocator::FreeTopBytes(), FIRST_SCENE_HEAP_BYTES);
    platform.Device().SetRasterCache(data / "raster-cache");
    AudioOutput::SetDevice(&platform.Audio());
    platform.SetPauseHandler([](bool paused) { Application::NotifyPause(paused); });

    const int fps = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate()
                                                       : options.targetFrameRate;
    std::unique_ptr<Clock> clock;
    if (screenshot) {
        clock = std::make_unique<VirtualClock>(1.0 / (fps > 0 ? fps : 60));
    } else {
        clock = std::make_unique<SteadyClock>();
    }
    int exitCode = 0;
    {
        World world(*clock);
        bool quit = false;
        const int pump =
            world.AddFrameHook([&] { quit = platform.PumpEvents(Input::Main()) || quit; });
        if (hooks.setup && !hooks.setup(world)) {
            Log::Error("the game could not start");
            exitCode = 1;
            quit = true;
        }
        int targetFps = -1;
        bool fullScreen = platform.IsFullscreen();
        int unchangedFrames = 0;
        for (int frame = 0; !quit; ++frame) {
            world.Tick();
            if (quit || Application::QuitRequested()) {
                // A screenshot run that the game itself ends keeps the picture it ended on.
                if (screenshot && !quit && hooks.draw) {
                    hooks.draw(world, platform.Device());
                    exitCode = platform.SavePng(options.screenshotPath) ? 0 : 1;
                }
                break;
            }
            if (Application::TargetFrameRate() != targetFps) {
                targetFps = Application::TargetFrameRate();
                platform.SetTargetFrameRate(targetFps > 0 ? targetFps : options.targetFrameRate);
            }
            if (!screenshot && Application::FullScreen() != fullScreen) {
                fullScreen = Application::FullScreen();
                platform.SetFullscreen(fullScreen);
            }
            platform.BeginFrame();
            const bool changed = !hooks.changed || hooks.changed(world);
            if (changed || Input::Main().HadEvents()) {
                unchangedFrames = 0;
                platform.MarkDirty();
            } else {
                ++unchangedFrames;
            }
            const bool last = screenshot && frame + 1 >= options.screenshotFrames;
            if ((platform.IsDirty() || last) && hooks.draw) hooks.draw(world, platform.Device());
            if (last) {
                exitCode = platform.SavePng(options.screenshotPath) ? 0 : 1;
                break;
            }
            platform.EndFrame();
            if (frame == 0) {
                PictureMemory::End(platform.Device().RasterizedSprites() == 0);
                heapAhead.Finish();
                Util::Allocator::EndStart();
            }
            // Still busy frames keep the frame rate; a standing picture sleeps until input.
            if (unchangedFrames < FRAMES_BEFORE_IDLE) platform.MarkDirty();
            // What the last screen or animation freed goes back while the player looks.
            if (unchangedFrames == FRAMES_BEFORE_IDLE) Util::Allocator::ReturnFreePages();
            const double idle =
                hooks.idleSeconds ? hooks.idleSeconds(world) : world.SecondsUntilNextFrame();
            if (platform.WaitForNextFrame(idle))
                world.PassIdleTime(1.0 / platform.TargetFrameRate());
        }
        // A run that ended before its first frame was shown lists nothing.
        PictureMemory::End(false);
        if (hooks.quit) hooks.quit(world);
        if (hooks.end) hooks.end(exitCode);
        world.RemoveFrameHook(pump);
    }
    AudioOutput::SetDevice(nullptr);
    return exitCode;
}

}  // namespace Velmora::Runtime::Sdl
