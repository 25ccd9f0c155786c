// A soft echo that bounces between the speakers, darker with every repeat. Like the
// reverb, a loop is echoed in steady state so the last bar's echoes fall on the first.
#pragma once

#include "kit/Buffer.h"

namespace Mosslight::Synth {

struct EchoSettings {
    double delay = 0.375;    // seconds between repeats
    double feedback = 0.35;  // level of each repeat relative to the one before
    double mix = 0.2;        // level of the first repeat
    double tone = 3500.0;    // low-pass in the feedback path, Hz
};

void ApplyEcho(Buffer& buffer, const EchoSettings& settings);

}  // namespace Mosslight::Synth
