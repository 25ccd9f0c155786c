#include "runtime/sdl/SdlPngFile.h"

#include <png.h>

#include "runtime/io/Files.h"
#include "runtime/io/SharedLibrary.h"
#include "runtime/sdl/SdlHandles.h"

namespace Velmora::Runtime::Sdl {
namespace {

// libpng itself, not SDL2_image, which would bring its other readers in just to write a
// screenshot. Opened, not linked: the font library brings it in anyway (SdlTtfLibrary),
// and a start that writes no picture need not map it before the game's first line.
struct PngLibrary {
    decltype(&png_image_write_to_memory) writeToMemory = nullptr;
    decltype(&png_image_free) free = nullptr;
    std::string error;

    PngLibrary() {
        constexpr const char* SONAME = "libpng16.so.16";
        void* library = SharedLibrary::Open(SONAME, error);
        if (library == nullptr) {
            error = std::string("cannot open ") + SONAME + " (" + error + ")";
        } else if (!SharedLibrary::Take(library, "png_image_write_to_memory", writeToMemory) ||
                   !SharedLibrary::Take(library, "png_image_free", free)) {
            error = std::string(SONAME) + " cannot write PNG files from memory";
            writeToMemory = nullptr;
            SharedLibrary::Close(library);
        }
    }
};

const PngLibrary& Png() {
    static const PngLibrary& library = *new PngLibrary();  // never destroyed, as it stays open
    return library;
}

}  // namespace

bool WritePng(SDL_Surface* picture, const std::string& path, std::string& why) {
    const PngLibrary& png = Png();
    if (png.writeToMemory == nullptr) {
        why = png.error;
        return false;
    }
    SurfacePtr argb;
    if (picture->format->format != SDL_PIXELFORMAT_ARGB8888) {
        argb.reset(SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0));
        if (!argb) {
            why = SDL_GetError();
            return false;
        }
        picture = argb.get();
    }
    if (SDL_LockSurface(picture) != 0) {
        why = SDL_GetError();
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture->w);
    image.height = static_cast<png_uint_32>(picture->h);
    // ARGB8888 words lie in memory as B, G, R, A bytes; the stride counts those bytes.
    image.format = PNG_FORMAT_BGRA;
    std::string file(PNG_IMAGE_PNG_SIZE_MAX(image), '\0');
    png_alloc_size_t size = file.size();
    const int written =
        png.writeToMemory(&image, file.data(), &size, 0, picture->pixels, picture->pitch, nullptr);
    SDL_UnlockSurface(picture);
    if (written == 0) {
        why = std::string("PNG not encoded: ") + image.message;
        png.free(&image);
        return false;
    }
    file.resize(size);
    if (const FileResult result = Files::WriteAllText(path, file); !result) {
        why = result.Error();
        return false;
    }
    return true;
}

}  // namespace Velmora::Runtime::Sdl
