// A star awarded on the result: a fast twinkling run up to a high bell chord.
#include "kit/Mastering.h"
#include "kit/Reverb.h"
#include "music/Mallets.h"
#include "recipes/EffectParts.h"
#include "recipes/Recipes.h"

namespace Mosslight::Synth {

// Runs up six music box notes into a two-note bell chord, with a noise band and sparkles as
// shimmer around it. Reverb comes after the layers so that they share one room, and mastering
// comes last.
Buffer RenderStarScore() {
    Buffer clip = EffectBuffer(0.85);
    AddRun(clip, MusicBox, 0.0, 0.032, {"C6", "D6", "E6", "G6", "A6", "C7"}, 0.35, 1.1);
    // The run's sixth note starts at 5 * 0.032 = 0.16 s, so the chord lands just after it.
    AddNote(clip, Glockenspiel, 0.2, "E6", 0.6);
    AddNote(clip, Glockenspiel, 0.2, "C7", 0.45);
    AddNoiseBand(clip, {.start = 0.15,
                        .length = 0.4,
                        .from = 7000.0,
                        .to = 9000.0,
                        .q = 2.0,
                        .peak = 0.25,
                        .level = 0.12,
                        .seed = 901});
    AddSparkles(clip, {.from = 0.22,
                       .to = 0.5,
                       .count = 6,
                       .low = 4500.0,
                       .high = 9000.0,
                       .level = 0.1,
                       .seed = 902});
    ApplyReverb(clip, {.room = 0.78, .damping = 0.35, .wet = 0.22});
    MasterEffect(clip, -4.0);
    return clip;
}

}  // namespace Mosslight::Synth
