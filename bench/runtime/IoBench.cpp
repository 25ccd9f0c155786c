// What saving and the web layer cost the main thread: an atomic save of the profile
// (fsync included) happens on a button press, and WebClient::Poll runs every frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "runtime/io/Files.h"
#include "runtime/io/SettingsStore.h"
#include "runtime/io/WebClient.h"
#include "runtime/io/WebRequest.h"
#include "support/TempDataDir.h"

namespace {

using namespace Velmora::Runtime;

// The profile file is about 400 bytes of Base64; a static-data table a few hundred KB.
void BM_WriteAllText(benchmark::State& state) {
    Mosslight::Testing::TempDataDir folder;
    const std::string path = folder.Path() + "/user_data";
    const std::string text(static_cast<size_t>(state.range(0)), 'd');
    for (auto _ : state) {
        if (!Files::WriteAllText(path, text)) state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_WriteAllText)->Arg(400)->Arg(300 * 1024)->Unit(benchmark::kMicrosecond);

void BM_ReadAllText(benchmark::State& state) {
    Mosslight::Testing::TempDataDir folder;
    const std::string path = folder.Path() + "/user_data";
    if (!Files::WriteAllText(path, std::string(static_cast<size_t>(state.range(0)), 'd'))) {
        state.SkipWithError("write failed");
    }
    std::string text;
    for (auto _ : state) {
        if (!Files::ReadAllText(path, text)) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_ReadAllText)->Arg(400)->Arg(300 * 1024)->Unit(benchmark::kMicrosecond);

// Each change is written through.
void BM_SettingsSetInt(benchmark::State& state) {
    Mosslight::Testing::TempDataDir folder;
    SettingsStore store(folder.Path() + "/settings.json");
    int value = 0;
    for (auto _ : state) {
        if (!store.SetInt("isFirst", ++value)) state.SkipWithError("set failed");
    }
}
BENCHMARK(BM_SettingsSetInt)->Unit(benchmark::kMicrosecond);

void BM_SettingsGetInt(benchmark::State& state) {
    Mosslight::Testing::TempDataDir folder;
    SettingsStore store(folder.Path() + "/settings.json");
    store.SetInt("isFirst", 1);
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("isFirst"));
}
BENCHMARK(BM_SettingsGetInt);

// The per-frame cost when no request is under way.
void BM_WebClientPollIdle(benchmark::State& state) {
    for (auto _ : state) WebClient::Poll();
}
BENCHMARK(BM_WebClientPollIdle);

// Handing a request to the worker: address checks, copy, wake-up. The address is one
// that refuses at once, so the worker stays idle between sends.
void BM_WebRequestSend(benchmark::State& state) {
    for (auto _ : state) {
        auto request = WebRequest::Get("http://127.0.0.1:9/versions.json");
        request->Send();
        benchmark::DoNotOptimize(request.get());
        state.PauseTiming();
        request->Abort();
        state.ResumeTiming();
    }
    WebClient::Shutdown();
}
BENCHMARK(BM_WebRequestSend)->Unit(benchmark::kMicrosecond);

}  // namespace
