// "Friends", the title loop: a calm vibraphone tune in F major over kalimba arpeggios, a
// soft pad and a round bass. Eight bars at 80 bpm, 24 seconds, joined without a seam.
#include "kit/Echo.h"
#include "kit/Mastering.h"
#include "kit/Reverb.h"
#include "music/Mallets.h"
#include "music/Pads.h"
#include "recipes/MusicParts.h"
#include "recipes/Recipes.h"

namespace Mosslight::Synth {

namespace {

// Renders the tune into a buffer of its own, gives it an echo, and folds it into the mix before
// the accompaniment is added. Reverb and loop mastering then act on the whole. Tempo and beat
// count set the length of both buffers, 32 * 60 / 80 = 24 s, and each score fills the same 32
// beats, so a change to one part's length must be matched in the others.
constexpr double BPM = 80.0;
constexpr double BEATS = 32.0;

// F | Am | Bb | C | Dm | Am | Bb | Csus4 C
constexpr const char* MELODY =
    "A4:1.5 C5:0.5 D5:1 C5:1 | C5:2 A4:2 | D5:1.5 F5:0.5 D5:1 C5:1 | G4:3 -:1 |"
    "A4:1 C5:0.5 D5:0.5 F5:2 | E5:1.5 D5:0.5 C5:1 A4:1 | D5:1.5 C5:0.5 A4:1 G4:1 | C5:1 A4:1 G4:2";

// A note without a length keeps the last one given, so the single 0.5 covers eight notes in each
// four-beat bar.
constexpr const char* ARPEGGIO =
    "F3:0.5 C4 A3 C4 F4 C4 A3 C4 | E3 C4 A3 C4 E4 C4 A3 C4 |"
    "D3 Bb3 F3 Bb3 D4 Bb3 F3 Bb3 | E3 C4 G3 C4 E4 C4 G3 C4 |"
    "D3 A3 F3 A3 D4 A3 F3 A3 | E3 C4 A3 C4 E4 C4 A3 C4 |"
    "D3 Bb3 F3 Bb3 D4 Bb3 F3 Bb3 | F3 C4 G3 C4 E3 G3 C4 E4";

// The last bar splits into two halves to resolve the suspended chord.
constexpr const char* PAD =
    "F3+A3+C4:4 | E3+A3+C4 | D3+F3+Bb3 | E3+G3+C4 | D3+F3+A3 | E3+A3+C4 | D3+F3+Bb3 |"
    "F3+G3+C4:2 E3+G3+C4:2";

constexpr const char* BASS = "F2:2 C3 | A2 E2 | Bb2 F2 | C3 G2 | D2 A2 | A2 E2 | Bb2 F2 | C3 C2";

}  // namespace

Buffer RenderTitleTheme() {
    Buffer mix = LoopBuffer(BPM, BEATS);
    Buffer lead = LoopBuffer(BPM, BEATS);
    PlayAll(lead,
            {
                {.instrument = Vibes,
                 .score = MELODY,
                 .gain = 0.55,
                 .legato = 0.9,
                 .humanise = 0.006,
                 .seed = 3},
                {.instrument = MusicBox,
                 .score = MELODY,
                 .gain = 0.12,
                 .pan = 0.3,
                 .transpose = 12.0,
                 .humanise = 0.004,
                 .seed = 4},
            },
            BPM);
    // The delay is three quarters of a beat, 0.5625 s at 80 bpm, so repeats stay in time if the
    // tempo changes. Only the lead is in this buffer, which keeps the arpeggio, pad and bass free
    // of echo.
    ApplyEcho(lead, {.delay = 60.0 / BPM * 0.75, .feedback = 0.3, .mix = 0.22, .tone = 3000.0});
    mix.MixIn(lead, 1.0);
    PlayAll(mix,
            {
                {.instrument = Kalimba,
                 .score = ARPEGGIO,
                 .gain = 0.14,
                 .pan = -0.25,
                 .swing = 0.04,
                 .humanise = 0.005,
                 .seed = 5},
                {.instrument = SoftPad, .score = PAD, .gain = 0.16, .legato = 0.97},
                {.instrument = Bass, .score = BASS, .gain = 0.22, .legato = 0.9},
            },
            BPM);
    ApplyReverb(mix, {.room = 0.84, .damping = 0.45, .wet = 0.28});
    MasterLoop(mix, -3.0);
    return mix;
}

}  // namespace Mosslight::Synth
