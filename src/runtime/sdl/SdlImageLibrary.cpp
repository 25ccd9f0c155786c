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
    const std::string name(soname);
    std::string why;
    void* library = SharedLibrary::Open(soname, why);
    if (library == nullptr) {
        _error = "SVG pictures are unavailable: cannot open " + name + " (" + why + ")";
    } else {
        Functions& f = _functions;
        const char* missing = nullptr;
        auto take = [&](const char* symbol, auto& slot) {
            if (missing == nullptr && !SharedLibrary::Take(library, symbol, slot)) missing = symbol;
        };
        take("IMG_isSVG", f.isSvg);
        take("IMG_LoadSizedSVG_RW", f.loadSizedSvg);
        if (missing != nullptr) {
            _error = "SVG pictures are unavailable: " + name + " has no " + missing;
            _functions = {};
            SharedLibrary::Close(library);  // nothing of it ran
        } else {
            _loaded = true;
        }
    }
    if (!_loaded) Log::Warning(_error);
}

}  // namespace Velmora::Runtime::Sdl
