// Struck and plucked tones made of decaying partials: the soft wooden and metal voices of
// the game's music and chimes.
#pragma once

#include "music/Voice.h"

namespace Mosslight::Synth {

void Marimba(Buffer& buffer, const Voice& voice);       // warm wooden bar, short ring
void Vibes(Buffer& buffer, const Voice& voice);         // soft metal bar with a slow shimmer
void Glockenspiel(Buffer& buffer, const Voice& voice);  // bright small bell
void MusicBox(Buffer& buffer, const Voice& voice);      // tiny tine, clear and sweet
void Kalimba(Buffer& buffer, const Voice& voice);       // thumb-piano pluck
void Pluck(Buffer& buffer, const Voice& voice);         // pizzicato string

}  // namespace Mosslight::Synth
