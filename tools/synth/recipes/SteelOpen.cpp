// A numbered steel tile opening: a metallic clink and a lighter clank that ring briefly.
#include <array>

#include "kit/Mastering.h"
#include "kit/Reverb.h"
#include "music/Modal.h"
#include "recipes/EffectParts.h"
#include "recipes/Recipes.h"

namespace Mosslight::Synth {

namespace {
// Inharmonic partials of a small steel plate.
constexpr std::array<Partial, 5> PLATE = {
    {{1.0, 1.0, 0.2}, {2.32, 0.6, 0.12}, {4.25, 0.4, 0.07}, {6.63, 0.25, 0.04}, {9.1, 0.12, 0.02}}};

// Strikes PLATE once, with each partial's first figure multiplying the given frequency: at 620 the
// second partial lies near 620 * 2.32 = 1438. Raising the frequency moves the whole set up and
// keeps its metallic spacing.
void HitPlate(Buffer& clip, double start, double frequency, double velocity) {
    PlayModal(clip, Voice{start, 0.2, frequency, velocity, 0.0},
              {.partials = PLATE, .rise = 0.0005, .detuneCents = 12.0, .pitchStretch = 0.0});
}
}  // namespace

Buffer RenderSteelOpen() {
    Buffer clip = EffectBuffer(0.6);
    HitPlate(clip, 0.0, 620.0, 1.0);
    // The second hit is higher and softer, and comes in while the first is still ringing.
    HitPlate(clip, 0.075, 880.0, 0.6);
    AddNoiseBand(clip, {.length = 0.03,
                        .from = 4500.0,
                        .to = 3000.0,
                        .q = 1.0,
                        .decay = 0.004,
                        .level = 0.5,
                        .seed = 301});
    // The start repeats the second hit's 0.075 s, so this burst forms its attack; move the two
    // together.
    AddNoiseBand(clip, {.start = 0.075,
                        .length = 0.03,
                        .from = 5500.0,
                        .to = 4000.0,
                        .q = 1.0,
                        .decay = 0.003,
                        .level = 0.3,
                        .seed = 302});
    ApplyReverb(clip, {.room = 0.7, .damping = 0.4, .wet = 0.15});
    MasterEffect(clip, -6.0);
    return clip;
}

}  // namespace Mosslight::Synth
