// Noise and swept-sine percussion. Every hit seeds its noise from its start time, so a
// pattern is the same on every build but no two hits are identical.
#include "music/Drums.h"

#include <cmath>
#include <cstdint>

#include "kit/Envelope.h"
#include "kit/Filter.h"
#include "kit/Noise.h"
#include "kit/Oscillator.h"

namespace Mosslight::Synth {

namespace {
// Unsigned arithmetic wraps by definition, so any frame number is fine. The salt keeps instruments
// apart: at frame 0 a shaker gets 11 and a wood tick 23, so they do not share one noise.
std::uint64_t SeedOf(long long frame, std::uint64_t salt) {
    return static_cast<std::uint64_t>(frame) * 0x9E3779B97F4A7C15ull + salt;
}
}  // namespace

void SoftKick(Buffer& buffer, const Voice& voice) {
    const int rate = buffer.SampleRate();
    const long long first = buffer.FrameAt(voice.start);
    const Pan pan(voice.pan);
    const auto frames = static_cast<long long>(0.45 * rate);
    Sweep sweep(rate);
    for (long long n = 0; n < frames; ++n) {
        const double t = static_cast<double>(n) / rate;
        // The pitch starts at 2.4 times the voice's frequency and drops fast: for 60 Hz it is 144
        // Hz at first and about 91 Hz after 25 ms.
        const double f = voice.frequency * (1.0 + 1.4 * std::exp(-t / 0.025));
        // Sweep adds up phase sample by sample, so the falling pitch causes no jumps. The 0.45
        // here must match the length in frames above, or the closing fade would miss the end.
        const double x = Sine(sweep.Next(f)) * Strike(t, 0.002, 0.11) * Rise(0.45 - t, 0.02);
        buffer.AddPanned(first + n, x * voice.velocity, pan);
    }
}

void Shaker(Buffer& buffer, const Voice& voice) {
    const int rate = buffer.SampleRate();
    const long long first = buffer.FrameAt(voice.start);
    const Pan pan(voice.pan);
    const auto frames = static_cast<long long>(0.14 * rate);
    Noise noise(SeedOf(first, 11));
    // The voice's frequency is the filter's corner, so a higher one gives a thinner hiss. The
    // filter is made per hit and starts with empty state.
    Biquad high = Biquad::HighPass(voice.frequency, 0.8, rate);
    for (long long n = 0; n < frames; ++n) {
        const double t = static_cast<double>(n) / rate;
        const double x = high.Process(noise.Next()) * Strike(t, 0.012, 0.03) * Rise(0.14 - t, 0.02);
        buffer.AddPanned(first + n, x * voice.velocity, pan);
    }
}

void WoodTick(Buffer& buffer, const Voice& voice) {
    const int rate = buffer.SampleRate();
    const long long first = buffer.FrameAt(voice.start);
    const Pan pan(voice.pan);
    const auto frames = static_cast<long long>(0.09 * rate);
    Noise noise(SeedOf(first, 23));
    // The noise is centred 1.6 times above the sine body, so the knock stands apart from the
    // pitch.
    Biquad band = Biquad::BandPass(voice.frequency * 1.6, 6.0, rate);
    Phasor body(voice.frequency, rate);
    for (long long n = 0; n < frames; ++n) {
        const double t = static_cast<double>(n) / rate;
        // The noise part gets the smaller times, 0.008 against 0.018, so it colours the attack and
        // leaves the tail to the sine. One closing fade covers both.
        const double x = (0.8 * body.Next() * Strike(t, 0.0008, 0.018) +
                          0.6 * band.Process(noise.Next()) * Strike(t, 0.0005, 0.008)) *
                         Rise(0.09 - t, 0.01);
        buffer.AddPanned(first + n, x * voice.velocity, pan);
    }
}

}  // namespace Mosslight::Synth
