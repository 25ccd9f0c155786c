// The good-news chime: a match cleared in the tray, a stage beginning, a key turning, a
// hint shown. Three rising bell notes with a faint sparkle, short so it never crowds.
#include "kit/Mastering.h"
#include "kit/Reverb.h"
#include "music/Mallets.h"
#include "recipes/EffectParts.h"
#include "recipes/Recipes.h"

namespace Mosslight::Synth {

Buffer RenderPositiveChime() {
    Buffer clip = EffectBuffer(0.8);
    AddRun(clip, Glockenspiel, 0.0, 0.07, {"G5", "C6", "E6"}, 0.75, 1.1);
    AddRun(clip, MusicBox, 0.0, 0.07, {"G4", "C5", "E5"}, 0.3, 1.0);
    AddSparkles(clip, {.from = 0.12,
                       .to = 0.35,
                       .count = 5,
                       .low = 3500.0,
                       .high = 7000.0,
                       .level = 0.12,
                       .seed = 501});
    ApplyReverb(clip, {.room = 0.75, .damping = 0.4, .wet = 0.2});
    MasterEffect(clip, -5.0);
    return clip;
}

}  // namespace Mosslight::Synth
