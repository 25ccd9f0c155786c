// One note handed to an instrument, already in seconds and hertz.
#pragma once

#include "kit/Buffer.h"

namespace Mosslight::Synth {

struct Voice {
    double start;      // seconds from the clip's start
    double gate;       // seconds the note is held
    double frequency;  // Hz
    double velocity;   // loudness 0…1 (a track's gain may push it a little above)
    double pan;        // -1 left … 1 right
};

using Instrument = void (*)(Buffer& buffer, const Voice& voice);

}  // namespace Mosslight::Synth
