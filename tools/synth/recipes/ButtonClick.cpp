// The click of every button: a short bright tick with a little body, quiet enough to be
// heard hundreds of times.
#include "kit/Mastering.h"
#include "recipes/EffectParts.h"
#include "recipes/Recipes.h"

namespace Mosslight::Synth {

Buffer RenderButtonClick() {
    Buffer clip = EffectBuffer(0.09);
    AddBlip(clip, {.from = 2400.0,
                   .to = 1500.0,
                   .glide = 0.004,
                   .rise = 0.0006,
                   .decay = 0.01,
                   .level = 1.0});
    AddBlip(
        clip,
        {.from = 900.0, .to = 650.0, .glide = 0.006, .rise = 0.0008, .decay = 0.012, .level = 0.5});
    AddNoiseBand(clip, {.length = 0.02,
                        .from = 5000.0,
                        .to = 4000.0,
                        .q = 1.2,
                        .decay = 0.003,
                        .level = 0.6,
                        .seed = 101});
    MasterEffect(clip, -9.0);
    return clip;
}

}  // namespace Mosslight::Synth
