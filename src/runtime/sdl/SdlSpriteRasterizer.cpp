// Sprite rasterisation; see SdlSpriteRasterizer.h.
#include "runtime/sdl/SdlSpriteRasterizer.h"

#include <algorithm>
#include <cmath>

#include "runtime/sdl/SdlFontFile.h"
#include "runtime/sdl/SdlImageLibrary.h"
#include "runtime/sdl/SdlSurfaceScale.h"

namespace Velmora::Runtime::Sdl {

// Turns a sprite into an ARGB8888 surface of the requested size by one of two routes. An SVG is
// rendered at that size by the shared image library and centred in a transparent box when it comes
// back with other dimensions; an emoji is drawn at the font's one size, then resized and centred
// or cropped. The font library is held from construction to destruction, while the emoji font is
// opened at the first emoji.
SpriteRasterizer::SpriteRasterizer() {
    _ttfReady = TTF_Init() == 0;
}

SpriteRasterizer::~SpriteRasterizer() {
    // The font must be closed before TTF_Quit; left to the member's own destructor it would close
    // after it.
    _emojiFont.reset();
    // SDL_ttf counts its TTF_Init calls, so only a successful one is paired with a quit, and other
    // users of the library keep it.
    if (_ttfReady) TTF_Quit();
}

SurfacePtr SpriteRasterizer::Rasterize(const Sprite& sprite, int width, int height,
                                       std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "empty size";
        return nullptr;
    }
    return sprite.kind == SpriteSourceKind::Svg ? RasterizeSvg(sprite, width, height, error)
                                                : RasterizeEmoji(sprite, width, height, error);
}

SurfacePtr SpriteRasterizer::RasterizeSvg(const Sprite& sprite, int width, int height,
                                          std::string& error) {
    const SdlImageLibrary& image = SdlImageLibrary::Shared();
    if (!image.IsLoaded()) {
        error = image.Error();
        return nullptr;
    }
    SDL_RWops* file = SDL_RWFromFile(sprite.svgFile.string().c_str(), "rb");
    if (file == nullptr) {
        error = "cannot open " + sprite.svgFile.string();
        return nullptr;
    }
    if (image->isSvg(file) == 0) {
        SDL_RWclose(file);
        error = "not an SVG file: " + sprite.svgFile.string();
        return nullptr;
    }
    SurfacePtr picture(image->loadSizedSvg(file, width, height));
    // The stream stays ours after loading and is closed before the result is checked, so a failed
    // load leaves no file open.
    SDL_RWclose(file);
    if (!picture) {
        error = "cannot read SVG " + sprite.svgFile.string() + ": " + SDL_GetError();
        return nullptr;
    }
    SurfacePtr argb(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) {
        error = SDL_GetError();
        return nullptr;
    }
    // For example, a 100 x 50 picture asked for at 100 x 100 is placed at y 25, with transparent
    // rows above and below.
    if (argb->w == width && argb->h == height) return argb;
    SurfacePtr box = MakeTransparentSurface(width, height);
    PlaceCentred(argb.get(), box.get());
    return box;
}

SurfacePtr SpriteRasterizer::RasterizeEmoji(const Sprite& sprite, int width, int height,
                                            std::string& error) {
    if (!_emojiFontTried) {
        // Set before the attempt, so a missing font is looked for once and not again for each
        // emoji.
        _emojiFontTried = true;
        if (_ttfReady) _emojiFont = OpenMappedFont(EMOJI_FONT, EMOJI_FONT_SIZE);
    }
    if (!_emojiFont) {
        error = std::string("emoji font unavailable: ") + EMOJI_FONT;
        return nullptr;
    }
    SurfacePtr glyph(TTF_RenderUTF8_Blended(_emojiFont.get(), sprite.emoji.c_str(),
                                            SDL_Color{255, 255, 255, 255}));
    // The font keeps every glyph it drew (70 KB each at its one strike), but each picture is
    // made once and kept by the caller: setting the size again empties the font's store.
    TTF_SetFontSize(_emojiFont.get(), EMOJI_FONT_SIZE);
    if (!glyph || glyph->w <= 0 || glyph->h <= 0) {
        error =
            std::string("emoji font has no glyph for \"") + sprite.emoji + "\": " + TTF_GetError();
        return nullptr;
    }
    const float fill = std::clamp(sprite.emojiScale, 0.01f, 4.0f);
    // The tighter side decides, which keeps the proportions: a 136 x 128 glyph in a 64 x 64 box at
    // scale 1 gets min(0.47, 0.5) and becomes 64 x 60.
    const float fit = std::min(width * fill / static_cast<float>(glyph->w),
                               height * fill / static_cast<float>(glyph->h));
    const int gw = std::max(1, static_cast<int>(std::lround(glyph->w * fit)));
    const int gh = std::max(1, static_cast<int>(std::lround(glyph->h * fit)));
    SurfacePtr scaled = ResizeSurface(glyph.get(), gw, gh);
    SurfacePtr box = MakeTransparentSurface(width, height);
    if (!scaled || !box) {
        error = SDL_GetError();
        return nullptr;
    }
    // At scale 1.5 the same glyph becomes 96 x 90, and the 64 x 64 part starting at (16, 13) is
    // kept.
    if (gw > width || gh > height) {
        // A glyph larger than its box (emoji_scale above 1) is cut to the box.
        SDL_Rect src{(gw - width) / 2 > 0 ? (gw - width) / 2 : 0,
                     (gh - height) / 2 > 0 ? (gh - height) / 2 : 0, std::min(gw, width),
                     std::min(gh, height)};
        SDL_Rect dst{(width - src.w) / 2, (height - src.h) / 2, src.w, src.h};
        // Without blending the copy carries the alpha over unchanged.
        SDL_SetSurfaceBlendMode(scaled.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(scaled.get(), &src, box.get(), &dst);
        return box;
    }
    PlaceCentred(scaled.get(), box.get());
    return box;
}

}  // namespace Velmora::Runtime::Sdl
