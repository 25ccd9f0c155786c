// SDL2_image, opened the first time a picture has to be rasterised from its SVG instead of
// being linked: a start whose pictures are all kept in the raster cache reads none, and a
// linked SDL2_image would map its TIFF, JPEG and WebP readers (and theirs) into every start.
// The header still gives the types; the functions the rasteriser calls come from this table.
//
// A library that is missing or lacks a function is no crash: it reads !IsLoaded() with one
// error text (logged once as a warning), and every SVG then fails to rasterise with it.
#pragma once

#include <SDL_image.h>

#include <string>

#include "runtime/io/SharedLibrary.h"

namespace Velmora::Runtime::Sdl {

// Every function the game calls, with SDL2_image's own signatures.
struct SdlImageFunctions {
    decltype(&IMG_isSVG) isSvg = nullptr;
    decltype(&IMG_LoadSizedSVG_RW) loadSizedSvg = nullptr;
};

class SdlImageLibrary : public SharedLibrary::Opened<SdlImageFunctions> {
public:
    using Functions = SdlImageFunctions;

    // The only SDL2_image the game opens: a fixed name, found the system's usual way.
    static constexpr const char* SONAME = "libSDL2_image-2.0.so.0";

    // The game's library, opened by the first call (from the thread that rasterises);
    // every later call gives the same one. It stays mapped for the life of the process.
    [[nodiscard]] static const SdlImageLibrary& Shared();

    // Opens `soname` now. The game opens only SONAME, through Shared(); tests name a
    // library that is not there to see a rasterisation fail cleanly.
    explicit SdlImageLibrary(const char* soname);

private:
};

}  // namespace Velmora::Runtime::Sdl
