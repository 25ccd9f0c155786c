// A lock opened by its key: a mechanical click-clack, a low latch, then a bright bell run.
#include <array>

#include "kit/Mastering.h"
#include "kit/Reverb.h"
#include "music/Mallets.h"
#include "music/Modal.h"
#include "recipes/EffectParts.h"
#include "recipes/Recipes.h"

namespace Mosslight::Synth {

namespace {
// Two short modal ticks make the click-clack, a low blip weights the second, and a bell run with
// sparkles follows. Reverb and then mastering treat the finished sum.
constexpr std::array<Partial, 3> LATCH = {
    {{1.0, 1.0, 0.018}, {1.47, 0.7, 0.012}, {2.9, 0.4, 0.008}}};

// Plays LATCH at the given pitch; at 1500 its second partial lies at 1500 * 1.47 = 2205.
void AddTick(Buffer& clip, double start, double frequency, double velocity) {
    PlayModal(clip, Voice{start, 0.05, frequency, velocity, 0.0},
              {.partials = LATCH, .rise = 0.0004, .detuneCents = 20.0, .pitchStretch = 0.0});
}
}  // namespace

Buffer RenderUnlock() {
    Buffer clip = EffectBuffer(0.85);
    AddTick(clip, 0.0, 1900.0, 0.8);
    AddTick(clip, 0.065, 1500.0, 1.0);
    // Shares its 0.065 s start with the second tick, so both are heard as one heavier clack.
    AddBlip(clip, {.start = 0.065,
                   .from = 260.0,
                   .to = 150.0,
                   .glide = 0.02,
                   .rise = 0.001,
                   .decay = 0.03,
                   .level = 0.6});
    AddRun(clip, Glockenspiel, 0.14, 0.055, {"C6", "E6", "G6", "C7"}, 0.55, 1.05);
    // Begins as the run's last note arrives, at 0.14 + 3 * 0.055 = 0.305 s.
    AddSparkles(clip, {.from = 0.3,
                       .to = 0.55,
                       .count = 6,
                       .low = 4000.0,
                       .high = 8000.0,
                       .level = 0.1,
                       .seed = 601});
    ApplyReverb(clip, {.room = 0.78, .damping = 0.35, .wet = 0.2});
    MasterEffect(clip, -4.0);
    return clip;
}

}  // namespace Mosslight::Synth
