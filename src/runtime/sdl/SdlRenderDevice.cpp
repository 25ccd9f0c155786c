// SDL render device; see SdlRenderDevice.h.
#include "runtime/sdl/SdlRenderDevice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <system_error>

#include "runtime/core/Log.h"

namespace Velmora::Runtime::Sdl {

namespace {

// Packs the sprite id and pixel size into one key for _sprites and _opaque. Width and height take
// 14 bits apiece, so two sizes of one sprite can't collide while both stay below 16384; callers
// clamp or reject sizes by MAX_RASTER_SIZE first. Id 1 at 64x32 gives 268435456 + 1048576 + 32 =
// 269484064.
std::uint64_t SpriteKey(std::uint64_t id, int width, int height) {
    return (id << 28) ^ (static_cast<std::uint64_t>(width) << 14) ^
           static_cast<std::uint64_t>(height);
}

// Modulation is state kept on the texture, and a cached texture serves many draws, so a draw has
// to set it afresh or it shows the tint of the one before.
void SetMod(SDL_Texture* texture, Color color) {
    SDL_SetTextureColorMod(texture, Color::ToByte(color.r), Color::ToByte(color.g),
                           Color::ToByte(color.b));
    SDL_SetTextureAlphaMod(texture, Color::ToByte(color.a));
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    // Rectangles with nothing in common give zero size at a's corner: {0,0,10,10} with {20,0,5,5}
    // becomes {0,0,0,0}. Used as a clip, that lets nothing through.
    if (!SDL_IntersectRect(&a, &b, &out)) out = SDL_Rect{a.x, a.y, 0, 0};
    return out;
}

// Point on the border of the unit square [-1, 1]^2 in the direction `degrees` (clockwise
// from straight up, screen y down).
SDL_FPoint SquareBorder(double degrees) {
    const double r = degrees * std::numbers::pi / 180.0;
    const double dx = std::sin(r);
    const double dy = -std::cos(r);
    // Dividing by the longer component pushes the unit vector out to the square's edge; m is at
    // least about 0.707, so the division is never by zero. 0 degrees gives (0, -1), 45 gives (1,
    // -1) and 30 gives about (0.577, -1).
    const double m = std::max(std::abs(dx), std::abs(dy));
    return SDL_FPoint{static_cast<float>(dx / m), static_cast<float>(dy / m)};
}

// The largest rectangle about the middle of a picture of 32-bit pixels whose pixels are all
// fully opaque.
SDL_Rect OpaqueMiddle(const void* pixels, int pitch, int w, int h, Uint32 alphaMask) {
    // With a zero mask the test below would hold for any pixel, so a format without alpha bits
    // gives an empty rectangle instead.
    if (pixels == nullptr || alphaMask == 0) return {};
    const int cx = w / 2;
    const int cy = h / 2;
    auto opaque = [&](int x, int y) {
        const auto* row =
            static_cast<const Uint8*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch;
        Uint32 pixel = 0;
        // Copying the four bytes out avoids any demand on the alignment of the pixel rows.
        std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
        return (pixel & alphaMask) == alphaMask;
    };
    // The size is tested before the middle pixel is read, so an empty picture touches no memory. A
    // middle that isn't opaque ends the search, since the rectangle has to contain it.
    if (w <= 0 || h <= 0 || !opaque(cx, cy)) return {};
    // Each row's opaque run through the middle column, for the rows whose middle is opaque.
    int top = cy, bottom = cy;
    while (top > 0 && opaque(cx, top - 1)) --top;
    while (bottom + 1 < h && opaque(cx, bottom + 1)) ++bottom;
    // Indexed by picture row; only the entries from top to bottom are filled in, and the search
    // below reads no others.
    std::vector<int> left(static_cast<std::size_t>(h)), right(static_cast<std::size_t>(h));
    for (int y = top; y <= bottom; ++y) {
        int l = cx, r = cx;
        while (l > 0 && opaque(l - 1, y)) --l;
        while (r + 1 < w && opaque(r + 1, y)) ++r;
        left[static_cast<std::size_t>(y)] = l;
        right[static_cast<std::size_t>(y)] = r;
    }
    // Tries every pair of a top row at or above the middle and a bottom row at or below it. The
    // widest rectangle for a pair is the overlap of its rows' runs, which contains the middle
    // column and so is at least one pixel wide. In a 5x3 picture with runs 2-2, 0-4 and 1-3, the
    // middle row alone gives area 5, the lower two rows give 3 x 2 = 6, and all three give 3, so
    // {1,1,3,2} wins.
    SDL_Rect best{};
    long bestArea = 0;
    int upperL = 0, upperR = w - 1;
    for (int t = cy; t >= top; --t) {
        // upperL and upperR carry the overlap of rows t to cy from one t to the next, so the inner
        // loop has just the rows below the middle to add.
        upperL = std::max(upperL, left[static_cast<std::size_t>(t)]);
        upperR = std::min(upperR, right[static_cast<std::size_t>(t)]);
        int l = upperL, r = upperR;
        for (int b = cy; b <= bottom; ++b) {
            l = std::max(l, left[static_cast<std::size_t>(b)]);
            r = std::min(r, right[static_cast<std::size_t>(b)]);
            const long area = static_cast<long>(r - l + 1) * (b - t + 1);
            if (area > bestArea) {
                bestArea = area;
                best = SDL_Rect{l, t, r - l + 1, b - t + 1};
            }
        }
    }
    return best;
}

SDL_Rect OpaqueMiddle(const SDL_Surface& surface) {
    const SDL_PixelFormat& format = *surface.format;
    // The reader steps four bytes a pixel and reads without locking, so other surfaces get an
    // empty rectangle. That costs speed, not correctness: such a picture is blended whole.
    if (format.BytesPerPixel != 4 || SDL_MUSTLOCK(&surface)) return {};
    return OpaqueMiddle(surface.pixels, surface.pitch, surface.w, surface.h, format.Amask);
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer) : _renderer(renderer), _text(renderer) {
    SDL_RendererInfo info{};
    // A renderer that can't be queried counts as not software, which selects the ordinary surface
    // upload and whole-picture blending.
    _software =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The textures belong to the renderer, which isn't destroyed here, so the device has to go before
// its renderer does.
SdlRenderDevice::~SdlRenderDevice() {
    _sprites.Clear();
}

// Open clips are in pixels of the old mapping, so they are dropped rather than converted, and the
// picture stays invalid until the next Clear. Cached sprites remain usable because their keys hold
// pixel sizes, not screen units.
void SdlRenderDevice::SetMapping(const ScreenMapping& mapping) {
    _mapping = mapping;
    TouchWhole();
    _pictureValid = false;
    _clips.clear();
    ApplyClip();
}

// Leaves _drawnSizes and _failed alone: the warm-up still knows the sizes in use, and a sprite
// already reported as broken isn't logged again when it is retried.
void SdlRenderDevice::ClearCaches() {
    _sprites.Clear();
    _opaque.clear();
    _layer.reset();
    _text.ClearCaches();
    _pictureValid = false;
}

void SdlRenderDevice::ApplyClip() {
    // The top of the stack is enough, because PushClip has already cut it to the clips beneath.
    // With no clip the viewport applies, which keeps drawing off the letterbox bars.
    const SDL_Rect clip = _clips.empty() ? _mapping.Viewport() : _clips.back();
    SDL_RenderSetClipRect(_renderer, &clip);
}

// True means the whole frame changed and leaves `rects` empty; false hands over the separate
// areas. Either way the record starts afresh, so a second call without drawing in between reports
// nothing.
bool SdlRenderDevice::TakeTouched(std::vector<SDL_Rect>& rects) {
    rects.clear();
    const bool whole = _touchedWhole;
    if (!whole) rects.swap(_touched);
    _touched.clear();
    _touchedWhole = false;
    return whole;
}

void SdlRenderDevice::Clear(Color color) {
    // Inside a layer, Clear wipes the layer's own pixels. Dropping _layer there would destroy the
    // texture being drawn into, and the frame itself hasn't been touched.
    if (!_inLayer) {
        TouchWhole();
        // A whole picture begins: pictures the last one drew and this one does not may go,
        // and so does the layer, which held the last picture's still part (a full frame of
        // pixels); the next BeginLayer makes it again if this screen keeps one.
        _sprites.NewPicture();
        _text.NewPicture();
        _layer.reset();
    }
    // The letterbox bars are black whatever the scene's background.
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    _clips.clear();
    const SDL_Rect frame = _mapping.Viewport();
    // Without blending, the background replaces the black just laid down, even when its alpha is
    // below one.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, Color::ToByte(color.r), Color::ToByte(color.g),
                           Color::ToByte(color.b), Color::ToByte(color.a));
    SDL_RenderFillRect(_renderer, &frame);
    ApplyClip();
    _pictureValid = true;
}

// Returns the sprite's texture at this pixel size, owned by _sprites, or null if it can't be
// drawn. Looks in memory first, then on disk, and rasterises last; a fresh raster goes to disk for
// the next run.
SDL_Texture* SdlRenderDevice::SpriteTexture(const Sprite& sprite, int width, int height) {
    // A length that came out as zero still gets a one-pixel picture; one above the limit gets a
    // capped texture that the copy stretches.
    width = std::clamp(width, 1, MAX_RASTER_SIZE);
    height = std::clamp(height, 1, MAX_RASTER_SIZE);
    const std::uint64_t key = SpriteKey(sprite.id, width, height);
    // A hit may hold a null texture, which is a remembered failure.
    if (TexturePtr* found = _sprites.Find(key)) return found->get();
    const std::size_t bytes = static_cast<std::size_t>(width) * height * 4;
    _sprites.MakeRoom(bytes);
    // Sizes are noted on a miss, and the search keeps a size from being listed twice when its
    // texture was dropped and made again. WarmUpOne reads this list to guess the sizes at which a
    // similar sprite will be wanted.
    std::vector<std::pair<int, int>>& sizes = _drawnSizes[sprite.id];
    if (std::find(sizes.begin(), sizes.end(), std::pair{width, height}) == sizes.end()) {
        sizes.emplace_back(width, height);
    }
    std::string error;
    SDL_Rect opaque{};
    TexturePtr texture = KeptTexture(sprite, width, height, opaque);
    if (texture) {
        ++_fromCache;
    } else if (SurfacePtr surface = _rasterizer.Rasterize(sprite, width, height, error)) {
        ++_rasterized;
        // Measured before Store so that the entry carries the rectangle and a later run needn't
        // scan the pixels.
        opaque = OpaqueMiddle(*surface);
        _rasterCache.Store(sprite, *surface, opaque);
        texture.reset(SDL_CreateTextureFromSurface(_renderer, surface.get()));
    }
    // An empty error here means the rasteriser reported nothing, so the failure is taken to be
    // SDL's.
    if (!texture && error.empty()) error = SDL_GetError();
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        // Stored under the texture's own key, so DrawSprite and OpaqueArea can look it up once
        // this method has returned.
        _opaque[key] = opaque;
    } else if (_failed.insert(sprite.name).second) {
        // The insert succeeds once per name, so a broken sprite asked for at many sizes is logged
        // a single time.
        Log::Warning("sprite cannot be drawn: " + sprite.name + " (" + error + ")");
    }
    // A failure is cached as well, so a broken picture is not retried every frame.
    const std::size_t held = texture ? bytes : 0;
    return _sprites.Insert(key, std::move(texture), held).get();
}

// Makes at most one picture per call, so the caller can spread the work over idle moments. True
// means a raster was attempted, even if it failed; false means the queue is empty. The result goes
// to disk alone: no texture is made.
bool SdlRenderDevice::WarmUpOne() {
    for (PictureWarmup::Ask& ask : PictureWarmup::Take()) _warmups.push_back(std::move(ask));
    // Without a raster cache a picture made now would be lost at the end of the run.
    if (!_rasterCache.Enabled()) _warmups.clear();
    while (!_warmups.empty()) {
        const PictureWarmup::Ask& ask = _warmups.front();
        // The asked-for sprite is made at the sizes its `like` sprite has been drawn at.
        // _warmupSize is the position in that list and survives between calls; it returns to zero
        // when the next ask comes up.
        const auto sizes = _drawnSizes.find(ask.like->id);
        if (sizes == _drawnSizes.end() || _warmupSize >= sizes->second.size()) {
            _warmups.pop_front();
            _warmupSize = 0;
            continue;
        }
        // The position moves on before the checks below, so a skipped or failed size isn't tried
        // again for this ask.
        const auto [width, height] = sizes->second[_warmupSize++];
        const Sprite& sprite = *ask.sprite;
        if (_sprites.Contains(SpriteKey(sprite.id, width, height))) continue;
        const std::filesystem::path entry = _rasterCache.EntryPath(sprite, width, height);
        std::error_code error;
        // An empty path means the source can't be read. Existence is enough to skip the size; the
        // entry's contents aren't checked here. The error_code overload keeps a file system error
        // from throwing.
        if (entry.empty() || std::filesystem::exists(entry, error)) continue;
        std::string why;
        if (SurfacePtr surface = _rasterizer.Rasterize(sprite, width, height, why)) {
            ++_warmedUp;
            _rasterCache.Store(sprite, *surface, OpaqueMiddle(*surface));
        }
        return true;
    }
    return false;
}

// Null sends SpriteTexture on to the rasteriser, and `opaque` has meaning only when a texture
// comes back.
TexturePtr SdlRenderDevice::KeptTexture(const Sprite& sprite, int width, int height,
                                        SDL_Rect& opaque) {
    if (!_rasterCache.Enabled()) return nullptr;
    if (!_software) {
        SurfacePtr kept = _rasterCache.Load(sprite, width, height, opaque);
        if (!kept) return nullptr;
        return TexturePtr(SDL_CreateTextureFromSurface(_renderer, kept.get()));
    }
    // The software renderer's texture is a surface of its own that a lock hands out whole:
    // the kept picture is read straight into it, with no surface in between.
    TexturePtr texture(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, width, height));
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) return nullptr;
    // The lock decides the pitch, which may be more than width * 4, so it is passed on rather than
    // computed.
    const bool loaded = _rasterCache.LoadInto(sprite, width, height, pixels, pitch, opaque);
    SDL_UnlockTexture(texture.get());
    // A failed read leaves the pixels undefined, so the texture is thrown away after unlocking
    // instead of being shown.
    if (!loaded) texture.reset();
    return texture;
}

