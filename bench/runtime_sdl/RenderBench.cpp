// What a busy in-game frame costs: 700 board tiles (80 x 120, alpha-blended), 60 interface
// widgets (buttons, icons, two gauges) and 20 labels, drawn offscreen at 720 x 1280 with the
// software renderer, against a bare SDL loop that copies the same 700 tile textures. The
// device must stay close to the bare loop: its caches leave only 1:1 copies per frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "runtime/core/Log.h"
#include "runtime/resources/Resources.h"
#include "runtime/sdl/SdlPlatform.h"

using namespace Velmora::Runtime;

namespace {

// The loops divide these counts into grids: 7 layers of 100 tiles, 6 rows of 10 widgets, 5 rows of
// 4 labels.
constexpr int TILES = 700;
constexpr int WIDGETS = 60;
constexpr int LABELS = 20;

// Index i means the same tile in tiles, tileSprites, textures and rects. The texture pointers are
// borrowed from the device and kept for the scene's life, so platform comes first and is destroyed
// last.
struct Scene {
    Sdl::SdlPlatform platform;
    std::vector<SpriteHandle> tileSprites;
    std::vector<SpriteDraw> tiles;
    std::vector<SpriteHandle> widgetSprites;
    std::vector<SpriteDraw> widgets;
    std::vector<std::string> labels;
    std::vector<Rect> labelRects;
    // The bare loop's copy of the board: same textures, same places.
    std::vector<SDL_Texture*> textures;
    std::vector<SDL_Rect> rects;

    Scene() {
        Log::SetConsoleEcho(false);
        // The roots must be set before the LoadSprite calls below.
        Resources::SetRoots({std::string(MOSSLIGHT_SOURCE_DIR) + "/assets/Resources"});
        Sdl::PlatformOptions options;
        options.offscreen = true;
        options.audio = false;
        platform.Init(options);

        const char* faces[] = {"pae_default", "pae_stone_1",    "pae_steel", "pae_gift",
                               "pae_key_1_1", "pae_number_3_1", "pae_squid", "pae_questian"};
        for (int i = 0; i < TILES; ++i) {
            // Seven layers of a 10 x 10 board, each shifted like the real one.
            const int layer = i / 100;
            const int row = (i / 10) % 10;
            const int column = i % 10;
            SpriteDraw draw;
            // Tile 234 is layer 2, row 3, column 4, so its corner is 20 + 256 - 24 = 252 across
            // and 200 + 240 - 24 = 416 down. Steps of 64 x 80 under an 80 x 120 tile make
            // neighbours overlap, so much of the board is blended several times.
            draw.dest = {20.0f + column * 64.0f - layer * 12.0f,
                         200.0f + row * 80.0f - layer * 12.0f, 80.0f, 120.0f};
            tiles.push_back(draw);
            tileSprites.push_back(Resources::LoadSprite(faces[i % 8]));
        }
        const char* ui[] = {"ingame_deck_slot", "ingame_item_hint_focus", "pae_coin",
                            "fx_good",          "pae_base_001",           "pae_base_017"};
        for (int i = 0; i < WIDGETS; ++i) {
            SpriteDraw draw;
            // The sprite repeats every 6 widgets and the size every 3, so each sprite keeps a
            // single size: the first and fourth names are drawn at 96, the others at 64.
            const float size = i % 3 == 0 ? 96.0f : 64.0f;
            draw.dest = {10.0f + (i % 10) * 70.0f, 20.0f + (i / 10) * 190.0f, size, size};
            // Widgets 5 and 6 are the two gauges, one radial and one horizontal; the rest keep the
            // default fill.
            if (i == 5) {
                draw.fill = FillMethod::Radial360;
                draw.fillOrigin = FillOrigin::Top;
                draw.fillAmount = 0.62f;
            }
            if (i == 6) {
                draw.fill = FillMethod::Horizontal;
                draw.fillAmount = 0.4f;
            }
            widgets.push_back(draw);
            widgetSprites.push_back(Resources::LoadSprite(ui[i % 6]));
        }
        for (int i = 0; i < LABELS; ++i) {
            // Every label differs from the others, and one in four (Stage 1, 5, 9, 13, 17) carries
            // a colour tag.
            labels.push_back(i % 4 == 0
                                 ? "Stage <color=yellow>" + std::to_string(i + 1) + "</color>"
                                 : "Coins " + std::to_string(1200 + i * 37));
            labelRects.push_back(
                {20.0f + (i % 4) * 170.0f, 1180.0f + (i / 4) * 18.0f, 160.0f, 40.0f});
        }
        Sdl::SdlRenderDevice& device = platform.Device();
        for (int i = 0; i < TILES; ++i) {
            // The device's own mapping gives the pixel size, and the texture is requested at that
            // size, so the bare loop copies without scaling.
            const SDL_Rect pixels =
                device.Mapping().PixelRect(tiles[static_cast<std::size_t>(i)].dest);
            textures.push_back(device.SpriteTexture(*tileSprites[static_cast<std::size_t>(i)],
                                                    pixels.w, pixels.h));
            rects.push_back(pixels);
        }
    }

