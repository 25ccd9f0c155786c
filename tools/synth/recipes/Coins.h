// The ring of a coin, shared by every coin sound.
#pragma once

#include "kit/Buffer.h"

namespace Mosslight::Synth {

void AddCoin(Buffer& clip, double start, double frequency, double velocity, double hold = 1.0);

}  // namespace Mosslight::Synth
