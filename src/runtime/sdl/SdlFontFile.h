// Font files mapped into memory, once per file and run, and shared by every font opened from
// them: the shaper and the glyph loader read a face's tables and glyphs piece by piece, and
// through the C library's stream each piece cost a seek and a read of the file.
#pragma once

#include <string>

#include "runtime/sdl/SdlHandles.h"

namespace Velmora::Runtime::Sdl {

// A font of `file` at `pixelSize`, or null with SDL_ttf's error set. The file stays mapped
// until the process ends; a file that cannot be mapped is opened the usual way. From the
// main thread only, like everything else that opens fonts.
FontPtr OpenMappedFont(const std::string& file, int pixelSize);

}  // namespace Velmora::Runtime::Sdl
