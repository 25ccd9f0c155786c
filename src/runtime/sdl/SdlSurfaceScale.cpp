// Picture resizing for the sprite rasteriser; see SdlSurfaceScale.h.
#include "runtime/sdl/SdlSurfaceScale.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Velmora::Runtime::Sdl {

namespace {

// Resizes pictures in two passes, first across and then down, each driven by a table that lists
// the weighted source pixels of every target pixel. One table builder serves both axes and picks
// area averaging for shrinking and linear interpolation otherwise. Colours are multiplied by their
// alpha on the way in and divided by it on the way out, so the sums in between are weighted by
// opacity. Two helpers make a cleared surface and copy a picture into the middle of another.
struct Tap {
    int index;
    float weight;
};

// For each target pixel, the source pixels it takes and their weights (summing to 1).
std::vector<std::vector<Tap>> Taps(int sourceLength, int targetLength) {
    std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(targetLength));
    const float ratio = static_cast<float>(sourceLength) / static_cast<float>(targetLength);
    for (int i = 0; i < targetLength; ++i) {
        auto& out = taps[static_cast<std::size_t>(i)];
        // Pixel centres are mapped, not corners, so the picture does not shift by part of a pixel.
        const float centre = (static_cast<float>(i) + 0.5f) * ratio;
        if (ratio > 1.0f) {
            // Shrinking 5 pixels to 2 gives a ratio of 2.5: target 0 spans 0 to 2.5 and takes
            // pixels 0, 1 and 2 with overlaps 1, 1 and 0.5, which become the weights 0.4, 0.4 and
            // 0.2.
            const float lo = centre - ratio * 0.5f;
            const float hi = centre + ratio * 0.5f;
            const int first = std::max(0, static_cast<int>(std::floor(lo)));
            const int last = std::min(sourceLength - 1, static_cast<int>(std::ceil(hi)) - 1);
            for (int j = first; j <= last; ++j) {
                const float overlap =
                    std::min(hi, static_cast<float>(j + 1)) - std::max(lo, static_cast<float>(j));
                if (overlap > 0.0f) out.push_back({j, overlap});
            }
        } else {
            // Enlarging 2 pixels to 4: target 1 has its centre at 0.75, so s is 0.25 and it takes
            // pixel 0 by 0.75 and pixel 1 by 0.25. At target 0, s is -0.25 and both taps are
            // clamped to pixel 0, which repeats the edge. At equal sizes f is 0 and the pixel is
            // copied.
            const float s = centre - 0.5f;
            const int j0 = static_cast<int>(std::floor(s));
            const float f = s - static_cast<float>(j0);
            out.push_back({std::clamp(j0, 0, sourceLength - 1), 1.0f - f});
            out.push_back({std::clamp(j0 + 1, 0, sourceLength - 1), f});
        }
        // Dividing by the total keeps the brightness even where the span was cut at an edge or
        // rounding left the sum a little off 1.
        float total = 0.0f;
        for (const Tap& t : out) total += t.weight;
        if (total > 0.0f) {
            for (Tap& t : out) t.weight /= total;
        }
    }
    return taps;
}

}  // namespace

SurfacePtr MakeTransparentSurface(int width, int height) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1),
                                                      32, SDL_PIXELFORMAT_ARGB8888));
    if (surface) SDL_FillRect(surface.get(), nullptr, 0);
    return surface;
}

SurfacePtr ResizeSurface(SDL_Surface* source, int width, int height) {
    if (source == nullptr || width <= 0 || height <= 0) return nullptr;
    SurfacePtr argb(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return nullptr;
    const int sw = argb->w;
    const int sh = argb->h;
    SDL_LockSurface(argb.get());
    // Premultiplied floats, so transparent pixels do not bleed their colour into edges.
    std::vector<float> pixels(static_cast<std::size_t>(sw) * sh * 4);
    for (int y = 0; y < sh; ++y) {
        // Rows are found by the pitch in bytes, which can be larger than four times the width.
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch);
        for (int x = 0; x < sw; ++x) {
            const Uint32 p = row[x];
            const float a = static_cast<float>((p >> 24) & 0xff) / 255.0f;
            float* out = &pixels[(static_cast<std::size_t>(y) * sw + x) * 4];
            out[0] = static_cast<float>((p >> 16) & 0xff) * a;
            out[1] = static_cast<float>((p >> 8) & 0xff) * a;
            out[2] = static_cast<float>(p & 0xff) * a;
            out[3] = a;
        }
    }
    SDL_UnlockSurface(argb.get());

    const auto tapsX = Taps(sw, width);
    const auto tapsY = Taps(sh, height);
    // The picture between the passes has the target's width but still the source's height. Two
    // passes cost the sum of the taps of both axes per pixel, not their product.
    std::vector<float> wide(static_cast<std::size_t>(width) * sh * 4, 0.0f);
    for (int y = 0; y < sh; ++y) {
        for (int x = 0; x < width; ++x) {
            float* out = &wide[(static_cast<std::size_t>(y) * width + x) * 4];
            for (const Tap& t : tapsX[static_cast<std::size_t>(x)]) {
                const float* in = &pixels[(static_cast<std::size_t>(y) * sw + t.index) * 4];
                for (int c = 0; c < 4; ++c) out[c] += in[c] * t.weight;
            }
        }
    }
    SurfacePtr target = MakeTransparentSurface(width, height);
    if (!target) return nullptr;
    SDL_LockSurface(target.get());
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * target->pitch);
        for (int x = 0; x < width; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (const Tap& t : tapsY[static_cast<std::size_t>(y)]) {
                const float* in = &wide[(static_cast<std::size_t>(t.index) * width + x) * 4];
                for (int c = 0; c < 4; ++c) acc[c] += in[c] * t.weight;
            }
            const float a = std::clamp(acc[3], 0.0f, 1.0f);
            auto channel = [&](float premultiplied) {
                // Undoes the multiplication by alpha. Opaque red averaged equally with a
                // transparent pixel sums to 127.5 at alpha 0.5, and the division gives 255 again:
                // full red, half transparent. Alpha 0 would divide by zero, so it gives black.
                const float v = a > 0.0f ? premultiplied / a : 0.0f;
                return static_cast<Uint32>(std::clamp(v + 0.5f, 0.0f, 255.0f));
            };
            row[x] = (static_cast<Uint32>(a * 255.0f + 0.5f) << 24) | (channel(acc[0]) << 16) |
                     (channel(acc[1]) << 8) | channel(acc[2]);
        }
    }
    SDL_UnlockSurface(target.get());
    return target;
}

void PlaceCentred(SDL_Surface* picture, SDL_Surface* box) {
    if (picture == nullptr || box == nullptr) return;
    // A picture larger than the box gets a negative offset, and SDL clips the copy to the box.
    SDL_Rect dest{(box->w - picture->w) / 2, (box->h - picture->h) / 2, picture->w, picture->h};
    SDL_BlendMode previous = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(picture, &previous);
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(picture, nullptr, box, &dest);
    // The picture is the caller's, so its blend mode is put back as it was.
    SDL_SetSurfaceBlendMode(picture, previous);
}

}  // namespace Velmora::Runtime::Sdl
