// "Cute Little Things", the in-game loop: a bouncy marimba tune in C major doubled by a
// music box, off-beat plucked chords, a walking bass and light percussion that stays out
// of the way of the tile sounds. Twelve bars at 120 bpm, 24 seconds, joined without a seam.
#include "kit/Echo.h"
#include "kit/Mastering.h"
#include "kit/Reverb.h"
#include "music/Drums.h"
#include "music/Mallets.h"
#include "music/Pads.h"
#include "recipes/MusicParts.h"
#include "recipes/Recipes.h"

namespace Mosslight::Synth {

namespace {

// Builds a seamless loop from text scores played on two buffers. The melody goes to its own
// buffer, gets an echo there and is then mixed under the accompaniment's buffer; reverb and
// mastering act on the sum. Tempo and length are shared by both buffers and every track, so the
// parts stay on one beat grid.
constexpr double BPM = 120.0;
// Twelve bars of four beats. Each score's length times its repeat must come to 48, or the part
// leaves a gap or runs past the loop point.
constexpr double BEATS = 48.0;
// In beats: at 120 bpm, off-beat notes come 35 ms late.
constexpr double SWING = 0.07;

// C | Am | F | G | C | Am | Dm7 | G | F | G | Em Am | Dm G
constexpr const char* MELODY =
    "E5:0.5 G5 A5 G5 E5:1 C5 | D5:0.5 E5 C5 A4 C5:2 | A4:0.5 C5 D5 C5 A4:1 C5 | D5:1.5 E5:0.5 D5:2 "
    "|"
    "E5:0.5 G5 A5 G5 E5:1 G5 | A5:1 G5:0.5 E5 C5:2 | D5:0.5 E5 D5 C5 A4:1 D5 | G4:1 A4:0.5 C5 D5:2 "
    "|"
    "A5:1.5 G5:0.5 A5:1 C6 | G5:1.5 E5:0.5 D5:2 | E5:1 G5 A5 E5 | D5:1 C5:0.5 A4 G4:1.5 -:0.5";

// The first 0.5 holds for all later tokens, so each bar is eight half-beat steps with the chords
// on the off-beats, where swing moves them.
constexpr const char* CHORDS =
    "-:0.5 G3+C4+E4 - G3+C4+E4 - G3+C4+E4 - G3+C4+E4 |"
    "- A3+C4+E4 - A3+C4+E4 - A3+C4+E4 - A3+C4+E4 |"
    "- A3+C4+F4 - A3+C4+F4 - A3+C4+F4 - A3+C4+F4 |"
    "- G3+B3+D4 - G3+B3+D4 - G3+B3+D4 - G3+B3+D4 |"
    "- G3+C4+E4 - G3+C4+E4 - G3+C4+E4 - G3+C4+E4 |"
    "- A3+C4+E4 - A3+C4+E4 - A3+C4+E4 - A3+C4+E4 |"
    "- A3+C4+F4 - A3+C4+F4 - A3+C4+F4 - A3+C4+F4 |"
    "- G3+B3+D4 - G3+B3+D4 - G3+B3+D4 - G3+B3+D4 |"
    "- A3+C4+F4 - A3+C4+F4 - A3+C4+F4 - A3+C4+F4 |"
    "- G3+B3+D4 - G3+B3+D4 - G3+B3+D4 - G3+B3+D4 |"
    "- G3+B3+E4 - G3+B3+E4 - A3+C4+E4 - A3+C4+E4 |"
    "- A3+C4+F4 - A3+C4+F4 - G3+B3+D4 - G3+B3+D4";

// Supplies roots the plucked chords leave out: in bar seven, D3 under A3+C4+F4 makes the Dm7.
constexpr const char* BASS =
    "C3:1.5 G2:0.5 C3:1 G2 | A2:1.5 E2:0.5 A2:1 E2 | F2:1.5 C3:0.5 F2:1 C3 | G2:1.5 D3:0.5 G2:1 B2 "
    "|"
    "C3:1.5 G2:0.5 C3:1 G2 | A2:1.5 E2:0.5 A2:1 C3 | D3:1.5 A2:0.5 D3:1 A2 | G2:1.5 D3:0.5 G2:1 B2 "
    "|"
    "F2:1.5 C3:0.5 F2:1 A2 | G2:1.5 D3:0.5 G2:1 B2 | E2:1 B2 A2 E2 | D3:1 A2 G2 B2";

constexpr const char* PAD =
    "C4+E4+G4:4 | A3+C4+E4 | A3+C4+F4 | B3+D4+G4 | C4+E4+G4 | A3+C4+E4 | A3+D4+F4 | B3+D4+G4 |"
    "A3+C4+F4 | B3+D4+G4 | B3+E4+G4:2 A3+C4+E4:2 | A3+D4+F4:2 B3+D4+G4:2";

// This and the next two patterns last one bar of four beats, hence the repeat of 12 in their
// tracks.
constexpr const char* KICK = "C2:1 -:1 C2:1 -:1";
constexpr const char* TICK = "-:1 G5:1@0.8 -:1 G5:0.5@0.8 G5:0.5@0.5";
// Velocity isn't carried over like length, so each token states its own; the stronger 0.9 falls on
// the off-beats.
constexpr const char* SHAKER = "C8:0.5@0.5 C8@0.9 C8@0.5 C8@0.9 C8@0.5 C8@0.9 C8@0.5 C8@0.9";

}  // namespace

Buffer RenderInGameTheme() {
    Buffer mix = LoopBuffer(BPM, BEATS);
    Buffer lead = LoopBuffer(BPM, BEATS);
    // Both tracks play the same text, the music box twelve semitones higher. Their different seeds
    // give each its own small timing shifts.
    PlayAll(lead,
            {
                {.instrument = Marimba,
                 .score = MELODY,
                 .gain = 0.7,
                 .pan = 0.05,
                 .swing = SWING,
                 .humanise = 0.004,
                 .seed = 11},
                {.instrument = MusicBox,
                 .score = MELODY,
                 .gain = 0.16,
                 .pan = 0.35,
                 .swing = SWING,
                 .transpose = 12.0,
                 .humanise = 0.004,
                 .seed = 12},
            },
            BPM);
    // The delay is three quarters of a beat, 0.375 seconds at 120 bpm. It has to run before MixIn,
    // while the buffer holds only the tune; afterwards it would echo the chords and drums too.
    ApplyEcho(lead, {.delay = 60.0 / BPM * 0.75, .feedback = 0.28, .mix = 0.18, .tone = 3200.0});
    mix.MixIn(lead, 1.0);
    // Tracks without a humanise value keep the default of 0, which leaves their timing and
    // loudness exact.
    PlayAll(mix,
            {
                {.instrument = Pluck,
                 .score = CHORDS,
                 .gain = 0.16,
                 .pan = -0.3,
                 .legato = 0.5,
                 .swing = SWING,
                 .humanise = 0.004,
                 .seed = 13},
                {.instrument = SoftPad, .score = PAD, .gain = 0.08, .legato = 0.95},
                {.instrument = Bass, .score = BASS, .gain = 0.2, .legato = 0.75, .swing = SWING},
                {.instrument = SoftKick, .score = KICK, .gain = 0.22, .repeat = 12},
                {.instrument = WoodTick,
                 .score = TICK,
                 .gain = 0.12,
                 .pan = 0.25,
                 .repeat = 12,
                 .swing = SWING},
                {.instrument = Shaker,
                 .score = SHAKER,
                 .gain = 0.07,
                 .pan = -0.2,
                 .repeat = 12,
                 .swing = SWING,
                 .humanise = 0.003,
                 .seed = 14},
            },
            BPM);
    // Applied once every part is in, so all share one room; mastering follows so that it takes the
    // reverb into account.
    ApplyReverb(mix, {.room = 0.78, .damping = 0.5, .wet = 0.2});
    MasterLoop(mix, -3.0);
    return mix;
}

}  // namespace Mosslight::Synth
