// Modal synthesis: a struck or plucked body is a handful of partials, each with its own
// frequency ratio, level and decay. Two copies a few cents apart give life and width. The
// mallets of the music and the metal and glass of the effects are all built on it.
#pragma once

#include <span>

#include "music/Voice.h"

namespace Mosslight::Synth {

struct Partial {
    double ratio;
    double level;
    double decay;  // seconds to fall to 1/e, at middle C
};

struct ModalTone {
    std::span<const Partial> partials;
    double rise = 0.002;         // strike softness
    double detuneCents = 3.0;    // between the two copies
    double spread = 0.15;        // their distance from the voice's pan
    double damp = 0.0;           // after the gate, extra fall time constant; 0 lets it ring
    double pitchStretch = 0.35;  // low notes ring longer by (261.6 / f) ^ stretch
    double maxLength = 4.0;
    double tremoloHz = 0.0;
    double tremoloDepth = 0.0;
};

void PlayModal(Buffer& buffer, const Voice& voice, const ModalTone& tone);

}  // namespace Mosslight::Synth
