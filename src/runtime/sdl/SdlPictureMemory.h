// Memory for the first frame's large pictures, made ready on a thread of its own while the
// first scene is built. A texture's pixels are a fresh block of up to some megabytes that SDL
// clears when it makes the texture, and the first touch of each page of it is what a picture
// cost the first frame (about 3 ms for a full-screen background), not the pixels themselves.
// SDL's large requests of the sizes the last start's first frame asked for are handed blocks
// whose pages are already in place; every other request goes to the C library as before, and
// every block is the C library's own, freed the usual way.
#pragma once

#include <cstddef>
#include <filesystem>

#include "util/Allocator.h"

namespace Velmora::Runtime::Sdl::PictureMemory {

// Requests from this size up are large: the C library maps each such block on its own, with
// pages fresh every time.
inline constexpr std::size_t LARGE_BYTES = Velmora::Util::Allocator::OWN_MAPPING_BYTES;
// At most this many sizes are kept from one start to the next.
inline constexpr std::size_t MAX_BLOCKS = 16;
// At most this much is made ready, in the listed order: a high-DPI full-screen frame and a
// little. A list that does not fit the start (another kind of start wrote it, or the file
// was edited) then costs a passing peak of this much at worst, never more.
inline constexpr std::size_t MAX_READY_BYTES = std::size_t{16} * 1024 * 1024;

// Routes SDL's allocations through here and starts making blocks of the sizes listed in
// `file` (written by the last start's End). SDL's blocks made before are freed as before,
// since every block is the C library's. A later Begin after End starts listening again.
void Begin(const std::filesystem::path& file);
// After the first frame: frees the blocks nobody took and, with `listSizes`, lists the sizes
// of the large requests since Begin in `file` for the next start. A first frame that had to
// rasterise pictures asked for its rasteriser's scratch too, so it keeps the old list.
void End(bool listSizes = true);
// Waits until the blocks Begin started making are made (tests).
void AwaitBlocks();
// How many requests since Begin were given a ready block.
[[nodiscard]] int BlocksGiven();

}  // namespace Velmora::Runtime::Sdl::PictureMemory
