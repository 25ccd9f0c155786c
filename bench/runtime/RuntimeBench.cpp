// What one frame of the runtime costs with many behaviours and routines: the board has one
// view per tile (up to 700) and every effect, flight and timer is a routine, so the frame
// driver must stay far below the 16 ms of a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Clock.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"

namespace {

using namespace Velmora::Runtime;

class EmptyUpdate : public Cloneable<EmptyUpdate, Behaviour> {
protected:
    void Update() override {}
};

class RoutineHost : public Cloneable<RoutineHost, Behaviour> {
public:
    Routine Co_EveryFrame() {
        for (;;) co_await NextFrame();
    }
    Routine Co_Timer(float seconds) {
        for (;;) co_await WaitForSeconds(seconds);
    }
};

// A frame of N objects, each with one enabled behaviour whose Update does nothing.
void BM_FrameWithEmptyUpdates(benchmark::State& state) {
    VirtualClock clock(1.0 / 60.0);
    World world(clock);
    for (int i = 0; i < state.range(0); ++i) {
        world.CreateObject("tile")->AddComponent<EmptyUpdate>();
    }
    world.Tick();  // every behaviour has had its Start
    for (auto _ : state) world.Tick();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithEmptyUpdates)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A frame in which N routines, one per object, are each resumed once.
void BM_FrameResumingRoutines(benchmark::State& state) {
    VirtualClock clock(1.0 / 60.0);
    World world(clock);
    for (int i = 0; i < state.range(0); ++i) {
        auto* host = world.CreateObject("fx")->AddComponent<RoutineHost>();
        host->StartCoroutine(host->Co_EveryFrame());
    }
    world.Tick();
    for (auto _ : state) world.Tick();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameResumingRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

// N routines waiting on timers of different lengths: most frames only check them.
void BM_FrameWithWaitingTimers(benchmark::State& state) {
    VirtualClock clock(1.0 / 60.0);
    World world(clock);
    for (int i = 0; i < state.range(0); ++i) {
        auto* host = world.CreateObject("timer")->AddComponent<RoutineHost>();
        host->StartCoroutine(host->Co_Timer(0.1f + 0.001f * static_cast<float>(i % 900)));
    }
    world.Tick();
    for (auto _ : state) world.Tick();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithWaitingTimers)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Deactivating and reactivating a board of N tile views (every tile hidden by a refresh).
void BM_ToggleTiles(benchmark::State& state) {
    VirtualClock clock(1.0 / 60.0);
    World world(clock);
    GameObject* pivot = world.CreateObject("pivot");
    for (int i = 0; i < state.range(0); ++i) {
        world.CreateObject("pae", pivot)->AddComponent<EmptyUpdate>();
    }
    world.Tick();
    for (auto _ : state) {
        pivot->SetActive(false);
        pivot->SetActive(true);
    }
}
BENCHMARK(BM_ToggleTiles)->Arg(700)->Unit(benchmark::kMicrosecond);

struct QuietLog {
    QuietLog() { Log::SetConsoleEcho(false); }
} quiet;

}  // namespace
