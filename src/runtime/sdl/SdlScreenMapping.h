// How the 720 x 1280 portrait frame sits in the output pixels: scaled to fit, centred, with
// black bars on the long side (letterbox). We map every draw to whole output pixels
// ourselves, so that a sprite rasterised at its drawn pixel size is copied 1:1.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "runtime/input/Input.h"
#include "runtime/render/RenderDevice.h"

namespace Velmora::Runtime::Sdl {

struct ScreenMapping {
    float scale = 1.0f;    // output pixels per screen unit
    float offsetX = 0.0f;  // output pixels left of the frame
    float offsetY = 0.0f;
    int outputWidth = REFERENCE_WIDTH;
    int outputHeight = REFERENCE_HEIGHT;

    [[nodiscard]] static ScreenMapping Fit(int outputWidth, int outputHeight) {
        ScreenMapping m;
        m.outputWidth = std::max(outputWidth, 1);
        m.outputHeight = std::max(outputHeight, 1);
        m.scale = std::min(static_cast<float>(m.outputWidth) / REFERENCE_WIDTH,
                           static_cast<float>(m.outputHeight) / REFERENCE_HEIGHT);
        m.offsetX = std::floor((m.outputWidth - REFERENCE_WIDTH * m.scale) * 0.5f);
        m.offsetY = std::floor((m.outputHeight - REFERENCE_HEIGHT * m.scale) * 0.5f);
        return m;
    }

    [[nodiscard]] float PixelX(float x) const { return offsetX + x * scale; }
    [[nodiscard]] float PixelY(float y) const { return offsetY + y * scale; }
    // A length in whole pixels, at least one: the size a picture is rasterised at.
    [[nodiscard]] int PixelLength(float length) const {
        return std::max(1, static_cast<int>(std::lround(length * scale)));
    }
    [[nodiscard]] SDL_Rect Viewport() const {
        return SDL_Rect{static_cast<int>(offsetX), static_cast<int>(offsetY),
                        static_cast<int>(std::lround(REFERENCE_WIDTH * scale)),
                        static_cast<int>(std::lround(REFERENCE_HEIGHT * scale))};
    }
    [[nodiscard]] SDL_Rect PixelRect(const Rect& r) const {
        const int x0 = static_cast<int>(std::lround(PixelX(r.x)));
        const int y0 = static_cast<int>(std::lround(PixelY(r.y)));
        const int x1 = static_cast<int>(std::lround(PixelX(r.x + r.w)));
        const int y1 = static_cast<int>(std::lround(PixelY(r.y + r.h)));
        return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
    }
    // An output pixel position back in screen units (input events).
    [[nodiscard]] ScreenPoint FromPixel(float px, float py) const {
        return ScreenPoint{(px - offsetX) / scale, (py - offsetY) / scale};
    }
};

}  // namespace Velmora::Runtime::Sdl
