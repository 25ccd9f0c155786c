// What a screen's labels cost the first time they show: each is laid out and its runs
// rendered, at the few sizes and outlines the interface uses, with the fonts already open
// (a screen the player comes back to). The fonts the labels' sizes need are what the text
// renderer keeps open between screens.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "runtime/core/Log.h"
#include "runtime/sdl/SdlPlatform.h"

using namespace Velmora::Runtime;

namespace {

struct Label {
    const char* text;
    float size;
    bool outlined;
};

// A title and an in-game screen's worth: headings, buttons, counters, a mission line.
constexpr std::array<Label, 14> LABELS{{{"Lv.12", 50, true},
                                        {"Play", 60, true},
                                        {"Clear every tile", 32, false},
                                        {"Start", 46, true},
                                        {"Paused", 46, true},
                                        {"Continue", 40, true},
                                        {"Clear!", 50, true},
                                        {"Next", 40, true},
                                        {"1/10", 26, false},
                                        {"128", 36, true},
                                        {"12", 38, false},
                                        {"Lv.3", 32, true},
                                        {"Failed", 46, true},
                                        {"Retry", 40, true}}};

void BM_ScreenLabelsFirstShown(benchmark::State& state) {
    Log::SetConsoleEcho(false);
    Sdl::SdlPlatform platform;
    Sdl::PlatformOptions options;
    options.offscreen = true;
    options.audio = false;
    platform.Init(options);
    Sdl::SdlRenderDevice& device = platform.Device();
    int round = 0;
    for (auto _ : state) {
        // New texts each round (a counter that changed), in the screen's mix of sizes.
        device.Clear(Color::Black());
        for (const Label& label : LABELS) {
            TextStyle style;
            style.size = label.size;
            style.weight = FontWeight::Bold;
            style.outline = label.outlined ? 3.0f : 0.0f;
            style.align = TextAlign::Center;
            const std::string text = std::string(label.text) + " " + std::to_string(round);
            device.DrawText(text, Rect{0, 0, 720, 120}, style);
        }
        ++round;
    }
    state.counters["runs"] = device.RenderedTextRuns();
}

BENCHMARK(BM_ScreenLabelsFirstShown)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
