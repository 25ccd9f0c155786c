// Plays scores on instruments at a tempo: a tune is a few tracks (melody, chords, bass,
// percussion) placed on a shared beat grid.
#pragma once

#include <cstdint>
#include <string_view>

#include "kit/Buffer.h"
#include "music/Voice.h"

namespace Mosslight::Synth {

struct Track {
    Instrument instrument = nullptr;
    std::string_view score;
    double gain = 1.0;
    double pan = 0.0;
    double startBeat = 0.0;
    int repeat = 1;          // the score played this many times back to back
    double legato = 1.0;     // held share of each note's written length
    double swing = 0.0;      // delay of off-beat eighths, in beats (1/6 is a triplet lilt)
    double transpose = 0.0;  // semitones
    double humanise = 0.0;   // greatest random shift of a note, seconds
    std::uint64_t seed = 1;  // for the humanising
};

void Play(Buffer& buffer, const Track& track, double bpm);

}  // namespace Mosslight::Synth
