// How the game asks the C library's allocator to treat a long run. The game's largest blocks
// are pictures (a full-screen background is 3.5 MiB) that come and go as screens change; by
// default the allocator learns from the first such block freed to keep every later one inside
// its heap, where a freed picture's pages stay with the game for good. Here large blocks are
// always mapped on their own, so freeing one gives its memory back at once, and the heap's
// free pages are handed back whenever the game settles.
#pragma once

#include <cstddef>

namespace Velmora::Util::Allocator {

// Blocks from this size up get a mapping of their own: pictures, glyph runs, file buffers;
// below it sit the objects, strings and lists of the scenes, which the heap serves best.
inline constexpr std::size_t OWN_MAPPING_BYTES = 128 * 1024;

// While the game starts, the heap grows by at least this much beyond a request, so that its
// free top is there before the first scene is built and a thread can bring in its pages
// meanwhile (PagesAhead.h). Untouched, the pages cost nothing.
inline constexpr std::size_t START_GROWTH_BYTES = 4 * 1024 * 1024;

// Once, first thing, before the game starts its threads.
void ConfigureForLongRun();
// After the first frame: the heap grows by the C library's own steps again.
void EndStart();
// The free memory at the top of the heap, up to its end: what the next requests are cut from.
[[nodiscard]] std::size_t FreeTopBytes();
// Gives the pages of freed small blocks back to the system: when the game has settled, as it
// starts to wait for the player. Costs about a millisecond; never call it per frame.
void ReturnFreePages();

}  // namespace Velmora::Util::Allocator
