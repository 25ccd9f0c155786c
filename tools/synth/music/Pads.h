// Held tones under the tunes: a soft chord pad and a round bass.
#pragma once

#include "music/Voice.h"

namespace Mosslight::Synth {

void SoftPad(Buffer& buffer, const Voice& voice);  // three detuned triangles, slow swell
void Bass(Buffer& buffer, const Voice& voice);     // sine-based, short pluck then sustain

}  // namespace Mosslight::Synth
