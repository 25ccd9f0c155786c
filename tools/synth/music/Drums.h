// Light percussion for the in-game tune; the voice's frequency tunes each hit.
#pragma once

#include "music/Voice.h"

namespace Mosslight::Synth {

void SoftKick(Buffer& buffer, const Voice& voice);  // round thump, pitch falls to the frequency
void Shaker(Buffer& buffer, const Voice& voice);    // short hiss
void WoodTick(Buffer& buffer, const Voice& voice);  // small wooden click, pitched at the frequency

}  // namespace Mosslight::Synth
