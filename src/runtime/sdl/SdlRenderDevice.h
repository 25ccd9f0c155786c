// The render device on an SDL_Renderer (a window's, or a software renderer on an offscreen
// surface). Sprites are rasterised once per (sprite, pixel size) and kept as textures, so
// every frame only copies pictures 1:1; scale animations stretch the cached picture instead
// of rasterising every in-between size.
#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/render/PictureWarmup.h"
#include "runtime/render/RenderDevice.h"
#include "runtime/sdl/SdlHandles.h"
#include "runtime/sdl/SdlRasterCache.h"
#include "runtime/sdl/SdlScreenMapping.h"
#include "runtime/sdl/SdlSpriteRasterizer.h"
#include "runtime/sdl/SdlTextRenderer.h"
#include "runtime/sdl/SdlTextureCache.h"

namespace Velmora::Runtime::Sdl {

class SdlRenderDevice final : public IRenderDevice {
public:
    static constexpr std::size_t SPRITE_CACHE = 2048;
    // Bytes of sprite pictures kept: about one screen's worth (a full-screen background is
    // 3.5 MiB), so the pictures of a screen no longer shown give way to the next screen's.
    // The picture on screen keeps all of its own, whatever they take.
    static constexpr std::size_t SPRITE_BUDGET = 6 * 1024 * 1024;
    static constexpr int MAX_RASTER_SIZE = 4096;
    static constexpr std::size_t MAX_TOUCHED = 64;

    explicit SdlRenderDevice(SDL_Renderer* renderer);
    ~SdlRenderDevice() override;

    // Where the reference frame lies in the output; the platform sets it on every resize.
    void SetMapping(const ScreenMapping& mapping);
    [[nodiscard]] const ScreenMapping& Mapping() const { return _mapping; }

    void Clear(Color color) override;
    void DrawSprite(const Sprite& sprite, const SpriteDraw& draw) override;
    void FillRect(const Rect& rect, Color color) override;
    void DrawText(std::string_view text, const Rect& rect, const TextStyle& style) override;
    [[nodiscard]] TextExtent MeasureText(std::string_view text, const TextStyle& style,
                                         float maxWidth) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;
    [[nodiscard]] bool KeepsPicture() const override { return _retained && _pictureValid; }
    // The opaque middle of the sprite's picture, for a 1:1 copy at full alpha.
    [[nodiscard]] Rect OpaqueArea(const Sprite& sprite, const SpriteDraw& draw) override;
    // A texture beside a software frame; a frame kept in a texture has no layer.
    [[nodiscard]] bool BeginLayer() override;
    void EndLayer() override;
    void DrawLayer(const Rect& rect) override;

    // Whether the output keeps its pixels from one frame to the next (a software renderer's
    // surface, a target texture); the platform says so once it knows its renderer.
    void SetRetained(bool retained) { _retained = retained; }
    // The output's pixels were lost (a device reset): the next picture is drawn whole.
    void LosePicture() {
        _pictureValid = false;
        _touchedWhole = true;
    }

    // The pixel rectangles of the frame drawn since the last call, for a window that shows
    // only those again; true when the whole frame may have changed (a clear, a draw outside
    // any clip, a resize), then `rects` is left empty.
    bool TakeTouched(std::vector<SDL_Rect>& rects);

    // Keeps sprite pictures in `folder` between runs (see SdlRasterCache.h); empty: none.
    void SetRasterCache(std::filesystem::path folder) {
        _rasterCache = RasterCache(std::move(folder));
    }
    // How many sprite pictures came from the raster cache instead of the rasteriser.
    [[nodiscard]] int CachedSprites() const { return _fromCache; }
    // Makes one picture asked for through PictureWarmup ready for a later start: rasterised
    // at a size its model was drawn at and kept in the raster cache, with no texture made.
    // False once there is none left to make (pictures already kept or drawn are skipped).
    bool WarmUpOne();
    // How many pictures WarmUpOne rasterised.
    [[nodiscard]] int WarmedUpSprites() const { return _warmedUp; }

    // Forgets every cached picture (textures are rasterised again on their next use).
    void ClearCaches();
    // Bytes of sprite pictures held now.
    [[nodiscard]] std::size_t SpriteBytes() const { return _sprites.Bytes(); }
    // How many sprite rasterisations happened: once per sprite and pixel size.
    [[nodiscard]] int RasterizedSprites() const { return _rasterized; }
    [[nodiscard]] int RenderedTextRuns() const { return _text.RenderedRuns(); }
    [[nodiscard]] SDL_Renderer* Renderer() const { return _renderer; }
    // The texture for `sprite` at width x height pixels (benchmarks and tests); null when it
    // cannot be drawn.
    [[nodiscard]] SDL_Texture* SpriteTexture(const Sprite& sprite, int width, int height);

private:
    void DrawRadial(SDL_Texture* texture, const SpriteDraw& draw, float pivotPx, float pivotPy,
                    float width, float height);
    void ApplyClip();
    // The opaque middle of the picture of `sprite` at width x height (none: w 0).
    [[nodiscard]] SDL_Rect OpaqueMiddleOf(const Sprite& sprite, int width, int height) const;
    // A 1:1 copy of the whole of `texture` to `dest`, with its opaque `middle` (w 0: none).
    void CopyWhole(SDL_Texture* texture, const SDL_Rect& dest, const SDL_Rect& middle);
    // A texture of the kept picture of `sprite` (see SdlRasterCache.h), with its opaque middle
    // in `opaque`; null when there is none to be had.
    TexturePtr KeptTexture(const Sprite& sprite, int width, int height, SDL_Rect& opaque);

    SDL_Renderer* _renderer;
    ScreenMapping _mapping;
    SpriteRasterizer _rasterizer;
    RasterCache _rasterCache;
    TextRenderer _text;
    LruCache<std::uint64_t, TexturePtr> _sprites{SPRITE_CACHE, SPRITE_BUDGET};
    std::set<std::string> _failed;  // sprite names already reported as undrawable
    // By sprite id: the pixel sizes its textures were made at, for the pictures asked to be
    // made like it.
    std::unordered_map<std::uint64_t, std::vector<std::pair<int, int>>> _drawnSizes;
    std::deque<PictureWarmup::Ask> _warmups;
    std::size_t _warmupSize = 0;  // the next of the first ask's model's sizes
    // By sprite key: the largest rectangle about the middle of the picture whose pixels are
    // all opaque, in its pixels (none: w 0).
    std::unordered_map<std::uint64_t, SDL_Rect> _opaque;
    std::vector<SDL_Rect> _clips;
    void TouchWhole() { _touchedWhole = true; }
    void TouchUnclipped() {
        if (_clips.empty() && !_inLayer) _touchedWhole = true;
    }

    TexturePtr _layer;
    std::vector<SDL_Rect> _touched;
    bool _touchedWhole = true;
    int _layerWidth = 0;
    int _layerHeight = 0;
    bool _inLayer = false;
    int _rasterized = 0;
    int _fromCache = 0;
    int _warmedUp = 0;
    bool _retained = false;
    bool _software = false;      // the renderer draws with the CPU into surfaces
    bool _pictureValid = false;  // a whole picture was drawn since the output was last lost
};

}  // namespace Velmora::Runtime::Sdl
