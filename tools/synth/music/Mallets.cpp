// The partial lists of the music's struck and plucked instruments.
#include "music/Mallets.h"

#include <array>

#include "music/Modal.h"

namespace Mosslight::Synth {

namespace {

// Each entry is ratio, level and decay. At middle C the second partial sounds near 1044 Hz and
// falls to 1/e in 0.05 s, leaving the fundamental to carry the ring.
constexpr std::array<Partial, 3> MARIMBA = {
    {{1.0, 1.0, 0.32}, {3.99, 0.32, 0.05}, {9.86, 0.08, 0.015}}};
// Keep the fundamental first in each list: PlayModal scales every later partial by strike
// strength.
constexpr std::array<Partial, 4> VIBES = {
    {{1.0, 1.0, 1.1}, {2.0, 0.06, 0.5}, {3.9, 0.18, 0.12}, {9.2, 0.04, 0.03}}};
// Partials above 0.42 of the sample rate are skipped, so at 44.1 kHz the top one drops out for
// notes above roughly 2070 Hz.
constexpr std::array<Partial, 4> GLOCKENSPIEL = {
    {{1.0, 1.0, 0.9}, {2.76, 0.35, 0.3}, {5.40, 0.16, 0.12}, {8.93, 0.07, 0.05}}};
constexpr std::array<Partial, 4> MUSIC_BOX = {
    {{1.0, 1.0, 0.7}, {2.0, 0.12, 0.25}, {3.0, 0.1, 0.1}, {5.8, 0.12, 0.03}}};
// The partial at 6.27 is louder than the one at 3.01 but gone in a fraction of the time, which
// makes the click of the pluck.
constexpr std::array<Partial, 3> KALIMBA = {
    {{1.0, 1.0, 0.45}, {3.01, 0.06, 0.1}, {6.27, 0.25, 0.025}}};
// Whole-number ratios, as on a string, with the higher ones weaker and shorter.
constexpr std::array<Partial, 6> PLUCK = {{{1.0, 1.0, 0.28},
                                           {2.0, 0.45, 0.16},
                                           {3.0, 0.25, 0.1},
                                           {4.0, 0.12, 0.07},
                                           {5.0, 0.07, 0.05},
                                           {6.0, 0.04, 0.04}}};

}  // namespace

// Initialisers must follow the order of ModalTone's fields, and those left out keep their
// defaults. At middle C the ring would last 0.32 * 6.9 = 2.2 s, so the 1.6 s limit cuts in.
void Marimba(Buffer& buffer, const Voice& voice) {
    PlayModal(buffer, voice,
              {.partials = MARIMBA,
               .rise = 0.0015,
               .detuneCents = 4.0,
               .pitchStretch = 0.5,
               .maxLength = 1.6});
}

// Damping ends the note at most 0.35 * 6.9 = 2.4 s after the gate closes. The tremolo moves the
// gain between 1 and 0.75.
void Vibes(Buffer& buffer, const Voice& voice) {
    PlayModal(buffer, voice,
              {.partials = VIBES,
               .rise = 0.003,
               .detuneCents = 3.0,
               .spread = 0.2,
               .damp = 0.35,
               .tremoloHz = 4.5,
               .tremoloDepth = 0.25});
}

void Glockenspiel(Buffer& buffer, const Voice& voice) {
    PlayModal(buffer, voice,
              {.partials = GLOCKENSPIEL, .rise = 0.001, .detuneCents = 2.0, .spread = 0.1});
}

// Five cents between the copies makes a slow beat, about 2.5 Hz on a note at 880 Hz.
void MusicBox(Buffer& buffer, const Voice& voice) {
    PlayModal(buffer, voice,
              {.partials = MUSIC_BOX,
               .rise = 0.0015,
               .detuneCents = 5.0,
               .spread = 0.25,
               .maxLength = 2.5});
}

void Kalimba(Buffer& buffer, const Voice& voice) {
    PlayModal(
        buffer, voice,
        {.partials = KALIMBA, .rise = 0.002, .detuneCents = 4.0, .spread = 0.2, .maxLength = 2.0});
}

// The short damping ties length to the gate: a 0.5 s gate ends the note by about 1.33 s.
void Pluck(Buffer& buffer, const Voice& voice) {
    PlayModal(buffer, voice,
              {.partials = PLUCK,
               .rise = 0.0025,
               .detuneCents = 6.0,
               .spread = 0.1,
               .damp = 0.12,
               .pitchStretch = 0.3});
}

}  // namespace Mosslight::Synth
