// Reward coins bursting out and flying to the counter: a cascade of scattered coin tinks.
#include "kit/Mastering.h"
#include "kit/Noise.h"
#include "kit/Oscillator.h"
#include "recipes/Coins.h"
#include "recipes/EffectParts.h"
#include "recipes/Recipes.h"

namespace Mosslight::Synth {

Buffer RenderCoinSpread() {
    Buffer clip = EffectBuffer(0.95);
    // High notes of a pentatonic scale, so the random tinks always sound in tune together.
    constexpr double SCALE[] = {84, 86, 88, 91, 93, 96};  // C6 D6 E6 G6 A6 C7
    constexpr int NOTES = sizeof(SCALE) / sizeof(SCALE[0]);
    Noise noise(1001);
    double at = 0.0;
    double velocity = 1.0;
    for (int i = 0; i < 11; ++i) {
        const double midi = SCALE[static_cast<int>(noise.NextUnit() * NOTES) % NOTES];
        AddCoin(clip, at, MidiToHz(midi), velocity * noise.Between(0.7, 1.0),
                noise.Between(0.05, 0.2));
        at += noise.Between(0.025, 0.06);
        velocity *= 0.9;
    }
    MasterEffect(clip, -6.0);
    return clip;
}

}  // namespace Mosslight::Synth
