// How fast the engine loads, hints, shuffles and validates a dense level: seven layers,
// about 300 tiles, mostly plain pictures with a few hidden, ice, stone, key and lock tiles.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "engine/Engine.h"

namespace {

using Mosslight::Engine;

// A pyramid: each layer a little narrower than the one below, cells filled at random.
std::string DenseMap(int* tileCount = nullptr) {
    std::mt19937 random(42);
    const int kinds[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 6000, 8000, 2000, 3000, 3001, 9000};
    int values[7][10][10] = {};
    int types[7][10][10] = {};
    int pictures = 0;
    int tiles = 0;
    for (int z = 0; z < 7; ++z)
        for (int y = z / 2; y < 10 - z / 2; ++y)
            for (int x = z / 2; x < 10 - z / 2; ++x) {
                if (random() % 100 >= 72) continue;
                values[z][y][x] = kinds[random() % std::size(kinds)];
                types[z][y][x] = 1 + static_cast<int>(random() % 4);
                pictures += Engine::IsContaindType(values[z][y][x]);
                ++tiles;
            }
    // Plain tiles made up to a whole number of triples.
    for (int z = 6, y = 9, x = 9; pictures % 3 != 0; --x) {
        if (values[z][y][x] == 0) {
            values[z][y][x] = 1;
            types[z][y][x] = 1;
            ++pictures;
            ++tiles;
        }
    }
    std::string text;
    for (int z = 0; z < 7; ++z) {
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                if (x > 0) text += ',';
                text += values[z][y][x] == 0 ? std::string("0")
                                             : std::to_string(values[z][y][x]) + "." +
                                                   std::to_string(types[z][y][x]);
            }
            text += '\n';
        }
        text += '\n';
    }
    if (tileCount) *tileCount = tiles;
    return text + "12";
}

const std::string& Map() {
    static const std::string map = DenseMap();
    return map;
}

void BM_Load(benchmark::State& state) {
    Engine engine;
    engine.Seed(1);
    for (auto _ : state) benchmark::DoNotOptimize(engine.Load(Map(), 7, 10, 10, -1, 9));
    int tiles = 0;
    DenseMap(&tiles);
    state.counters["tiles"] = tiles;
}
BENCHMARK(BM_Load);

void BM_FindHint(benchmark::State& state) {
    Engine engine;
    engine.Seed(1);
    engine.Load(Map(), 7, 10, 10, -1, 9);
    // Two tiles in the tray, so the hint looks for a tile of their picture.
    for (int k = 0; k < 2; ++k) {
        int x, y, z;
        engine.FindHint(x, y, z);
        engine.PushToDeck(x, y, z);
        engine.MatchBlock(x, y, z);
    }
    int x, y, z;
    for (auto _ : state) benchmark::DoNotOptimize(engine.FindHint(x, y, z));
}
BENCHMARK(BM_FindHint);

void BM_DoShuffle100(benchmark::State& state) {
    Engine engine;
    engine.Seed(1);
    engine.Load(Map(), 7, 10, 10, -1, 9);
    for (auto _ : state) benchmark::DoNotOptimize(engine.DoShuffle(100));
}
BENCHMARK(BM_DoShuffle100);

void BM_Validate(benchmark::State& state) {
    Engine engine;
    engine.Seed(1);
    for (auto _ : state) benchmark::DoNotOptimize(engine.Validate(Map(), 7, 10, 10, -1));
}
BENCHMARK(BM_Validate);

void BM_LoadThenValidate(benchmark::State& state) {
    Engine engine;
    engine.Seed(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.Load(Map(), 7, 10, 10, -1, 9));
        benchmark::DoNotOptimize(engine.Validate(Map(), 7, 10, 10, -1));
    }
}
BENCHMARK(BM_LoadThenValidate);

}  // namespace
