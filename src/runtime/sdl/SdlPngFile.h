// A picture written to a PNG file whole or not at all: encoded in memory, then written by the
// one atomic write, so a crash or a full disk never leaves half a picture behind.
#pragma once

#include <SDL.h>

#include <string>

namespace Velmora::Runtime::Sdl {

// True when `path` now holds the picture; otherwise `why` says what failed and any earlier
// file at `path` is as it was.
bool WritePng(SDL_Surface* picture, const std::string& path, std::string& why);

}  // namespace Velmora::Runtime::Sdl
