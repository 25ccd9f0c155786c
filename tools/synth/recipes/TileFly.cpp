// A tile flying into the tray: a quick airy swish rising in pitch.
#include "kit/Mastering.h"
#include "recipes/EffectParts.h"
#include "recipes/Recipes.h"

namespace Mosslight::Synth {

// Overlaps two rising noise sweeps and masters their sum. The second sits higher, has a narrower
// band, and runs from 0.02 to 0.2 s, inside the first one's 0.22 s.
Buffer RenderTileFly() {
    Buffer clip = EffectBuffer(0.24);
    AddNoiseBand(clip, {.length = 0.22,
                        .from = 900.0,
                        .to = 5500.0,
                        .q = 1.6,
                        .peak = 0.4,
                        .level = 1.0,
                        .seed = 104});
    AddNoiseBand(clip, {.start = 0.02,
                        .length = 0.18,
                        .from = 2500.0,
                        .to = 8000.0,
                        .q = 3.0,
                        .peak = 0.5,
                        .level = 0.5,
                        .seed = 105});
    // Both sweeps end before the clip's 0.24 s, and mastering has to follow them to act on their
    // sum.
    MasterEffect(clip, -10.0);
    return clip;
}

}  // namespace Mosslight::Synth
