// "Casual Win 1", played when a stage is won. The music source loops it for as long as the
// result shows, so it is a loop too: a glockenspiel and marimba fanfare climbing to a held
// C major chord, then a bar of soft sparkle that leads back into the fanfare. Three bars at
// 120 bpm, 6 seconds.
#include "kit/Mastering.h"
#include "kit/Reverb.h"
#include "music/Drums.h"
#include "music/Mallets.h"
#include "music/Pads.h"
#include "recipes/MusicParts.h"
#include "recipes/Recipes.h"

namespace Mosslight::Synth {

namespace {

constexpr double BPM = 120.0;
constexpr double BEATS = 12.0;

constexpr const char* FANFARE =
    "C5:0.25 E5 G5 C6 E6:1 D6:0.5 E6:0.5 G6:1 | C6+E6+G6:3 -:1 |"
    "G6:0.5@0.35 E6@0.3 C6@0.28 G5@0.25 E6:1@0.2 -:1";
constexpr const char* ANSWER =
    "C4:0.25@0.7 E4 G4 C5 E5+G5:1 D5+G5:1 B4+D5+G5:1 | C5+E5+G5:3 -:1 | -:4";
constexpr const char* PAD = "C4+E4+G4:2 B3+D4+G4:2 | C4+E4+G4+C5:4 | C4+E4+G4:4@0.5";
constexpr const char* BASS = "C3:2 G2:2 | C3:4 | C3:3@0.5 G2:1@0.4";
constexpr const char* KICK = "-:3 C2:1@0.8 | C2:4 | -:4";
constexpr const char* TICK =
    "G5:0.5@0.5 G5@0.4 G5@0.5 G5@0.4 G5@0.6 G5@0.5 G5:0.25@0.6 G5@0.7 G5@0.8 G5@0.9 | -:4 | -:4";

}  // namespace

Buffer RenderWinJingle() {
    Buffer mix = LoopBuffer(BPM, BEATS);
    PlayAll(mix,
            {
                {.instrument = Glockenspiel, .score = FANFARE, .gain = 0.5, .pan = 0.15},
                {.instrument = Marimba, .score = ANSWER, .gain = 0.45, .pan = -0.15},
                {.instrument = SoftPad, .score = PAD, .gain = 0.16, .legato = 0.95},
                {.instrument = Bass, .score = BASS, .gain = 0.22, .legato = 0.9},
                {.instrument = SoftKick, .score = KICK, .gain = 0.35},
                {.instrument = WoodTick, .score = TICK, .gain = 0.1, .pan = -0.3},
            },
            BPM);
    ApplyReverb(mix, {.room = 0.82, .damping = 0.4, .wet = 0.26});
    MasterLoop(mix, -3.0);
    return mix;
}

}  // namespace Mosslight::Synth
