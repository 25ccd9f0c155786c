// A matched pair: a quick three-note marimba arpeggio topped by a vibraphone note.
#include "kit/Mastering.h"
#include "kit/Reverb.h"
#include "music/Mallets.h"
#include "recipes/EffectParts.h"
#include "recipes/Recipes.h"

namespace Mosslight::Synth {

Buffer RenderPairMatch() {
    Buffer clip = EffectBuffer(0.7);
    AddRun(clip, Marimba, 0.0, 0.055, {"E5", "G5", "C6"}, 0.9, 1.0);
    AddNote(clip, Vibes, 0.11, "C6", 0.45, 0.25);
    ApplyReverb(clip, {.room = 0.7, .damping = 0.5, .wet = 0.15});
    MasterEffect(clip, -5.0);
    return clip;
}

}  // namespace Mosslight::Synth
