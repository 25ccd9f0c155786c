// A release start-up, from the application object's creation to IsInitialized: the
// profile, the outside services (the local stand-ins), the shipped static tables, analytics
// and advertising, on the virtual clock, for a returning player (the profile on disk). The
// frame count is reported with the time.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "data/DataBase.h"
#include "data/Helper.h"
#include "profile/User.h"
#include "runtime/core/Clock.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "services/App.h"
#include "services/BuildSetting.h"
#include "services/MainThread.h"
#include "services/Services.h"
#include "support/TempDataDir.h"

namespace {

using namespace Velmora;

// Everything a start-up builds, forgotten, as at the launch of the process.
void Forget() {
    Core::Services::Reset();
    Core::MainThread::Clear();
    Statics::Helper::Shutdown();
    Statics::DataBase::Clear();
    Core::User::Unload();
}

// Frames until IsInitialized, or -1.
int StartUp() {
    Runtime::VirtualClock clock{1.0 / 60.0};
    Runtime::World world{clock};
    Runtime::GameObject::Create("App")->AddComponent<Core::App>();
    int frames = 0;
    while (!Core::App::IsInitialized() && frames < 600) {
        world.Tick();
        ++frames;
    }
    return Core::App::IsInitialized() ? frames : -1;
}

void BM_ReleaseStartUp(benchmark::State& state) {
    Runtime::Log::SetConsoleEcho(false);
    Mosslight::Testing::TempDataDir folder;
    BuildTools::BuildSetting::Reset();
    if (BuildTools::BuildSetting::IS_DEV())
        state.SkipWithError("the shipped build is not a release");
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Forget();
        state.ResumeTiming();
        frames = StartUp();
        if (frames < 0) state.SkipWithError("start-up never finished");
    }
    state.counters["frames"] = frames;
    Forget();
}

}  // namespace

BENCHMARK(BM_ReleaseStartUp)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
