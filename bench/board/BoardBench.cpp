// What the board costs per tap and per frame on the fullest board the game allows: seven
// layers of ten by ten tiles (699 tiles, nine keys on top and their locks at the bottom).
// A tap is the frame in which a touch is read: push into the tray, the pick and its
// effects, the tray's redraw and the board's redraw (two for the third key, whose locks
// go). A frame is the board's picture gathered and drawn offscreen at 720 x 1280.
// Goals: a tap under 1 ms; a frame well inside 16.7 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "board/InGameController.h"
#include "board/Pae.h"
#include "profile/User.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"
#include "runtime/core/World.h"
#include "runtime/input/Input.h"
#include "runtime/resources/Resources.h"
#include "runtime/sdl/SdlPlatform.h"
#include "runtime/view/Camera.h"
#include "runtime/widgets/DrawPass.h"
#include "scenes/BoardScene.h"
#include "sound/SoundManager.h"

using namespace Velmora::Runtime;

namespace {

constexpr int PICTURES = 42;

// Every cell of every layer, but the last cell of the bottom layer so that the picture
// tiles come to a multiple of three; three keys of each colour on the top layer's first row,
// their locks at the bottom.
std::string FullBoard() {
    std::string text;
    for (int z = 0; z < 7; ++z) {
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                if (x > 0) text += ',';
                if (z == 0 && y == 9 && x == 9) {
                    text += "0";
                } else if (z == 6 && y == 0 && x < 9) {
                    text += std::to_string(3000 + 1000 * (x / 3)) + ".1";
                } else if (z == 0 && y == 0 && x < 9) {
                    text += std::to_string(3001 + 1000 * (x / 3)) + ".1";
                } else {
                    text += "1.1";
                }
            }
            text += '\n';
        }
        text += '\n';
    }
    return text + std::to_string(PICTURES);
}

struct Board {
    VirtualClock clock{1.0 / 60.0};
    std::unique_ptr<World> world;
    Mosslight::Scenes::BoardParts parts;
    std::string map = FullBoard();

    Board() {
        Log::SetConsoleEcho(false);
        const std::filesystem::path data =
            std::filesystem::temp_directory_path() / "mosslight-bench-board";
        std::filesystem::create_directories(data);
        setenv("MOSSLIGHT_DATA_DIR", data.c_str(), 1);
        world = std::make_unique<World>(clock);
        Random::InitState(11u);
        Velmora::Core::User::Init();
        Velmora::Core::SoundManager::Init();
        InGameController::Param::refreshUI = [] {};
        InGameController::Param::onPlayEnd = [](bool) {};
        InGameController::Param::isPlaying = [] { return false; };
        parts = Mosslight::Scenes::BuildBoard();
        world->Tick();
    }

    void Load() {
        parts.controller->LoadData(map, PICTURES);
        // Past the level's first frames and the tray's flights.
        world->Tick(30);
    }

    ScreenPoint ScreenOf(int x, int y, int z) const {
        return parts.camera->WorldToScreenPoint(parts.controller->FindBlock(x, y, z)->position());
    }

    // One frame in which a finger lands on the tile of a cell.
    void TapFrame(ScreenPoint at) {
        Input& input = Input::Main();
        input.BeginFrame();
        input.TouchDown(1, at);
        world->Tick();
        input.BeginFrame();
        input.TouchUp(1, at);
    }
};

Board& TheBoard() {
    static Board board;
    return board;
}

// A tap on a tile the hint names: taken into the tray, off the board, both redraws.
void BM_TapOnFullBoard(benchmark::State& state) {
    Board& board = TheBoard();
    board.Load();
    int taps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (++taps % 60 == 0) board.Load();
        int x = 0, y = 0, z = 0;
        board.parts.controller->GetEngine()->FindHint(x, y, z);
        const ScreenPoint at = board.ScreenOf(x, y, z);
        // The next frame's flights and delayed redraws are not the tap's.
        board.world->Tick(20);
        state.ResumeTiming();
        board.TapFrame(at);
    }
    state.SetLabel("699 tiles, 7 layers");
}
BENCHMARK(BM_TapOnFullBoard)->Unit(benchmark::kMicrosecond);

// The third key of a colour: its locks leave the board, which is redrawn a second time.
void BM_TapThirdKeyOnFullBoard(benchmark::State& state) {
    Board& board = TheBoard();
    int colour = 3;
    for (auto _ : state) {
        state.PauseTiming();
        if (colour == 3) {
            board.Load();
            colour = 0;
        }
        board.TapFrame(board.ScreenOf(colour * 3, 0, 6));
        board.TapFrame(board.ScreenOf(colour * 3 + 1, 0, 6));
        board.world->Tick(20);
        const ScreenPoint at = board.ScreenOf(colour * 3 + 2, 0, 6);
        ++colour;
        state.ResumeTiming();
        board.TapFrame(at);
    }
    state.SetLabel("699 tiles, locks removed");
}
BENCHMARK(BM_TapThirdKeyOnFullBoard)->Unit(benchmark::kMicrosecond);

