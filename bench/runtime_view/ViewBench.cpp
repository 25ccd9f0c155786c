// What a busy frame costs through the game's view: a world of 700 board tiles (sprite
// renderers, 80 x 120 with alpha, laid out as the bare loop of bench/runtime_sdl lays them),
// a canvas of 60 widgets and 20 labels, gathered by the draw pass and drawn offscreen at
// 720 x 1280 with the software renderer. The bare loop (BM_BareSdlBoard, built into this
// program) copies the same 700 textures; the view should stay within 1.3 times of it. Also
// the cost of a frame whose picture did not change (gathered, compared, not drawn).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "runtime/core/Clock.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "runtime/resources/Resources.h"
#include "runtime/sdl/SdlPlatform.h"
#include "runtime/view/Camera.h"
#include "runtime/view/SpriteRenderer.h"
#include "runtime/widgets/Canvas.h"
#include "runtime/widgets/DrawPass.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/RectTransform.h"
#include "runtime/widgets/Text.h"

using namespace Velmora::Runtime;

namespace {

constexpr int TILES = 700;
constexpr int WIDGETS = 60;
constexpr int LABELS = 20;

struct ViewScene {
    VirtualClock clock{1.0 / 60.0};
    std::unique_ptr<World> world;
    Sdl::SdlPlatform platform;
    DrawPass pass;
    SpriteRenderer* mover = nullptr;

    ViewScene() {
        Log::SetConsoleEcho(false);
        Resources::SetRoots({std::string(MOSSLIGHT_SOURCE_DIR) + "/assets/Resources"});
        Sdl::PlatformOptions options;
        options.offscreen = true;
        options.audio = false;
        platform.Init(options);
        world = std::make_unique<World>(clock);

        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->Transform().SetLocalPosition({0, 0, -200});
        cameraObject->AddComponent<Camera>()->SetOrthographicSize(6.4f);  // 100 per unit

        const char* faces[] = {"pae_default", "pae_stone_1",    "pae_steel", "pae_gift",
                               "pae_key_1_1", "pae_number_3_1", "pae_squid", "pae_questian"};
        GameObject* board = GameObject::Create("Board");
        for (int i = 0; i < TILES; ++i) {
            const int layer = i / 100;
            const int row = (i / 10) % 10;
            const int column = i % 10;
            // The bare loop's top-left corner, as a tile centre in world units.
            const float left = 20.0f + column * 64.0f - layer * 12.0f;
            const float top = 200.0f + row * 80.0f - layer * 12.0f;
            const Vector3 at{(left + 40.0f - 360.0f) / 100.0f, (640.0f - top - 60.0f) / 100.0f,
                             static_cast<float>(-column - 10 * layer - 3 * row)};
            SpriteRenderer* tile = SpriteRenderer::Create("tile", board, faces[i % 8], at);
            tile->SetSize({0.8f, 1.2f});
            if (i == TILES - 1) mover = tile;
        }

        Canvas* canvas = Canvas::Create("Hud");
        const char* ui[] = {"ingame_deck_slot", "ingame_item_hint_focus", "pae_coin",
                            "fx_good",          "pae_base_001",           "pae_base_017"};
        for (int i = 0; i < WIDGETS; ++i) {
            Image* image = Image::Create("widget", canvas->GetGameObject(), ui[i % 6]);
            const float size = i % 3 == 0 ? 96.0f : 64.0f;
            image->GetRectTransform().Place(
                {0, 1}, {0, 1}, {10.0f + (i % 10) * 70.0f, -(20.0f + (i / 10) * 190.0f)},
                {size, size});
            if (i == 5) {
                image->SetFillMethod(FillMethod::Radial360);
                image->SetFillOrigin(FillOrigin::Top);
                image->SetFillAmount(0.62f);
            }
            if (i == 6) {
                image->SetFillMethod(FillMethod::Horizontal);
                image->SetFillAmount(0.4f);
            }
        }
        for (int i = 0; i < LABELS; ++i) {
            Text* label = Text::Create(
                "label", canvas->GetGameObject(),
                i % 4 == 0 ? "Stage <color=yellow>" + std::to_string(i + 1) + "</color>"
                           : "Coins " + std::to_string(1200 + i * 37),
                26);
            label->GetRectTransform().Place(
                {0, 1}, {0, 1}, {20.0f + (i % 4) * 170.0f, -(1180.0f + (i / 4) * 18.0f)},
                {160, 40});
        }
        world->Tick();
        pass.Render(*world, platform.Device(), true);  // every cache warm
        Flush();
    }

    void Flush() { benchmark::DoNotOptimize(platform.ReadPixel(0, 0)); }
};

ViewScene& TheView() {
    static ViewScene scene;
    return scene;
}

// A frame that must be drawn: one tile moves a little each frame.
void BM_ViewFrame(benchmark::State& state) {
    ViewScene& scene = TheView();
    int frame = 0;
    for (auto _ : state) {
        const float step = frame++ % 2 == 0 ? 0.01f : -0.01f;
        Transform& moved = scene.mover->GetTransform();
        moved.SetLocalPosition(moved.LocalPosition() + Vector3{step, 0.0f, 0.0f});
        scene.world->Tick();
        benchmark::DoNotOptimize(scene.pass.Render(*scene.world, scene.platform.Device()));
        scene.Flush();
    }
    state.counters["commands"] = static_cast<double>(scene.pass.Gathered().Size());
}

// A frame whose picture stands still: gathered and compared, nothing drawn.
void BM_ViewIdleFrame(benchmark::State& state) {
    ViewScene& scene = TheView();
    scene.world->Tick();
    scene.pass.Render(*scene.world, scene.platform.Device());
    for (auto _ : state) {
        scene.world->Tick();
        benchmark::DoNotOptimize(scene.pass.Render(*scene.world, scene.platform.Device()));
    }
}

BENCHMARK(BM_ViewFrame)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_ViewIdleFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
