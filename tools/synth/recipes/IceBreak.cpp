// Ice broken by a pick: a sharp crack, a short crunch, then glassy shards tinkling down.
#include "kit/Mastering.h"
#include "kit/Noise.h"
#include "kit/Reverb.h"
#include "music/Mallets.h"
#include "recipes/EffectParts.h"
#include "recipes/Recipes.h"

namespace Mosslight::Synth {

Buffer RenderIceBreak() {
    Buffer clip = EffectBuffer(0.7);
    AddNoiseBand(clip, {.length = 0.05,
                        .from = 6000.0,
                        .to = 3500.0,
                        .q = 0.8,
                        .decay = 0.008,
                        .level = 1.0,
                        .seed = 201});
    AddNoiseBand(clip, {.start = 0.004,
                        .length = 0.12,
                        .from = 2600.0,
                        .to = 1800.0,
                        .q = 2.5,
                        .decay = 0.03,
                        .level = 0.5,
                        .seed = 202});
    // The shards: high glass pings, closer together at first, falling and fading.
    Noise noise(203);
    double at = 0.012;
    double velocity = 0.55;
    for (int i = 0; i < 9; ++i) {
        const double frequency = noise.Between(2300.0, 4800.0) * (1.0 - 0.03 * i);
        Glockenspiel(clip, Voice{at, 0.1, frequency, velocity, 0.0});
        at += noise.Between(0.018, 0.045) * (1.0 + 0.15 * i);
        velocity *= 0.8;
    }
    ApplyReverb(clip, {.room = 0.72, .damping = 0.3, .wet = 0.18});
    MasterEffect(clip, -5.0);
    return clip;
}

}  // namespace Mosslight::Synth