// One frame of the full board: gathered from the world and drawn offscreen.
void BM_FrameOfFullBoard(benchmark::State& state) {
    Board& board = TheBoard();
    board.Load();
    Sdl::SdlPlatform platform;
    Sdl::PlatformOptions options;
    options.offscreen = true;
    options.audio = false;
    if (!platform.Init(options)) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    DrawPass pass;
    // The first picture rasterises every sprite once; frames after it only copy.
    pass.Render(*board.world, platform.Device(), true);
    for (auto _ : state) {
        pass.Invalidate();
        pass.Render(*board.world, platform.Device(), true);
        // The software renderer draws its queue when a pixel is read.
        benchmark::DoNotOptimize(platform.ReadPixel(0, 0));
    }
    state.SetLabel("699 tiles, 720 x 1280, software renderer");
}
BENCHMARK(BM_FrameOfFullBoard)->Unit(benchmark::kMillisecond);

// The same frame when nothing moved: gathered and found unchanged, nothing drawn.
void BM_StillFrameOfFullBoard(benchmark::State& state) {
    Board& board = TheBoard();
    board.Load();
    Sdl::SdlPlatform platform;
    Sdl::PlatformOptions options;
    options.offscreen = true;
    options.audio = false;
    if (!platform.Init(options)) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    DrawPass pass;
    pass.Render(*board.world, platform.Device(), true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(pass.Render(*board.world, platform.Device(), false));
    }
}
BENCHMARK(BM_StillFrameOfFullBoard)->Unit(benchmark::kMicrosecond);

// An offscreen window of the game for the frame benchmarks.
struct Screen {
    Sdl::SdlPlatform platform;
    bool ok = false;
    Screen() {
        Sdl::PlatformOptions options;
        options.offscreen = true;
        options.audio = false;
        ok = platform.Init(options);
    }
};

// Every frame of a tap, as the game runs them: the tap, the tile's flight into the tray and
// the tray's slide, each frame gathered and drawn where it changed, until the picture
// stands still again. Goal: 10 ms of CPU for the whole tap.
void BM_TapFramesOnFullBoard(benchmark::State& state) {
    Board& board = TheBoard();
    Screen screen;
    if (!screen.ok) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    board.Load();
    DrawPass pass;
    pass.Render(*board.world, screen.platform.Device(), true);
    int taps = 0;
    int frames = 0;
    float area = 0.0f;
    for (auto _ : state) {
        state.PauseTiming();
        if (++taps % 6 == 0) {
            board.Load();
            pass.Render(*board.world, screen.platform.Device(), true);
        }
        int x = 0, y = 0, z = 0;
        board.parts.controller->GetEngine()->FindHint(x, y, z);
        const ScreenPoint at = board.ScreenOf(x, y, z);
        state.ResumeTiming();
        board.TapFrame(at);
        // Until three frames in a row draw nothing, as the main loop waits before sleeping.
        for (int still = 0, frame = 0; still < 3 && frame < 240; ++frame) {
            if (frame > 0) board.world->Tick();
            if (pass.Render(*board.world, screen.platform.Device())) {
                still = 0;
                ++frames;
                area += pass.DrawnArea();
            } else {
                ++still;
            }
        }
        benchmark::DoNotOptimize(screen.platform.ReadPixel(0, 0));
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["area_share"] =
        benchmark::Counter(area / (720.0f * 1280.0f), benchmark::Counter::kAvgIterations);
    state.SetLabel("699 tiles, 720 x 1280, drawn where changed");
}
BENCHMARK(BM_TapFramesOnFullBoard)->Unit(benchmark::kMillisecond);

// One frame in which N tiles of the full board moved a little: its cost against the area
// that changed (N = 0 is the frame gathered and found still).
void BM_FrameByChangedArea(benchmark::State& state) {
    Board& board = TheBoard();
    Screen screen;
    if (!screen.ok) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    board.Load();
    DrawPass pass;
    pass.Render(*board.world, screen.platform.Device(), true);
    const auto count = static_cast<std::size_t>(state.range(0));
    const auto& blocks = board.parts.controller->Blocks();
    float area = 0.0f;
    int drawn = 0;
    float step = 0.05f;
    for (auto _ : state) {
        state.PauseTiming();
        // Tiles spread over the board, from the top layer down.
        for (std::size_t i = 0; i < count && i < blocks.size(); ++i) {
            auto& transform =
                blocks[blocks.size() - 1 - (i * 7) % blocks.size()]->GetGameObject()->Transform();
            Vector3 p = transform.LocalPosition();
            p.x += step;
            transform.SetLocalPosition(p);
        }
        step = -step;
        state.ResumeTiming();
        if (pass.Render(*board.world, screen.platform.Device())) {
            area += pass.DrawnArea();
            ++drawn;
        }
        benchmark::DoNotOptimize(screen.platform.ReadPixel(0, 0));
    }
    state.counters["area_share"] =
        benchmark::Counter(drawn ? area / static_cast<float>(drawn) / (720.0f * 1280.0f) : 0.0f);
    state.SetLabel(std::to_string(count) + " tiles moved");
}
BENCHMARK(BM_FrameByChangedArea)
    ->Arg(0)
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Arg(64)
    ->Arg(256)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
