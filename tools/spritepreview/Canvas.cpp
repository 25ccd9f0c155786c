// Offscreen composition for the preview sheets.
#include "Canvas.h"

#include <SDL_image.h>

#include <map>

namespace spritepreview {

namespace {
constexpr const char* LABEL_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Caches one font per pixel size. A failed open is stored as null too, so a missing font file is
// tried once per size and Label then draws nothing. SDL_ttf must be initialised before the first
// call.
TTF_Font* LabelFont(int px) {
    static std::map<int, TTF_Font*> fonts;  // kept for the life of the tool
    auto it = fonts.find(px);
    if (it != fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(LABEL_FONT, px);
    fonts[px] = f;
    return f;
}
}  // namespace

// The surface can be null after this, so callers test Ok() before anything else. RGBA32 fixes the
// bytes in memory as R, G, B, A on every platform, which ToGray relies on.
Canvas::Canvas(int w, int h)
    : _surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)) {}

void Canvas::FillGradient(SDL_Color top, SDL_Color bottom) {
    int h = _surface->h;
    for (int y = 0; y < h; ++y) {
        // Dividing by h - 1 makes the last row exactly the bottom colour; a single-row picture
        // takes the top colour instead of dividing by zero. Halfway, 58 to 36 gives 58 - 11 = 47.
        float t = h > 1 ? static_cast<float>(y) / (h - 1) : 0.0f;
        auto mix = [t](Uint8 a, Uint8 b) { return static_cast<Uint8>(a + (b - a) * t); };
        FillRect({0, y, _surface->w, 1},
                 {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 255});
    }
}

void Canvas::FillRect(SDL_Rect r, SDL_Color c) {
    SDL_FillRect(_surface.get(), &r, SDL_MapRGBA(_surface->format, c.r, c.g, c.b, c.a));
}

// Accepts null, so a failed text render can be passed straight in. The blend mode stays set on src
// afterwards.
void Canvas::Blit(SDL_Surface* src, int x, int y) {
    if (!src) return;
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    SDL_Rect dst{x, y, src->w, src->h};
    SDL_BlitSurface(src, nullptr, _surface.get(), &dst);
}

void Canvas::Label(const std::string& text, int x, int y, int px, SDL_Color c) {
    TTF_Font* f = LabelFont(px);
    if (!f || text.empty()) return;
    Surface s(TTF_RenderUTF8_Blended(f, text.c_str(), c));
    Blit(s.get(), x, y);
}

void Canvas::ToGray() {
    SDL_LockSurface(_surface.get());
    auto* px = static_cast<Uint8*>(_surface->pixels);
    for (int y = 0; y < _surface->h; ++y) {
        // Rows are stepped by pitch because a surface may pad them beyond 4 * w bytes. Alpha,
        // p[3], is left alone.
        Uint8* row = px + y * _surface->pitch;
        for (int x = 0; x < _surface->w; ++x) {
            Uint8* p = row + 4 * x;
            Uint8 l = static_cast<Uint8>(0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]);
            p[0] = p[1] = p[2] = l;
        }
    }
    SDL_UnlockSurface(_surface.get());
}

void Canvas::Crop(SDL_Rect r) {
    SDL_Rect all{0, 0, _surface->w, _surface->h}, keep;
    // A rectangle wholly outside the picture leaves the canvas unchanged.
    if (!SDL_IntersectRect(&r, &all, &keep)) return;
    Surface out(SDL_CreateRGBSurfaceWithFormat(0, keep.w, keep.h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!out) return;
    // Blending off copies alpha as it is; blending onto the empty surface would darken translucent
    // pixels.
    SDL_SetSurfaceBlendMode(_surface.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(_surface.get(), &keep, out.get(), nullptr);
    _surface = std::move(out);
}

bool Canvas::SavePng(const std::string& path, std::string& error) {
    if (IMG_SavePNG(_surface.get(), path.c_str()) != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace spritepreview
