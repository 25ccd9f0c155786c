// What a tap costs in the whole in-game scene: the board's pick, the tray, the redraws,
// and the HUD's refresh that every board redraw asks for (counts, level, tiles left), with
// the popups, the coin counter and the game manager in place. The level is the densest
// shipped one, played as the level editor's test play so that no static data is needed.
// Goal: under 0.5 ms.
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
#include "runtime/resources/Resources.h"
#include "runtime/view/Camera.h"
#include "scenes/InGameScene.h"

using namespace Velmora::Runtime;

namespace {

// The shipped level with the most tiles, and its pictures.
constexpr const char* DENSEST_LEVEL = "text/maps/level_006";
constexpr int DENSEST_TYPES = 8;
// Taps per level before it is dealt again, well before it could be cleared.
constexpr int TAPS_PER_DEAL = 24;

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
        GameManager::Param::mapData = Resources::LoadText(DENSEST_LEVEL).value_or(std::string());
        GameManager::Param::typeCount = DENSEST_TYPES;
        parts = Mosslight::Scenes::BuildInGame();
        world->Tick(2);
        Deal();
    }

    // The level dealt again and the mission notice closed: play runs.
    void Deal() {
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
        game.parts.controller->GetEngine()->FindHint(x, y, z);
        const Pae* tile = game.parts.controller->FindBlock(x, y, z);
        const ScreenPoint at = game.parts.camera->WorldToScreenPoint(tile->position());
        // The previous tap's flights and delayed redraws are not this tap's.
        game.world->Tick(20);
        state.ResumeTiming();
        game.TapFrame(at);
    }
    state.SetLabel("level_006, HUD, popups, coin counter");
}
BENCHMARK(BM_TapWithHudRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
