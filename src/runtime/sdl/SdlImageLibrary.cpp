// Opening SDL2_image by its fixed name and taking each function the game calls.
#include "runtime/sdl/SdlImageLibrary.h"

#include "runtime/core/Log.h"
#include "runtime/io/SharedLibrary.h"

namespace Velmora::Runtime::Sdl {

const SdlImageLibrary& SdlImageLibrary::Shared() {
    // Never destroyed: a picture may be rasterised while the process's statics go away.
    static const SdlImageLibrary& library = *new SdlImageLibrary(SONAME);
    return library;
}

SdlImageLibrary::SdlImageLibrary(const char* soname) {
    SharedLibrary::Binding library(soname, "SVG pictures are unavailable");
    library.Take("IMG_isSVG", _functions.isSvg);
    library.Take("IMG_LoadSizedSVG_RW", _functions.loadSizedSvg);
    if (!Keep(library)) Log::Warning(Error());
}

}  // namespace Velmora::Runtime::Sdl
