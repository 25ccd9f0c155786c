// A popup opening: two quick rising bloops, as if the panel popped up.
#include "kit/Mastering.h"
#include "recipes/EffectParts.h"
#include "recipes/Recipes.h"

namespace Mosslight::Synth {

// Sums two rising blips and a short upward noise sweep into one quarter-second clip, and masters
// the sum last.
Buffer RenderPopupOpen() {
    Buffer clip = EffectBuffer(0.25);
    AddBlip(
        clip,
        {.from = 420.0, .to = 700.0, .glide = 0.02, .rise = 0.002, .decay = 0.03, .level = 0.8});
    // Enters at 0.05 s and starts at 760, just above the 700 the first blip glides to, so the pair
    // reads as one continued climb.
    AddBlip(clip, {.start = 0.05,
                   .from = 760.0,
                   .to = 1180.0,
                   .glide = 0.015,
                   .rise = 0.002,
                   .decay = 0.04,
                   .level = 0.7});
    AddNoiseBand(clip, {.length = 0.08,
                        .from = 1500.0,
                        .to = 4000.0,
                        .q = 1.5,
                        .peak = 0.6,
                        .level = 0.25,
                        .seed = 102});
    MasterEffect(clip, -8.0);
    return clip;
}

}  // namespace Mosslight::Synth
