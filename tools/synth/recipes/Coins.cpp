// A small bright metal disc: near-harmonic partials with quick upper decays.
#include "recipes/Coins.h"

#include <array>

#include "music/Modal.h"

namespace Mosslight::Synth {

namespace {
constexpr std::array<Partial, 4> COIN = {
    {{1.0, 1.0, 0.22}, {2.0, 0.3, 0.1}, {3.0, 0.18, 0.05}, {4.2, 0.1, 0.025}}};
}  // namespace

void AddCoin(Buffer& clip, double start, double frequency, double velocity, double hold) {
    PlayModal(clip, Voice{start, hold, frequency, velocity, 0.0},
              {.partials = COIN,
               .rise = 0.0006,
               .detuneCents = 6.0,
               .damp = hold < 1.0 ? 0.02 : 0.0,
               .pitchStretch = 0.0});
}

}  // namespace Mosslight::Synth
