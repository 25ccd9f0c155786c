// Implementation of the effect building blocks.
#include "recipes/EffectParts.h"

#include <cmath>

#include "kit/Envelope.h"
#include "kit/Filter.h"
#include "kit/Noise.h"
#include "kit/Oscillator.h"
#include "music/Score.h"
#include "recipes/Recipe.h"

namespace Mosslight::Synth {

// Mixes synthesised parts into a clip, each adding to what is already there, so parts may overlap
// freely. Blips and noise bands are computed frame by frame here, sparkles are blips with random
// settings, and runs and single notes go through an instrument function. Randomness comes from
// generators seeded by the caller's settings, so a recipe repeats exactly.
Buffer EffectBuffer(double seconds) {
    return Buffer(EFFECT_RATE, 1, seconds, false);
}

void AddBlip(Buffer& buffer, const Blip& blip) {
    const int rate = buffer.SampleRate();
    const long long first = buffer.FrameAt(blip.start);
    // The length follows from the decay alone: 0.05 gives 0.45 seconds. The last 4 ms are faded by
    // handing Rise the time left instead of the time passed.
    const double length = blip.decay * 9.0;
    const auto frames = static_cast<long long>(length * rate);
    Sweep sweep(rate);
    for (long long n = 0; n < frames; ++n) {
        const double t = static_cast<double>(n) / rate;
        // Starts at blip.from and closes in on blip.to: from 2400 to 1500 Hz with a glide of
        // 0.004, it is at about 1831 Hz after 4 ms.
        const double f = blip.to + (blip.from - blip.to) * std::exp(-t / blip.glide);
        const double x =
            Sine(sweep.Next(f)) * Strike(t, blip.rise, blip.decay) * Rise(length - t, 0.004);
        buffer.AddCentred(first + n, x * blip.level);
    }
}

void AddNoiseBand(Buffer& buffer, const NoiseBand& band) {
    const int rate = buffer.SampleRate();
    const long long first = buffer.FrameAt(band.start);
    const auto frames = static_cast<long long>(band.length * rate);
    Noise noise(band.seed);
    Biquad filter = Biquad::BandPass(band.from, band.q, rate);
    for (long long n = 0; n < frames; ++n) {
        const double t = static_cast<double>(n) / rate;
        // Runs from 0 up to just below 1 over the band, so a sweep from 2000 to 8000 Hz passes
        // 4000 Hz halfway. The ratio and power below need both frequencies above zero.
        const double x = t / band.length;
        // Centre glides geometrically, so the sweep sounds even across octaves.
        filter.SetBandPass(band.from * std::pow(band.to / band.from, x), band.q, rate);
        const double shape = band.decay > 0.0
                                 ? Strike(t, 0.0008, band.decay) * Rise(band.length - t, 0.004)
                                 : Swell(t, band.length, band.peak);
        buffer.AddCentred(first + n, filter.Process(noise.Next()) * shape * band.level);
    }
}

// The draws run in a fixed order: start, pitch, level, decay. Adding or moving one changes every
// later sparkle for the same seed. Only the starts are bound by from and to; a decay of 0.07 rings
// on for 0.63 seconds.
void AddSparkles(Buffer& buffer, const Sparkles& sparkles) {
    Noise noise(sparkles.seed);
    for (int i = 0; i < sparkles.count; ++i) {
        const double start = noise.Between(sparkles.from, sparkles.to);
        // Even steps of the random number are even musical intervals: between 3000 and 6000 Hz,
        // 0.5 gives about 4243 Hz, half an octave up.
        const double pitch =
            sparkles.low * std::pow(sparkles.high / sparkles.low, noise.NextUnit());
        const double level = sparkles.level * noise.Between(0.4, 1.0);
        AddBlip(buffer, {.start = start,
                         .from = pitch,
                         .to = pitch,
                         .rise = 0.0008,
                         .decay = noise.Between(0.03, 0.07),
                         .level = level});
    }
}

void AddRun(Buffer& buffer, Instrument instrument, double start, double step,
            std::initializer_list<const char*> pitches, double velocity, double fade) {
    double at = start;
    for (const char* pitch : pitches) {
        AddNote(buffer, instrument, at, pitch, velocity);
        at += step;
        // Applied after the note, so the first keeps the given velocity; a fade above 1 makes the
        // run grow.
        velocity *= fade;
    }
}

// A misspelt pitch throws std::invalid_argument from ParsePitch before the instrument is called.
void AddNote(Buffer& buffer, Instrument instrument, double start, const char* pitch,
             double velocity, double gate) {
    instrument(buffer, Voice{start, gate, MidiToHz(ParsePitch(pitch)), velocity, 0.0});
}

}  // namespace Mosslight::Synth
