// A small room around the instruments: parallel damped combs into all-passes, with
// slightly different lengths left and right for width. On a music loop it runs in steady
// state, so the reverb of the last bar rings over the first.
#pragma once

#include "kit/Buffer.h"

namespace Mosslight::Synth {

struct ReverbSettings {
    double room = 0.8;     // comb feedback, 0.7 (small) … 0.95 (hall)
    double damping = 0.4;  // how fast the highs die in the tail
    double wet = 0.25;     // share of reverb in the result
};

void ApplyReverb(Buffer& buffer, const ReverbSettings& settings);

}  // namespace Mosslight::Synth
