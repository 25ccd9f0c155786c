// A recipe renders one clip of the game's sound table. Music is stereo at 22.05 kHz (mellow
// tones, half the bytes); effects are mono at 44.1 kHz, where crisp transients matter.
#pragma once

#include <string_view>

#include "kit/Buffer.h"
#include "sound/ESound.h"

namespace Mosslight::Synth {

constexpr int MUSIC_RATE = 22050;
constexpr int EFFECT_RATE = 44100;

struct Recipe {
    std::string_view id;  // the clip's name in the sound table
    ESound::Kind kind;
    Buffer (*render)();
    std::string_view sound;  // what it sounds like, for the listing
};

}  // namespace Mosslight::Synth
