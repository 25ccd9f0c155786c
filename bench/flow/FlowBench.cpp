// What a tap costs in the whole in-game scene: the board's pick, the tray, the redraws,
// and the HUD's refresh that every board redraw asks for (counts, level, tiles left), with
// the popups, the coin counter and the game manager in place. The level is the fullest the
// game allows (seven layers of ten by ten plain tiles, 42 pictures), played as the level
// editor's test play so that no static data is needed. Goal: under 0.5 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "flow/GameManager.h"
#include "flow/popups/PopupMission.h"
#include "profile/User.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"
#include "runtime/core/World.h"
#include "runtime/input/Input.h"
#include "runtime/view/Camera.h"
#include "scenes/InGameScene.h"

using namespace Velmora::Runtime;

namespace {

constexpr int PICTURES = 42;

// Every cell of every layer but one, so that the tiles come to a multiple of three.
std::string FullBoard() {
    std::string text;
    for (int z = 0; z < 7; ++z) {
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                if (x > 0) text += ',';
                text += z == 0 && y == 9 && x == 9 ? "0" : "1.1";
            }
            text += '\n';
        }
        text += '\n';
    }
    return text + std::to_string(PICTURES);
}
// Taps per deal: fewer than the tray holds, so that play never runs out of room (which
// would end the test play).
constexpr int TAPS_PER_DEAL = 8;

struct Game {
    VirtualClock clock{1.0 / 60.0};
    std::unique_ptr<World> world;
    Mosslight::Scenes::InGameParts parts;
    int refreshes = 0;

    Game() {
        Log::SetConsoleEcho(false);
        const std::filesystem::path data =
            std::filesystem::temp_directory_path() / "mosslight-bench-flow";
        std::filesystem::create_directories(data);
        setenv("MOSSLIGHT_DATA_DIR", data.c_str(), 1);
        world = std::make_unique<World>(clock);
        Random::InitState(17u);
        Velmora::Core::User::Init();
        parts = Mosslight::Scenes::BuildInGame();
        world->Tick(2);
        Deal();
    }

    // The level dealt again and the mission notice closed: play runs.
    void Deal() {
        GameManager::Param::mapData = FullBoard();
        GameManager::Param::typeCount = PICTURES;
        parts.manager->SetStage(0);
        world->Tick();
        if (PopupMission::Param::onClose) PopupMission::Param::onClose();
        world->Tick(30);
    }

    void TapFrame(ScreenPoint at) {
        Input& input = Input::Main();
        input.BeginFrame();
        input.TouchDown(1, at);
        world->Tick();
        input.BeginFrame();
        input.TouchUp(1, at);
    }
};

void BM_TapWithHudRefresh(benchmark::State& state) {
    static Game game;
    int taps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (++taps % TAPS_PER_DEAL == 0) game.Deal();
        int x = 0, y = 0, z = 0;
        const Pae* tile = game.parts.controller->GetEngine()->FindHint(x, y, z)
                              ? game.parts.controller->FindBlock(x, y, z)
                              : nullptr;
        if (!tile) {
            state.SkipWithError(("no tile to tap; tiles left: " +
                                 std::to_string(game.parts.controller->BlockCount()))
                                    .c_str());
            break;
        }
        const ScreenPoint at = game.parts.camera->WorldToScreenPoint(tile->position());
        // The previous tap's flights and delayed redraws are not this tap's.
        game.world->Tick(20);
        state.ResumeTiming();
        game.TapFrame(at);
    }
    state.SetLabel("699 tiles, HUD, popups, coin counter");
}
BENCHMARK(BM_TapWithHudRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
