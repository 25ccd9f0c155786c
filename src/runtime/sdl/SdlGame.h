// The game's main loop on SDL: one world of scenes run frame by frame on the machine's clock
// (or, for --screenshot, on a virtual clock of fixed frames), input pumped at the start of
// each frame, the picture drawn only when it may have changed, and the loop asleep while
// nothing moves. The application's wishes (frame rate, full screen, quit) are followed.
#pragma once

#include <functional>

#include "runtime/core/World.h"
#include "runtime/render/RenderDevice.h"
#include "runtime/sdl/SdlPlatform.h"

namespace Velmora::Runtime::Sdl {

struct GameHooks {
    // Builds the first scene into the world (registers scenes, loads the loader scene).
    // False ends the program with exit code 1.
    std::function<bool(World& world)> setup;
    // Draws the world's current picture (the scene's drawing pass).
    std::function<void(World& world, IRenderDevice& device)> draw;
    // Whether the picture may differ from the one last drawn. Unset: always.
    std::function<bool(World& world)> changed;
    // While the picture stands still: seconds until the game next needs a frame (its next
    // timer; infinity: none). Unset: the world's own (World::SecondsUntilNextFrame).
    std::function<double(World& world)> idleSeconds;
    // Runs once when the loop has ended (the window closed, SIGINT or SIGTERM, the game's own
    // quit), while the world still stands: what must be on disk when the program ends is
    // written here, not in any object's OnDisable or OnDestroy nor in a destructor.
    std::function<void(World& world)> quit;
    // Set: called after `quit` with the exit code, to end the process there without tearing
    // the world, the window or the audio down (the system takes them all back at once).
    // Unset, or when it returns: everything is torn down and RunGame returns.
    std::function<void(int exitCode)> end;
};

// Runs until the player quits or the game asks to; the process exit code. With
// options.screenshotPath set it runs options.screenshotFrames frames offscreen (fewer when
// the game quits first), saves the last as a 720 x 1280 PNG and returns 0 (1 when the picture could
// not be written).
int RunGame(const PlatformOptions& options, const GameHooks& hooks);

}  // namespace Velmora::Runtime::Sdl
