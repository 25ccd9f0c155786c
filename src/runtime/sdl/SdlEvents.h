// Turns SDL's events into the game's input state: fingers, the mouse, keys and typed text,
// every position mapped from window coordinates into the 720 x 1280 frame.
#pragma once

#include <SDL.h>

#include "runtime/input/Input.h"
#include "runtime/sdl/SdlScreenMapping.h"

namespace Velmora::Runtime::Sdl {

struct EventSpace {
    ScreenMapping mapping;
    // Output pixels per window coordinate (above 1 on high-DPI screens).
    float pixelsPerPointX = 1.0f;
    float pixelsPerPointY = 1.0f;
    int windowWidth = REFERENCE_WIDTH;  // window coordinates, for normalised finger positions
    int windowHeight = REFERENCE_HEIGHT;
};

[[nodiscard]] KeyCode TranslateKey(SDL_Keycode key);

// Feeds one event into `input`; true when it was an input event.
bool TranslateInputEvent(const SDL_Event& event, const EventSpace& space, Input& input);

}  // namespace Velmora::Runtime::Sdl
