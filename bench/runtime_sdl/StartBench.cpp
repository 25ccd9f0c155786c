// What the first picture of a start costs the render device, offscreen with the software
// renderer: the loader's picture (the full-screen background, the emblem, the spinner and
// its "Loading" line) drawn by a device that has just been made, as at every start, with the
// sprites kept in the raster cache by an earlier run; and the background alone, kept or
// rasterised. Each run makes its own device: nothing of an earlier run is in memory.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "runtime/core/Log.h"
#include "runtime/resources/Resources.h"
#include "runtime/sdl/SdlPlatform.h"

using namespace Velmora::Runtime;

namespace {

// A raster cache folder of this run, removed at the end.
struct CacheFolder {
    std::filesystem::path path;
    CacheFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "mosslight-startbench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~CacheFolder() {
        std::error_code error;
        if (!path.empty()) std::filesystem::remove_all(path, error);
    }
};

const std::filesystem::path& Folder() {
    static CacheFolder folder;
    return folder.path;
}

SpriteDraw At(float x, float y, float w, float h) {
    SpriteDraw draw;
    draw.dest = {x, y, w, h};
    return draw;
}

// Draws the loader's picture with a new device keeping pictures in `cache` (empty: none) and
// makes the renderer carry it out; how many sprites it had to rasterise.
int DrawLoaderPicture(const std::filesystem::path& cache, bool backgroundOnly) {
    Sdl::SdlPlatform platform;
    Sdl::PlatformOptions options;
    options.offscreen = true;
    options.audio = false;
    platform.Init(options);
    Sdl::SdlRenderDevice& device = platform.Device();
    device.SetRasterCache(cache);
    device.Clear(Color::Black());
    if (const SpriteHandle background = Resources::LoadSprite("title_bg")) {
        device.DrawSprite(*background, At(0, 0, 720, 1280));
    }
    if (!backgroundOnly) {
        if (const SpriteHandle emblem = Resources::LoadSprite("title_emblem")) {
            device.DrawSprite(*emblem, At(150, 270, 420, 300));
        }
        if (const SpriteHandle spinner = Resources::LoadSprite("loader_spinner")) {
            device.DrawSprite(*spinner, At(312, 852, 96, 96));
        }
        TextStyle style;
        style.size = 32;
        device.DrawText("Loading", {60, 975, 600, 50}, style);
    }
    // The software renderer queues its commands; reading a pixel makes it carry them out.
    benchmark::DoNotOptimize(platform.ReadPixel(360, 640));
    return device.RasterizedSprites();
}

void Prepare() {
    static bool done = false;
    if (done) return;
    done = true;
    Log::SetConsoleEcho(false);
    Resources::SetRoots({std::string(MOSSLIGHT_SOURCE_DIR) + "/assets/Resources"});
    DrawLoaderPicture(Folder(), false);  // an earlier run keeps the pictures
}

void BM_LoaderPictureFromKeptSprites(benchmark::State& state) {
    Prepare();
    int rasterised = 0;
    for (auto _ : state) rasterised += DrawLoaderPicture(Folder(), false);
    state.counters["rasterised"] = rasterised;
}

void BM_KeptBackground(benchmark::State& state) {
    Prepare();
    int rasterised = 0;
    for (auto _ : state) rasterised += DrawLoaderPicture(Folder(), true);
    state.counters["rasterised"] = rasterised;
}

void BM_RasterisedBackground(benchmark::State& state) {
    Prepare();
    for (auto _ : state) DrawLoaderPicture({}, true);
}

}  // namespace

BENCHMARK(BM_LoaderPictureFromKeptSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeptBackground)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RasterisedBackground)->Unit(benchmark::kMillisecond);
