// Sustained instruments, shaped by ADSR envelopes.
#include "music/Pads.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "kit/Envelope.h"
#include "kit/Filter.h"
#include "kit/Oscillator.h"

namespace Mosslight::Synth {

// Adds sustained notes to a shared buffer, one voice per call. Both instruments turn the voice's
// start into a first frame and take the frame count from the envelope's length for the gate, not
// from the gate itself. The pad sums three detuned, filtered triangles with their own pans; the
// bass sums three harmonics at a single pan.
void SoftPad(Buffer& buffer, const Voice& voice) {
    const int rate = buffer.SampleRate();
    const Adsr envelope{.attack = 0.35, .decay = 0.9, .sustain = 0.75, .release = 0.9};
    const long long first = buffer.FrameAt(voice.start);
    const auto frames = static_cast<long long>(envelope.Length(voice.gate) * rate);
    // A negative count cast to std::size_t would ask the vector for an enormous size, so this exit
    // must stay ahead of the allocation.
    if (frames <= 0) return;
    std::vector<double> level(static_cast<std::size_t>(frames));
    for (long long n = 0; n < frames; ++n) {
        // The layers share one envelope, so it is worked out once per frame. The 3.0 offsets the
        // summing of three layers and must follow the size of CENTS.
        level[n] = envelope.At(static_cast<double>(n) / rate, voice.gate) * voice.velocity / 3.0;
    }
    constexpr std::array<double, 3> CENTS = {-7.0, 0.0, 7.0};
    constexpr std::array<double, 3> PANS = {-0.45, 0.0, 0.45};
    for (std::size_t v = 0; v < CENTS.size(); ++v) {
        Sweep sweep(rate, 0.0);
        OnePole tone(1300.0, rate);
        // A slow breath in the level keeps long chords from sounding frozen.
        Phasor breath(0.23 + 0.05 * static_cast<double>(v), rate, 0.25);
        const double f = voice.frequency * CentsToRatio(CENTS[v]);
        const Pan pan(voice.pan + PANS[v]);
        for (long long n = 0; n < frames; ++n) {
            const double x = tone.Low(Triangle(sweep.Next(f)));
            // A breath of 1 gives a swell of 1.0 and a breath of -1 gives 0.88.
            const double swell = 1.0 - 0.12 * (0.5 - 0.5 * breath.Next());
            buffer.AddPanned(first + n, x * level[n] * swell, pan);
        }
    }
}

void Bass(Buffer& buffer, const Voice& voice) {
    const int rate = buffer.SampleRate();
    const Adsr envelope{.attack = 0.006, .decay = 0.22, .sustain = 0.55, .release = 0.09};
    const long long first = buffer.FrameAt(voice.start);
    const auto frames = static_cast<long long>(envelope.Length(voice.gate) * rate);
    Phasor one(voice.frequency, rate), two(voice.frequency * 2.0, rate),
        three(voice.frequency * 3.0, rate);
    const Pan pan(voice.pan);
    // Multiplied in once per frame, this brings bright from 1 to about 0.37 after 0.12 seconds at
    // any sample rate; the second harmonic's weight has then gone from 0.45 to about 0.29.
    const double brightFall = std::exp(-1.0 / (0.12 * rate));
    double bright = 1.0;
    for (long long n = 0; n < frames; ++n) {
        const double t = static_cast<double>(n) / rate;
        // The overtones fade faster than the fundamental: a round, plucked start.
        const double x =
            one.Next() + (0.2 + 0.25 * bright) * two.Next() + 0.12 * bright * three.Next();
        bright *= brightFall;
        buffer.AddPanned(first + n, x * envelope.At(t, voice.gate) * voice.velocity, pan);
    }
}

}  // namespace Mosslight::Synth
