// Owning handles for the SDL objects the backend keeps, so every texture, surface, font and
// sound is released exactly once.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace Velmora::Runtime::Sdl {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const noexcept { SDL_FreeSurface(s); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* t) const noexcept { SDL_DestroyTexture(t); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const noexcept { SDL_DestroyRenderer(r); }
};
struct WindowDeleter {
    void operator()(SDL_Window* w) const noexcept { SDL_DestroyWindow(w); }
};
struct FontDeleter {
    void operator()(TTF_Font* f) const noexcept { TTF_CloseFont(f); }
};
struct AudioStreamDeleter {
    void operator()(SDL_AudioStream* s) const noexcept { SDL_FreeAudioStream(s); }
};
struct WavDeleter {
    void operator()(Uint8* samples) const noexcept { SDL_FreeWAV(samples); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;
using AudioStreamPtr = std::unique_ptr<SDL_AudioStream, AudioStreamDeleter>;
// The samples SDL_LoadWAV read.
using WavPtr = std::unique_ptr<Uint8, WavDeleter>;

}  // namespace Velmora::Runtime::Sdl
