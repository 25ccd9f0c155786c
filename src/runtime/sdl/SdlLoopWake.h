// The SDL side of waking the main loop from another thread (runtime/core/LoopWake.h): an
// event of the game's own in SDL's queue ends the loop's wait for events.
#pragma once

#include <SDL.h>

namespace Velmora::Runtime::Sdl {

// On the main thread, once SDL's events run; false when SDL has no event type to spare.
bool InstallLoopWake();
void RemoveLoopWake();
// True for the wake event; the pump takes it and lets the next wake in.
bool TakeLoopWake(const SDL_Event& event);

}  // namespace Velmora::Runtime::Sdl