// Fetches a picture rasterised at the destination's pixel size, then takes one of three ways:
// triangles for a partial radial fill, CopyWhole for a plain 1:1 draw, and SDL's extended copy for
// the rest.
void SdlRenderDevice::DrawSprite(const Sprite& sprite, const SpriteDraw& draw) {
    TouchUnclipped();
    const Color color = sprite.tint * draw.color;
    if (color.a <= 0.0f || draw.scaleX == 0.0f || draw.scaleY == 0.0f) return;
    if (draw.dest.w <= 0.0f || draw.dest.h <= 0.0f) return;
    float amount = 1.0f;
    if (draw.fill != FillMethod::None) {
        amount = std::clamp(draw.fillAmount, 0.0f, 1.0f);
        if (amount <= 0.0f) return;
    }
    // Scale is left out of the raster size, so an animated scale stretches one texture instead of
    // rasterising a new one for each step.
    const int pw = _mapping.PixelLength(draw.dest.w);
    const int ph = _mapping.PixelLength(draw.dest.h);
    SDL_Texture* texture = SpriteTexture(sprite, pw, ph);
    if (texture == nullptr) return;

    const float sx = std::abs(draw.scaleX);
    const float sy = std::abs(draw.scaleY);
    // The pivot is the point that stays put while the picture scales. With it at pixel 125, a
    // 50-pixel picture and pivotX 0.5, scale 1 puts the left edge at 100 and scale 2 at 75.
    const float pivotPx = _mapping.PixelX(draw.dest.x + draw.pivotX * draw.dest.w);
    const float pivotPy = _mapping.PixelY(draw.dest.y + draw.pivotY * draw.dest.h);
    const float width = static_cast<float>(pw) * sx;
    const float height = static_cast<float>(ph) * sy;
    const float left = pivotPx - draw.pivotX * width;
    const float top = pivotPy - draw.pivotY * height;

    // A full radial fill shows the entire picture, so it goes on to the cheaper copies below.
    if (draw.fill == FillMethod::Radial360 && amount < 1.0f) {
        SetMod(texture, Color::White());
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        DrawRadial(texture, draw, pivotPx, pivotPy, static_cast<float>(pw), static_cast<float>(ph));
        return;
    }
    SetMod(texture, color);

    // The visible part of the picture, as fractions of it.
    float u0 = 0.0f, u1 = 1.0f, v0 = 0.0f, v1 = 1.0f;
    // Horizontal fills start at the left unless the origin is Right, vertical ones at the bottom
    // unless it is Top. An amount of 0.25 from the right shows u 0.75 to 1; from the bottom, v
    // 0.75 to 1.
    if (draw.fill == FillMethod::Horizontal) {
        if (draw.fillOrigin == FillOrigin::Right)
            u0 = 1.0f - amount;
        else
            u1 = amount;
    } else if (draw.fill == FillMethod::Vertical) {
        if (draw.fillOrigin == FillOrigin::Top)
            v1 = amount;
        else
            v0 = 1.0f - amount;
    }
    const bool flipX = draw.scaleX < 0.0f;
    const bool flipY = draw.scaleY < 0.0f;
    // Exact comparison works here: unfilled draws keep the constants, and an amount clamped to 1
    // gives 1 - 1 = 0.
    const bool whole = u0 == 0.0f && u1 == 1.0f && v0 == 0.0f && v1 == 1.0f;

    if (whole && !flipX && !flipY && draw.rotation == 0.0f && sx == 1.0f && sy == 1.0f) {
        // The common case: a 1:1 copy to whole pixels.
        const SDL_Rect dest{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                            pw, ph};
        // Only the software renderer pays for blending by the pixel.
        const bool split = _software && Color::ToByte(color.a) == 255;
        // An empty middle makes CopyWhole blend the whole picture.
        CopyWhole(texture, dest, split ? OpaqueMiddleOf(sprite, pw, ph) : SDL_Rect{});
        return;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // At least one source pixel is kept, since a sliver such as 0.001 of 100 pixels would
    // otherwise round to an empty rectangle.
    const SDL_Rect src{static_cast<int>(std::lround(u0 * pw)),
                       static_cast<int>(std::lround(v0 * ph)),
                       std::max(1, static_cast<int>(std::lround((u1 - u0) * pw))),
                       std::max(1, static_cast<int>(std::lround((v1 - v0) * ph)))};
    // On screen a mirrored picture shows its visible part on the other side.
    const float du0 = flipX ? 1.0f - u1 : u0;
    // For a bottom fill of a quarter, v0 is 0.75 and v1 is 1; flipped, dv0 becomes 0 and the
    // visible part lands at the top.
    const float dv0 = flipY ? 1.0f - v1 : v0;
    const SDL_FRect dest{left + du0 * width, top + dv0 * height, (u1 - u0) * width,
                         (v1 - v0) * height};
    // SDL takes the rotation centre relative to the destination's corner. Measuring from dest
    // rather than from the whole picture keeps a partly filled sprite turning about the same
    // pivot, even when that lies outside the visible part.
    const SDL_FPoint centre{pivotPx - dest.x, pivotPy - dest.y};
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(_renderer, texture, &src, &dest, draw.rotation, &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

SDL_Rect SdlRenderDevice::OpaqueMiddleOf(const Sprite& sprite, int width, int height) const {
    // Above the limit the texture is smaller than its destination, so its middle wouldn't line up
    // with the destination's pixels.
    if (width > MAX_RASTER_SIZE || height > MAX_RASTER_SIZE) return {};
    const auto found = _opaque.find(SpriteKey(sprite.id, width, height));
    return found == _opaque.end() ? SDL_Rect{} : found->second;
}

// The same offsets serve for source and destination, so when `middle` isn't empty `dest` must have
// the texture's own size.
void SdlRenderDevice::CopyWhole(SDL_Texture* texture, const SDL_Rect& dest,
                                const SDL_Rect& middle) {
    if (middle.w <= 0 || middle.h <= 0) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(_renderer, texture, nullptr, &dest);
        return;
    }
    // A pixel of alpha 255 blended over anything is the (colour-modulated) source pixel, so
    // the opaque middle is a plain copy; only the strips about it, where the edges fade, are
    // blended. The software renderer's blend costs several times its copy per pixel.
    const int right = middle.x + middle.w;
    const int bottom = middle.y + middle.h;
    // The strips and the middle cover the picture without overlap, as a faded pixel blended twice
    // would come out too strong. For 100x80 with middle {10,20,70,50}, the strips hold 2000, 1000,
    // 500 and 1000 pixels and the middle 3500, together 8000.
    const std::array<SDL_Rect, 4> strips{SDL_Rect{0, 0, dest.w, middle.y},
                                         SDL_Rect{0, bottom, dest.w, dest.h - bottom},
                                         SDL_Rect{0, middle.y, middle.x, middle.h},
                                         SDL_Rect{right, middle.y, dest.w - right, middle.h}};
    const SDL_Rect clip = _clips.empty() ? _mapping.Viewport() : _clips.back();
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);
    auto copy = [&](const SDL_Rect& part, SDL_BlendMode partMode) {
        if (part.w <= 0 || part.h <= 0) return;
        const SDL_Rect to{dest.x + part.x, dest.y + part.y, part.w, part.h};
        // Parts outside the clip are dropped before the mode is touched, so an invisible part
        // doesn't cause a change of mode.
        if (!SDL_HasIntersection(&to, &clip)) return;
        if (partMode != mode) {
            SDL_SetTextureBlendMode(texture, partMode);
            mode = partMode;
        }
        SDL_RenderCopy(_renderer, texture, &part, &to);
    };
    // The renderer chooses its blit again whenever a texture's mode changes: the parts the
    // texture's present mode suits go first, so that a draw changes it once, not twice.
    const bool middleFirst = mode == SDL_BLENDMODE_NONE;
    // A draw of all five parts that finds BLEND ends on NONE, and the next one of the same texture
    // starts with the middle and ends on BLEND.
    if (middleFirst) copy(middle, SDL_BLENDMODE_NONE);
    for (const SDL_Rect& strip : strips) copy(strip, SDL_BLENDMODE_BLEND);
    if (!middleFirst) copy(middle, SDL_BLENDMODE_NONE);
}

// Gives the area, in screen units, that this draw would cover with opaque pixels, or an empty
// rectangle when there is none or the draw isn't a plain copy. It draws nothing, but may rasterise
// the sprite and cache it.
Rect SdlRenderDevice::OpaqueArea(const Sprite& sprite, const SpriteDraw& draw) {
    // Only the plain 1:1 copy at full alpha, as DrawSprite makes it.
    const Color color = sprite.tint * draw.color;
    if (Color::ToByte(color.a) != 255 || draw.fill != FillMethod::None) return {};
    if (draw.scaleX != 1.0f || draw.scaleY != 1.0f || draw.rotation != 0.0f) return {};
    if (draw.dest.w <= 0.0f || draw.dest.h <= 0.0f) return {};
    const int pw = _mapping.PixelLength(draw.dest.w);
    const int ph = _mapping.PixelLength(draw.dest.h);
    // Called for its side effect too: it fills in the _opaque entry looked up next, whose key
    // needs the same clamping.
    if (!SpriteTexture(sprite, pw, ph)) return {};
    const auto found = _opaque.find(SpriteKey(sprite.id, std::clamp(pw, 1, MAX_RASTER_SIZE),
                                              std::clamp(ph, 1, MAX_RASTER_SIZE)));
    if (found == _opaque.end() || found->second.w <= 0 || found->second.h <= 0) return {};
    const SDL_Rect& middle = found->second;
    const float pivotPx = _mapping.PixelX(draw.dest.x + draw.pivotX * draw.dest.w);
    const float pivotPy = _mapping.PixelY(draw.dest.y + draw.pivotY * draw.dest.h);
    // Rounded as DrawSprite rounds its destination, so the area matches the pixels that get
    // written.
    const float left = std::lround(pivotPx - draw.pivotX * static_cast<float>(pw));
    const float top = std::lround(pivotPy - draw.pivotY * static_cast<float>(ph));
    // Back in screen units, a unit inside for the rounding of the frame's pixels.
    const float scale = _mapping.scale;
    // With scale 2, offset 0, left 100 and a middle from 10 to 90, the edges are 55 + 1 = 56 and
    // 95 - 1 = 94. Shrinking errs towards claiming too little, so nothing visible is taken for
    // covered.
    const float x0 = (left + static_cast<float>(middle.x) - _mapping.offsetX) / scale + 1.0f;
    const float y0 = (top + static_cast<float>(middle.y) - _mapping.offsetY) / scale + 1.0f;
    const float x1 =
        (left + static_cast<float>(middle.x + middle.w) - _mapping.offsetX) / scale - 1.0f;
    const float y1 =
        (top + static_cast<float>(middle.y + middle.h) - _mapping.offsetY) / scale - 1.0f;
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

// Draws the swept wedge as triangles that share the picture's centre, with their outer edges along
// the picture's border.
void SdlRenderDevice::DrawRadial(SDL_Texture* texture, const SpriteDraw& draw, float pivotPx,
                                 float pivotPy, float width, float height) {
    const Color color = draw.color;
    const SDL_Color vertexColor{Color::ToByte(color.r), Color::ToByte(color.g),
                                Color::ToByte(color.b), Color::ToByte(color.a)};
    const double sweep = 360.0 * std::clamp(draw.fillAmount, 0.0f, 1.0f);
    double start = 0.0;
    switch (draw.fillOrigin) {
        case FillOrigin::Top:
            start = 0.0;
            break;
        case FillOrigin::Right:
            start = 90.0;
            break;
        case FillOrigin::Bottom:
            start = 180.0;
            break;
        case FillOrigin::Left:
            start = 270.0;
            break;
    }
    // Angles run clockwise from straight up, and `from` is kept at or below `to`. A
    // counterclockwise quarter from the top therefore runs from -90 to 0, and the loop below needs
    // no second direction.
    double from = start;
    double to = start + sweep;
    if (!draw.fillClockwise) {
        from = start - sweep;
        to = start;
    }
    // The sweep's border points: its two ends and every square corner in between.
    std::vector<SDL_FPoint> border{SquareBorder(from)};
    // Corners lie at 45 degrees plus multiples of 90, and the first candidate is at or before
    // `from`. A sweep from 0 to 120 tries -45, adds 45 and stops at 135. Without the corner a
    // triangle would cut straight across it and lose that piece of the picture.
    for (double corner = std::floor((from - 45.0) / 90.0) * 90.0 + 45.0; corner < to;
         corner += 90.0) {
        // A corner equal to `from` is already the first point; adding it again would make an empty
        // triangle.
        if (corner > from) border.push_back(SquareBorder(corner));
    }
    border.push_back(SquareBorder(to));

    const double r = draw.rotation * std::numbers::pi / 180.0;
    const float cosR = static_cast<float>(std::cos(r));
    const float sinR = static_cast<float>(std::sin(r));
    auto vertex = [&](float u, float v) {
        // u, v in picture fractions; the picture is scaled (and mirrored) about its pivot.
        const float lx = (u - draw.pivotX) * width * draw.scaleX;
        // The signed scale mirrors the position while u and v stay as they are, so a negative
        // scale needs no flip flag here.
        const float ly = (v - draw.pivotY) * height * draw.scaleY;
        return SDL_Vertex{
            SDL_FPoint{pivotPx + lx * cosR - ly * sinR, pivotPy + lx * sinR + ly * cosR},
            vertexColor, SDL_FPoint{u, v}};
    };
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(border.size() * 3);
    // The wedge turns about the middle of the picture, whereas scale and rotation act about the
    // pivot; the two may differ.
    const SDL_Vertex centre = vertex(0.5f, 0.5f);
    // Neighbouring border points make one triangle with the centre. Border coordinates from -1 to
    // 1 become picture fractions from 0 to 1, so the corner (1, -1) becomes (1, 0), the top right.
    for (std::size_t i = 0; i + 1 < border.size(); ++i) {
        vertices.push_back(centre);
        vertices.push_back(vertex((border[i].x + 1.0f) * 0.5f, (border[i].y + 1.0f) * 0.5f));
        vertices.push_back(
            vertex((border[i + 1].x + 1.0f) * 0.5f, (border[i + 1].y + 1.0f) * 0.5f));
    }
    // With no index list, SDL takes the vertices three at a time.
    SDL_RenderGeometry(_renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                       nullptr, 0);
}

void SdlRenderDevice::FillRect(const Rect& rect, Color color) {
    TouchUnclipped();
    // Fully transparent fills stop here; opaque ones are written without blending, which gives the
    // same pixels for less work.
    if (color.a <= 0.0f) return;
    const SDL_Rect pixels = _mapping.PixelRect(rect);
    SDL_SetRenderDrawBlendMode(_renderer,
                               color.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, Color::ToByte(color.r), Color::ToByte(color.g),
                           Color::ToByte(color.b), Color::ToByte(color.a));
    SDL_RenderFillRect(_renderer, &pixels);
}

void SdlRenderDevice::DrawText(std::string_view text, const Rect& rect, const TextStyle& style) {
    TouchUnclipped();
    _text.Draw(text, rect, style, _mapping);
}

TextExtent SdlRenderDevice::MeasureText(std::string_view text, const TextStyle& style,
                                        float maxWidth) {
    // Takes the same mapping as DrawText, so text is measured at the scale it is drawn at.
    return _text.Measure(text, style, maxWidth, _mapping);
}

// Sends later drawing into a texture of the output's size until EndLayer. On false the target is
// unchanged and the caller draws straight to the frame. A target already in place is refused,
// since EndLayer goes back to the default one rather than to a saved one.
bool SdlRenderDevice::BeginLayer() {
    // A GPU frame already lives in a texture of the platform's; the layer is for the
    // software renderer, whose blending is what a layer saves.
    if (_inLayer || !KeepsPicture() || SDL_GetRenderTarget(_renderer) != nullptr) return false;
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) return false;
    // The layer is reused while the output keeps its size. If creation fails, _layer is null and
    // the next call tries again.
    if (!_layer || width != _layerWidth || height != _layerHeight) {
        // The frame's own format, so that blending into the layer gives the frame's pixels.
        SDL_Window* window = SDL_RenderGetWindow(_renderer);
        const Uint32 format = window ? SDL_GetWindowPixelFormat(window)
                                     : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
        _layer.reset(SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_TARGET, width, height));
        if (!_layer) return false;
        // DrawLayer has to replace the frame's pixels, not mix with them.
        SDL_SetTextureBlendMode(_layer.get(), SDL_BLENDMODE_NONE);
        _layerWidth = width;
        _layerHeight = height;
    }
    if (SDL_SetRenderTarget(_renderer, _layer.get()) != 0) return false;
    _inLayer = true;
    // The clip rectangle doesn't carry over to a new target, so it is set again here and in
    // EndLayer.
    ApplyClip();
    return true;
}

