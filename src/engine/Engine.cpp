// The engine's life: construction, the random source and dropping the board.
#include "engine/Engine.h"

#include <utility>

namespace Mosslight {

Engine::Engine() : _generator(std::random_device{}()) {}

void Engine::SetRandom(RandomRange random) {
    _random = std::move(random);
}

void Engine::Seed(std::uint32_t seed) {
    _random = nullptr;
    _generator.seed(seed);
}

int Engine::DrawRandom(int minInclusive, int maxExclusive) {
    if (maxExclusive - minInclusive <= 1) return minInclusive;
    const auto span = static_cast<std::int64_t>(maxExclusive) - minInclusive;
    std::int64_t draw;
    if (_random) {
        // An injected source that strays out of range is folded back in, so a faulty
        // source can never index past the shuffle list.
        draw =
            (static_cast<std::int64_t>(_random(minInclusive, maxExclusive)) - minInclusive) % span;
        if (draw < 0) draw += span;
    } else {
        draw = DrawOwn(static_cast<std::uint32_t>(span));
    }
    return static_cast<int>(minInclusive + draw);
}

void Engine::Dispose() {
    DropBoard();
}

void Engine::DropBoard() {
    _hasBoard = false;
    _positionMap.clear();
    _typeMap.clear();
    _timerMap.clear();
    _takeable.clear();
    _countTargets = 0;
}

}  // namespace Mosslight
