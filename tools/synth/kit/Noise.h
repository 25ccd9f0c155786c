// Seeded white noise for every random touch in a clip (hiss, crackle, scattered sparkles),
// so that each build writes exactly the same bytes.
#pragma once

#include <cstdint>

namespace Mosslight::Synth {

class Noise {
public:
    explicit Noise(std::uint64_t seed) : _state(seed ? seed : 0x9E3779B97F4A7C15ull) {}

    // Uniform in [-1, 1).
    double Next() { return NextUnit() * 2.0 - 1.0; }

    // Uniform in [0, 1).
    double NextUnit() {
        // xorshift64*: tiny, fast and the same on every platform.
        _state ^= _state >> 12;
        _state ^= _state << 25;
        _state ^= _state >> 27;
        return static_cast<double>((_state * 0x2545F4914F6CDD1Dull) >> 11) * 0x1.0p-53;
    }

    double Between(double low, double high) { return low + (high - low) * NextUnit(); }

private:
    std::uint64_t _state;
};

}  // namespace Mosslight::Synth
