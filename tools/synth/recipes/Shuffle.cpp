// The shuffle item: a fluttering whoosh that rises and falls, like cards being riffled.
#include <cmath>

#include "kit/Envelope.h"
#include "kit/Filter.h"
#include "kit/Mastering.h"
#include "kit/Noise.h"
#include "kit/Oscillator.h"
#include "recipes/EffectParts.h"
#include "recipes/Recipes.h"

namespace Mosslight::Synth {

// Shapes one noise stream, sample by sample, with a moving band-pass, a slowing flutter and an
// overall swell, then adds a quiet rising blip and masters the sum. Noise, filter and flutter
// phase carry over between samples, so the loop has to visit the frames in order.
Buffer RenderShuffle() {
    constexpr double LENGTH = 0.55;
    Buffer clip = EffectBuffer(LENGTH + 0.02);
    const int rate = clip.SampleRate();
    const auto frames = static_cast<long long>(LENGTH * rate);
    Noise noise(701);
    Biquad band = Biquad::BandPass(500.0, 1.8, rate);
    Sweep flutter(rate);
    for (long long n = 0; n < frames; ++n) {
        const double t = static_cast<double>(n) / rate;
        const double x = t / LENGTH;
        // The squared sine moves the centre from 450 up to 3250 halfway through and back to 450 at
        // the end.
        band.SetBandPass(450.0 + 2800.0 * std::sin(TAU * 0.5 * x) * std::sin(TAU * 0.5 * x), 1.8,
                         rate);
        // The riffle slows down as the deck settles.
        const double riffle = 0.6 + 0.4 * Sine(flutter.Next(34.0 - 18.0 * x));
        clip.AddCentred(n, band.Process(noise.Next()) * riffle * Swell(t, LENGTH, 0.4));
    }
    AddBlip(clip, {.start = 0.05,
                   .from = 300.0,
                   .to = 900.0,
                   .glide = 0.15,
                   .rise = 0.03,
                   .decay = 0.09,
                   .level = 0.06});
    MasterEffect(clip, -6.0);
    return clip;
}

}  // namespace Mosslight::Synth
