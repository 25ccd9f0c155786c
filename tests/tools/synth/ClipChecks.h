// What every sound clip of the game must be, measured on its 16-bit samples: loud enough to
// hear, never clipped, centred on zero, and click-free — an effect starts and ends in
// silence, a music loop starts near zero and joins its end as smoothly as any other step.
#pragma once

#include <string>
#include <vector>

#include "WavFile.h"

namespace Mosslight::Testing {

// Each returns one line per property the clip fails; empty means the clip is fine.
std::vector<std::string> CommonProblems(const WavFile& wav);
std::vector<std::string> EffectProblems(const WavFile& wav);
std::vector<std::string> LoopProblems(const WavFile& wav);

}  // namespace Mosslight::Testing
