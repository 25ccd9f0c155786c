// A stone hit by a pick: a dull thud and a crunch of grit breaking off.
#include <cmath>

#include "kit/Envelope.h"
#include "kit/Filter.h"
#include "kit/Mastering.h"
#include "kit/Noise.h"
#include "recipes/EffectParts.h"
#include "recipes/Recipes.h"

namespace Mosslight::Synth {

namespace {
// Sparse grains of band-passed noise whose density falls off: the sound of crumbling.
void AddCrunch(Buffer& clip, double length) {
    const int rate = clip.SampleRate();
    const auto frames = static_cast<long long>(length * rate);
    Noise noise(401);
    Noise grains(402);
    Biquad body = Biquad::BandPass(1300.0, 1.2, rate);
    Biquad grit = Biquad::BandPass(3200.0, 2.0, rate);
    double grain = 0.0;
    for (long long n = 0; n < frames; ++n) {
        const double t = static_cast<double>(n) / rate;
        const double density = 0.004 * std::exp(-t / 0.06);
        if (grains.NextUnit() < density) grain = grains.Between(0.4, 1.0);
        grain *= 0.9985;
        const double x = noise.Next() * grain;
        const double shape = Rise(t, 0.001) * Rise(length - t, 0.01);
        clip.AddCentred(n, 1.6 * (body.Process(x) + 0.6 * grit.Process(x)) * shape);
    }
}
}  // namespace

Buffer RenderStoneCrack() {
    Buffer clip = EffectBuffer(0.4);
    AddBlip(
        clip,
        {.from = 190.0, .to = 75.0, .glide = 0.025, .rise = 0.001, .decay = 0.05, .level = 0.55});
    AddNoiseBand(clip, {.length = 0.06,
                        .from = 1800.0,
                        .to = 900.0,
                        .q = 0.9,
                        .decay = 0.012,
                        .level = 0.9,
                        .seed = 403});
    AddCrunch(clip, 0.3);
    MasterEffect(clip, -4.0);
    return clip;
}

}  // namespace Mosslight::Synth