    // Later draws cover earlier ones: layer 0 to layer 6 of the board, then widgets, then labels.
    // Nothing here flushes; the caller does.
    void DrawOurs() {
        Sdl::SdlRenderDevice& device = platform.Device();
        device.Clear(Color::Rgba8(40, 70, 60));
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            if (tileSprites[i]) device.DrawSprite(*tileSprites[i], tiles[i]);
        }
        for (std::size_t i = 0; i < widgets.size(); ++i) {
            if (widgetSprites[i]) device.DrawSprite(*widgetSprites[i], widgets[i]);
        }
        TextStyle style;
        style.size = 26;
        for (std::size_t i = 0; i < labels.size(); ++i)
            device.DrawText(labels[i], labelRects[i], style);
    }

    // Draws the board alone, so its fair counterpart is BM_DeviceBoardOnly, not the full frame.
    void DrawBare() {
        SDL_Renderer* renderer = platform.Device().Renderer();
        // The clip rectangle is renderer state that outlasts a frame; one left by the device would
        // cut these copies.
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 40, 70, 60, 255);
        SDL_RenderClear(renderer);
        for (std::size_t i = 0; i < textures.size(); ++i) {
            // The device leaves a texture in whichever blend mode its last copy used.
            SDL_SetTextureBlendMode(textures[i], SDL_BLENDMODE_BLEND);
            SDL_RenderCopy(renderer, textures[i], nullptr, &rects[i]);
        }
    }

    // The software renderer queues commands; reading a pixel makes it draw them all.
    void Flush() { benchmark::DoNotOptimize(platform.ReadPixel(0, 0)); }
};

// Built on the first call and shared by all three benchmarks, which call it before their timed
// loops, so loading stays out of the figures.
Scene& TheScene() {
    static Scene scene;
    return scene;
}

void BM_DeviceFrame(benchmark::State& state) {
    Scene& scene = TheScene();
    // The constructor requests only the tile textures; widgets and labels are first drawn here.
    scene.DrawOurs();  // caches warm, as on every frame after the first
    scene.Flush();
    for (auto _ : state) {
        scene.DrawOurs();
        scene.Flush();
    }
    // Read once after the loop and not divided by iterations. The device is shared, so the count
    // is not this benchmark's alone.
    state.counters["rasterised"] = scene.platform.Device().RasterizedSprites();
}

// Repeats the clear and tile loop of DrawOurs, so a change to either belongs in both.
void BM_DeviceBoardOnly(benchmark::State& state) {
    Scene& scene = TheScene();
    Sdl::SdlRenderDevice& device = scene.platform.Device();
    for (auto _ : state) {
        device.Clear(Color::Rgba8(40, 70, 60));
        for (std::size_t i = 0; i < scene.tiles.size(); ++i) {
            if (scene.tileSprites[i]) device.DrawSprite(*scene.tileSprites[i], scene.tiles[i]);
        }
        scene.Flush();
    }
}

void BM_BareSdlBoard(benchmark::State& state) {
    Scene& scene = TheScene();
    for (auto _ : state) {
        scene.DrawBare();
        scene.Flush();
    }
}

// Nine repetitions are reported only as aggregates such as the median, which steadies the
// comparison between the three.
BENCHMARK(BM_BareSdlBoard)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_DeviceBoardOnly)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_DeviceFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
