// Building blocks of the effects: gliding blips, shaped noise, scattered sparkles and
// struck notes, each placed at a time in a clip.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "kit/Buffer.h"
#include "music/Voice.h"

namespace Mosslight::Synth {

// A new silent effect clip (mono, effect rate) of the given length.
Buffer EffectBuffer(double seconds);

// A sine whose pitch glides from `from` to `to` Hz (exponentially, time constant `glide`)
// under a struck envelope.
struct Blip {
    double start = 0.0;
    double from = 880.0;
    double to = 880.0;
    double glide = 0.02;
    double rise = 0.001;
    double decay = 0.05;
    double level = 1.0;
};
void AddBlip(Buffer& buffer, const Blip& blip);

// Noise through a band-pass whose centre moves from `from` to `to` Hz over the length,
// shaped by a swell (peak 0…1 of the length) or, with `decay` > 0, a strike.
struct NoiseBand {
    double start = 0.0;
    double length = 0.1;
    double from = 2000.0;
    double to = 2000.0;
    double q = 1.0;
    double peak = 0.3;
    double decay = 0.0;
    double level = 1.0;
    std::uint64_t seed = 1;
};
void AddNoiseBand(Buffer& buffer, const NoiseBand& band);

// `count` tiny high pings at seeded times and pitches between `from` and `to` seconds.
struct Sparkles {
    double from = 0.0;
    double to = 0.3;
    int count = 6;
    double low = 3000.0;
    double high = 6000.0;
    double level = 0.3;
    std::uint64_t seed = 1;
};
void AddSparkles(Buffer& buffer, const Sparkles& sparkles);

// Notes of one instrument one after another, `step` seconds apart, each softer by `fade`.
void AddRun(Buffer& buffer, Instrument instrument, double start, double step,
            std::initializer_list<const char*> pitches, double velocity, double fade = 1.0);

// One note of an instrument at a time.
void AddNote(Buffer& buffer, Instrument instrument, double start, const char* pitch,
             double velocity, double gate = 0.2);

}  // namespace Mosslight::Synth
