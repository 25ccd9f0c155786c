// Shared steps of the music recipes: a loop buffer sized to whole bars, and a group of
// tracks played together.
#pragma once

#include <initializer_list>

#include "kit/Buffer.h"
#include "music/Sequencer.h"
#include "recipes/Recipe.h"

namespace Mosslight::Synth {

inline Buffer LoopBuffer(double bpm, double beats) {
    return Buffer(MUSIC_RATE, 2, beats * 60.0 / bpm, true);
}

inline void PlayAll(Buffer& buffer, std::initializer_list<Track> tracks, double bpm) {
    for (const Track& track : tracks) Play(buffer, track, bpm);
}

}  // namespace Mosslight::Synth
