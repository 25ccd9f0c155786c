// A tile tapped off the board: a round droplet pop with a small wooden tap on top.
#include "kit/Mastering.h"
#include "recipes/EffectParts.h"
#include "recipes/Recipes.h"

namespace Mosslight::Synth {

Buffer RenderTilePick() {
    Buffer clip = EffectBuffer(0.15);
    AddBlip(clip, {.from = 1250.0,
                   .to = 420.0,
                   .glide = 0.012,
                   .rise = 0.0008,
                   .decay = 0.035,
                   .level = 1.0});
    AddBlip(clip, {.from = 2500.0,
                   .to = 840.0,
                   .glide = 0.01,
                   .rise = 0.0008,
                   .decay = 0.015,
                   .level = 0.25});
    AddNoiseBand(clip, {.length = 0.02,
                        .from = 3200.0,
                        .to = 2600.0,
                        .q = 3.0,
                        .decay = 0.003,
                        .level = 0.9,
                        .seed = 103});
    MasterEffect(clip, -5.0);
    return clip;
}

}  // namespace Mosslight::Synth
