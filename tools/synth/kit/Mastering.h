// The last steps before a clip is written: no DC offset, silence at both ends of an effect,
// a loop point where the music is near zero, and a fixed peak level below full scale.
#pragma once

#include "kit/Buffer.h"

namespace Mosslight::Synth {

// Removes any constant offset: an effect is high-passed, a loop subtracts its mean (which
// keeps the join).
void RemoveDc(Buffer& buffer);

// Takes out what offset a short effect still has, under a window that is zero at both ends,
// so the silent edges stay silent.
void CentreEffect(Buffer& buffer);

// Cuts an effect's tail where it has faded below `floorDb` under its peak.
void TrimTail(Buffer& buffer, double floorDb);

// Smooth fades so the first and last samples of an effect are exactly zero.
void FadeEdges(Buffer& buffer, double fadeIn, double fadeOut);

// Turns a loop so that it starts on the quietest sample within `window` seconds before its
// downbeat: the first play starts without a click and the join is untouched.
void PlaceLoopStart(Buffer& buffer, double window);

// Scales the clip so its highest sample sits at `peakDb` (below 0 dBFS).
void Normalise(Buffer& buffer, double peakDb);

double Peak(const Buffer& buffer);

// The whole chain for a one-shot effect and for a music loop.
void MasterEffect(Buffer& buffer, double peakDb);
void MasterLoop(Buffer& buffer, double peakDb);

}  // namespace Mosslight::Synth
