// How long the exact solver takes for one deal of the hardest shipped level (the one whose
// first deal needs the most positions), and how long `stats --runs 100` takes over every
// shipped level on all cores.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "solver/LevelStats.h"
#include "solver/Solver.h"

namespace {

namespace fs = std::filesystem;
using namespace Mosslight;

// One map: the file name without its extension, which labels and orders the levels, and the raw
// map text.
struct Level {
    std::string name;
    std::string text;
};

// Reads the maps on the first call and keeps them for the process, so the pointer Hardest() stores
// into this vector stays valid.
const std::vector<Level>& ShippedLevels() {
    static const std::vector<Level> levels = [] {
        std::vector<Level> found;
        for (const auto& entry : fs::directory_iterator(fs::path(MOSSLIGHT_SOURCE_DIR) /
                                                        "assets/Resources/text/maps")) {
            const std::string name = entry.path().stem().string();
            if (name.rfind("stage_", 0) != 0) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            found.push_back({name, text.str()});
        }
        // Directory iteration has no set order; sorting by name makes the order, and so the winner
        // of a tie in Hardest(), repeatable.
        std::sort(found.begin(), found.end(),
                  [](const Level& a, const Level& b) { return a.name < b.name; });
        return found;
    }();
    return levels;
}

// Seeds before loading, so the seed decides the deal. The board is 7 layers of 10 by 10 with a
// tray of 9; -1 takes the picture count from the map text. False means the engine refused the map.
bool Deal(Engine& engine, const std::string& text, std::uint32_t seed) {
    engine.DEBUG = false;
    engine.Seed(seed);
    return engine.Load(text, 7, 10, 10, -1, 9);
}

const Level& Hardest() {
    // Solves every level once, with seed 1, and remembers the winner for later calls.
    static const Level* hardest = [] {
        const Level* best = nullptr;
        std::uint64_t most = 0;
        for (const Level& level : ShippedLevels()) {
            Engine engine;
            if (!Deal(engine, level.text, 1)) continue;
            const std::uint64_t nodes = Solve(engine).nodes;
            // The comma puts both assignments under the condition. Node counts of 40, 90 and 90
            // pick the second level, since a tie keeps the earlier one.
            if (!best || nodes > most) best = &level, most = nodes;
        }
        return best;
    }();
    return *hardest;
}

// One deal per iteration, a new seed each time, so the figure is a spread over deals.
void BM_SolveHardestLevelPerDeal(benchmark::State& state) {
    // Fetched before the timed loop, so ranking the levels is not measured.
    const Level& level = Hardest();
    state.SetLabel(level.name);
    std::uint32_t seed = 1;
    std::uint64_t nodes = 0, deals = 0;
    for (auto _ : state) {
        // Building the engine and dealing stay off the clock; only Solve() is timed.
        state.PauseTiming();
        Engine engine;
        Deal(engine, level.text, seed++);
        state.ResumeTiming();
        const SolveResult result = Solve(engine);
        benchmark::DoNotOptimize(result.moves.data());
        nodes += result.nodes;
        ++deals;
    }
    // Mean positions per deal; the cast comes before the division, so the fraction is kept.
    state.counters["positions"] = benchmark::Counter(static_cast<double>(nodes) / deals);
}
// The fixed count makes the seeds 1 to 100, so runs compare the same deals.
BENCHMARK(BM_SolveHardestLevelPerDeal)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_StatsOfEveryLevel100Runs(benchmark::State& state) {
    for (auto _ : state) {
        for (const Level& level : ShippedLevels()) {
            StatsRequest request;
            request.mapText = level.text;
            request.runs = 100;
            std::string error;
            benchmark::DoNotOptimize(RunLevelStats(request, error));
        }
    }
    state.counters["levels"] = static_cast<double>(ShippedLevels().size());
}
// One iteration is already 100 runs of every level.
BENCHMARK(BM_StatsOfEveryLevel100Runs)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