void SdlRenderDevice::EndLayer() {
    if (!_inLayer) return;
    SDL_SetRenderTarget(_renderer, nullptr);
    _inLayer = false;
    ApplyClip();
}

// Copies the layer's pixels back to the same place in the frame, cut to the current clip. It does
// nothing while the layer is being drawn, as a texture can't be read while it is the target.
void SdlRenderDevice::DrawLayer(const Rect& rect) {
    if (!_layer || _inLayer) return;
    TouchUnclipped();
    const SDL_Rect clip = _clips.empty() ? _mapping.Viewport() : _clips.back();
    const SDL_Rect pixels = Intersect(clip, _mapping.PixelRect(rect));
    if (pixels.w <= 0 || pixels.h <= 0) return;
    SDL_RenderCopy(_renderer, _layer.get(), &pixels, &pixels);
}

void SdlRenderDevice::PushClip(const Rect& rect) {
    const SDL_Rect outer = _clips.empty() ? _mapping.Viewport() : _clips.back();
    // Whatever is drawn until the matching PopClip stays inside the outermost clip.
    if (_clips.empty() && !_inLayer) {
        // Nested clips lie inside the outermost one, so recording that alone covers them. Drawing
        // into a layer doesn't change the frame and isn't recorded.
        _touched.push_back(Intersect(outer, _mapping.PixelRect(rect)));
        // Frames drawn with nobody taking them (offscreen) make it the whole frame.
        if (_touched.size() > MAX_TOUCHED) {
            _touched.clear();
            _touchedWhole = true;
        }
    }
    // Cutting to the outer clip means a nested one can't widen it: 50 to 150 inside 0 to 100
    // leaves 50 to 100.
    _clips.push_back(Intersect(outer, _mapping.PixelRect(rect)));
    ApplyClip();
}

void SdlRenderDevice::PopClip() {
    // A pop with nothing pushed, as can happen after Clear or SetMapping has emptied the stack,
    // just leaves the viewport as the clip.
    if (!_clips.empty()) _clips.pop_back();
    ApplyClip();
}

}  // namespace Velmora::Runtime::Sdl
