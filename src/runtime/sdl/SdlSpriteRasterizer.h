// Turns a catalogue sprite into pixels at one exact size: our SVG files through SDL2_image
// (opened at the first SVG: SdlImageLibrary), emoji through the colour emoji font. The
// render device calls it once per (sprite, pixel size) and keeps the result as a texture.
#pragma once

#include <string>

#include "runtime/render/GraphicsSprite.h"
#include "runtime/sdl/SdlHandles.h"

namespace Velmora::Runtime::Sdl {

inline constexpr const char* EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
// The font's bitmap strike: the only size at which it has glyphs.
inline constexpr int EMOJI_FONT_SIZE = 109;

class SpriteRasterizer {
public:
    SpriteRasterizer();
    ~SpriteRasterizer();
    SpriteRasterizer(const SpriteRasterizer&) = delete;
    SpriteRasterizer& operator=(const SpriteRasterizer&) = delete;

    // An ARGB8888 surface of exactly width x height, the picture centred in it and fitted
    // without distortion; null with `error` set when the source cannot be read.
    [[nodiscard]] SurfacePtr Rasterize(const Sprite& sprite, int width, int height,
                                       std::string& error);

private:
    SurfacePtr RasterizeSvg(const Sprite& sprite, int width, int height, std::string& error);
    SurfacePtr RasterizeEmoji(const Sprite& sprite, int width, int height, std::string& error);

    FontPtr _emojiFont;
    bool _emojiFontTried = false;
    bool _ttfReady = false;
};

}  // namespace Velmora::Runtime::Sdl
