// A wrong pair: a soft, hollow "uh-uh" falling a fourth. Friendly, never harsh.
#include <cmath>

#include "kit/Envelope.h"
#include "kit/Filter.h"
#include "kit/Mastering.h"
#include "kit/Oscillator.h"
#include "recipes/EffectParts.h"
#include "recipes/Recipes.h"

namespace Mosslight::Synth {

namespace {
void AddHollowNote(Buffer& clip, double start, double frequency, double length) {
    const int rate = clip.SampleRate();
    const long long first = clip.FrameAt(start);
    const auto frames = static_cast<long long>(length * rate);
    OnePole tone(1800.0, rate);
    Sweep sweep(rate);
    for (long long n = 0; n < frames; ++n) {
        const double t = static_cast<double>(n) / rate;
        // A slight downward bend gives the disappointed tone.
        const double f = frequency * (1.0 - 0.03 * t / length);
        const double x = tone.Low(SoftSquare(sweep.Next(f), 4));
        clip.AddCentred(first + n, x * Strike(t, 0.004, length * 0.45) * Rise(length - t, 0.01));
    }
}
}  // namespace

Buffer RenderPairFail() {
    Buffer clip = EffectBuffer(0.36);
    AddHollowNote(clip, 0.0, 330.0, 0.11);
    AddHollowNote(clip, 0.12, 247.0, 0.22);
    MasterEffect(clip, -8.0);
    return clip;
}

}  // namespace Mosslight::Synth
