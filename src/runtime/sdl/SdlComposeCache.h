// The X input method's compose table, kept between runs. When SDL opens its X11 video, Xlib
// reads and parses the whole compose table of the player's locale (thousands of dead-key and
// compose sequences): about half of the time it takes to open the display, at every start.
// Xlib can keep the parsed table in a cache folder of the player's own and checks it against
// the table itself (its age, owner and format), so pointing it at a folder in the game's data
// folder gives the same keys, dead keys included, for a fraction of the time. Xlib keeps no
// cache for root, and a player's own XCOMPOSECACHE is left as it is.
#pragma once

#include <filesystem>

namespace Velmora::Runtime::Sdl {

// Points Xlib at `folder` for its compose cache (made, private to the player, when missing),
// unless XCOMPOSECACHE is set already; call before the video starts. False when it was left
// alone: set already, or the folder cannot be had or is not private.
bool UseComposeCache(const std::filesystem::path& folder);

}  // namespace Velmora::Runtime::Sdl
