#include "runtime/sdl/SdlPngFile.h"

#include <SDL_image.h>

#include "runtime/io/Files.h"

namespace Velmora::Runtime::Sdl {

bool WritePng(SDL_Surface* picture, const std::string& path, std::string& why) {
    // A PNG is never much larger than its raw pixels (a filter byte per row, a few bytes of
    // framing per deflate block), so room for all of them and a margin always suffices.
    std::string png(
        static_cast<std::size_t>(picture->pitch) * static_cast<std::size_t>(picture->h) +
            static_cast<std::size_t>(picture->h) + (1u << 20),
        '\0');
    SDL_RWops* memory = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    if (memory == nullptr || IMG_SavePNG_RW(picture, memory, 0) != 0) {
        why = IMG_GetError();
        if (memory != nullptr) SDL_RWclose(memory);
        return false;
    }
    png.resize(static_cast<std::size_t>(SDL_RWtell(memory)));
    SDL_RWclose(memory);
    if (const FileResult written = Files::WriteAllText(path, png); !written) {
        why = written.Error();
        return false;
    }
    return true;
}

}  // namespace Velmora::Runtime::Sdl
