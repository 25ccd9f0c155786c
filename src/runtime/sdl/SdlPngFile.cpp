#include "runtime/sdl/SdlPngFile.h"

#include <png.h>

#include "runtime/io/Files.h"
#include "runtime/sdl/SdlHandles.h"

namespace Velmora::Runtime::Sdl {

// libpng itself, not SDL2_image: the font library already maps it into every start, while
// SDL2_image would bring its other readers in just to write a screenshot.
bool WritePng(SDL_Surface* picture, const std::string& path, std::string& why) {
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
    std::string png(PNG_IMAGE_PNG_SIZE_MAX(image), '\0');
    png_alloc_size_t size = png.size();
    const int written = png_image_write_to_memory(&image, png.data(), &size, 0, picture->pixels,
                                                  picture->pitch, nullptr);
    SDL_UnlockSurface(picture);
    if (written == 0) {
        why = std::string("PNG not encoded: ") + image.message;
        png_image_free(&image);
        return false;
    }
    png.resize(size);
    if (const FileResult result = Files::WriteAllText(path, png); !result) {
        why = result.Error();
        return false;
    }
    return true;
}

}  // namespace Velmora::Runtime::Sdl
