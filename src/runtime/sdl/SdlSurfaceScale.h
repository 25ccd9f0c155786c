// Smooth resizing of pictures, done once when a sprite is rasterised for a size: an emoji
// glyph comes out of the font at 136 x 128 and is brought to the tile's size here. Shrinking
// averages every source pixel under a target pixel (no shimmering), enlarging interpolates.
#pragma once

#include "runtime/sdl/SdlHandles.h"

namespace Velmora::Runtime::Sdl {

// An ARGB8888 copy of `source` resized to width x height; null when SDL fails.
[[nodiscard]] SurfacePtr ResizeSurface(SDL_Surface* source, int width, int height);

// A fully transparent ARGB8888 surface.
[[nodiscard]] SurfacePtr MakeTransparentSurface(int width, int height);

// Copies `picture` into the middle of `box`, replacing the pixels there (alpha included).
void PlaceCentred(SDL_Surface* picture, SDL_Surface* box);

}  // namespace Velmora::Runtime::Sdl
