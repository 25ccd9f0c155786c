// Coins spent on an item: three coins dropping away in pitch and a soft purse thump.
#include "kit/Mastering.h"
#include "recipes/Coins.h"
#include "recipes/EffectParts.h"
#include "recipes/Recipes.h"

namespace Mosslight::Synth {

Buffer RenderCoinSpend() {
    Buffer clip = EffectBuffer(0.6);
    AddCoin(clip, 0.0, 1319.0, 0.9, 0.06);
    AddCoin(clip, 0.06, 1047.0, 0.8, 0.06);
    AddCoin(clip, 0.12, 880.0, 0.75);
    AddBlip(clip, {.start = 0.16,
                   .from = 210.0,
                   .to = 120.0,
                   .glide = 0.03,
                   .rise = 0.002,
                   .decay = 0.04,
                   .level = 0.5});
    MasterEffect(clip, -6.0);
    return clip;
}

}  // namespace Mosslight::Synth
