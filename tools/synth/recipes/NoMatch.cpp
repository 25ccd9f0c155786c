// No move left (the no-match notice): a wooden tap and a gentle falling "oh-oh" on marimba,
// with a soft low thump under the second note.
#include "kit/Mastering.h"
#include "kit/Reverb.h"
#include "music/Drums.h"
#include "music/Mallets.h"
#include "recipes/EffectParts.h"
#include "recipes/Recipes.h"

namespace Mosslight::Synth {

Buffer RenderNoMatch() {
    Buffer clip = EffectBuffer(0.75);
    AddNote(clip, WoodTick, 0.0, "D6", 0.5);
    AddNote(clip, Marimba, 0.0, "G4", 0.9);
    AddNote(clip, Marimba, 0.0, "B4", 0.5);
    AddNote(clip, Marimba, 0.2, "E4", 1.0);
    AddNote(clip, Marimba, 0.2, "G4", 0.5);
    AddBlip(clip, {.start = 0.2,
                   .from = 140.0,
                   .to = 70.0,
                   .glide = 0.03,
                   .rise = 0.002,
                   .decay = 0.06,
                   .level = 0.4});
    ApplyReverb(clip, {.room = 0.75, .damping = 0.45, .wet = 0.18});
    MasterEffect(clip, -5.0);
    return clip;
}

}  // namespace Mosslight::Synth
