// Coins counted up on the counter: the classic two-note coin ding.
#include "kit/Mastering.h"
#include "recipes/Coins.h"
#include "recipes/EffectParts.h"
#include "recipes/Recipes.h"

namespace Mosslight::Synth {

Buffer RenderCoinGet() {
    Buffer clip = EffectBuffer(0.6);
    AddCoin(clip, 0.0, 988.0, 0.8, 0.07);  // B5, cut short by the next note
    AddCoin(clip, 0.07, 1319.0, 1.0);      // E6, left to ring
    MasterEffect(clip, -6.0);
    return clip;
}

}  // namespace Mosslight::Synth
