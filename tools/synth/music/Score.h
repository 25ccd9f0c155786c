// A compact text for melodies, so a tune reads like a lead sheet in its recipe:
//   "E5:0.5 G5 A5 G5 | E5:1 C5 | C4+E4+G4:4@0.6 | -:2"
// Each token is a pitch (letter, optional # or b, octave), several joined by + for a chord,
// or - for a rest; ":beats" sets the length (kept for the following tokens, fractions such as
// 1/3 allowed) and "@velocity" the strength of that token alone (0…1, default 1). Bar lines
// are only for the eye.
#pragma once

#include <string_view>
#include <vector>

namespace Mosslight::Synth {

struct Note {
    double beat;      // start, in beats from the score's beginning
    double beats;     // written length
    int midi;         // MIDI note number, 60 = C4
    double velocity;  // 0…1
};

struct Score {
    std::vector<Note> notes;
    double length = 0.0;  // beats, rests included
};

// Throws std::invalid_argument naming the bad token: a recipe with a typo must not build.
Score ParseScore(std::string_view text);

// The MIDI number of a pitch name such as "C4", "F#3" or "Bb5".
int ParsePitch(std::string_view name);

}  // namespace Mosslight::Synth
