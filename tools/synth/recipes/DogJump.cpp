// The HUD dog jumping for joy on a good win: a springy boing upwards and two happy notes.
#include <cmath>

#include "kit/Envelope.h"
#include "kit/Mastering.h"
#include "kit/Oscillator.h"
#include "music/Mallets.h"
#include "recipes/EffectParts.h"
#include "recipes/Recipes.h"

namespace Mosslight::Synth {

namespace {
void AddBoing(Buffer& clip) {
    constexpr double LENGTH = 0.26;
    const int rate = clip.SampleRate();
    const auto frames = static_cast<long long>(LENGTH * rate);
    Sweep sweep(rate);
    for (long long n = 0; n < frames; ++n) {
        const double t = static_cast<double>(n) / rate;
        const double rise = std::pow(3.0, std::min(1.0, t / 0.18));  // up an octave and a half
        const double wobble = 1.0 + 0.035 * std::sin(TAU * 16.0 * t);
        const double phase = sweep.Next(260.0 * rise * wobble);
        const double x = Sine(phase) + 0.25 * Sine(2.0 * phase);
        clip.AddCentred(n, x * Rise(t, 0.004) * Rise(LENGTH - t, 0.08));
    }
}
}  // namespace

Buffer RenderDogJump() {
    Buffer clip = EffectBuffer(0.75);
    AddBoing(clip);
    AddNote(clip, Marimba, 0.2, "G5", 0.7);
    AddNote(clip, Marimba, 0.3, "C6", 0.85);
    AddNote(clip, Glockenspiel, 0.3, "C7", 0.2);
    MasterEffect(clip, -5.0);
    return clip;
}

}  // namespace Mosslight::Synth
