// The star gift opening: a bright five-note arpeggio that blooms into a shimmering chord.
#include "kit/Mastering.h"
#include "kit/Reverb.h"
#include "music/Mallets.h"
#include "recipes/EffectParts.h"
#include "recipes/Recipes.h"

namespace Mosslight::Synth {

// Layers two parallel runs, a two-note chord and random sparkles in one clip, then adds reverb and
// masters the result.
Buffer RenderGiftOpen() {
    Buffer clip = EffectBuffer(0.9);
    // The fade of 1.05 lifts the last note to about 0.73.
    AddRun(clip, Glockenspiel, 0.0, 0.06, {"C5", "E5", "G5", "C6", "E6"}, 0.6, 1.05);
    AddRun(clip, Marimba, 0.0, 0.06, {"C4", "E4", "G4", "C5", "E5"}, 0.45, 1.0);
    // The fifth run note falls at 0.24 seconds, so 0.3 is the next step of the same rhythm.
    AddNote(clip, Vibes, 0.3, "C6", 0.45, 0.35);
    AddNote(clip, Vibes, 0.3, "G6", 0.3, 0.35);
    AddSparkles(clip, {.from = 0.28,
                       .to = 0.65,
                       .count = 10,
                       .low = 3500.0,
                       .high = 8500.0,
                       .level = 0.14,
                       .seed = 801});
    ApplyReverb(clip, {.room = 0.8, .damping = 0.35, .wet = 0.22});
    MasterEffect(clip, -4.0);
    return clip;
}

}  // namespace Mosslight::Synth
