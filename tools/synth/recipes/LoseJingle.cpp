// "Marimba LOSE 2", played when a stage is lost. Looped by the music source while the
// result shows: a marimba sliding down in fifths (the sighing "wah-wah-wah-wah"), a soft
// A minor roll and a bar of fading pad that lets the slide begin again. Three bars at
// 100 bpm, 7.2 seconds.
#include "kit/Mastering.h"
#include "kit/Reverb.h"
#include "music/Mallets.h"
#include "music/Pads.h"
#include "recipes/MusicParts.h"
#include "recipes/Recipes.h"

namespace Mosslight::Synth {

namespace {

constexpr double BPM = 100.0;
constexpr double BEATS = 12.0;

constexpr const char* SLIDE =
    "C4+G4:1@0.8 B3+F#4:1@0.75 Bb3+F4:1@0.7 A3+E4:1@0.75 |"
    "A3+C4+E4:0.25@0.55 A3+C4+E4@0.45 A3+C4+E4@0.5 A3+C4+E4@0.4 A3+C4+E4@0.42 A3+C4+E4@0.34 "
    "A3+C4+E4@0.36 A3+C4+E4@0.28 A3+C4+E4@0.3 A3+C4+E4@0.22 A3+C4+E4@0.22 A3+C4+E4@0.16 "
    "A3+C4+E4:1@0.3 | A2:1@0.35 -:3";
constexpr const char* PAD = "-:4 | A3+C4+E4:4@0.8 | A3+C4+E4:3@0.45 -:1";
constexpr const char* BASS = "C3:1@0.6 B2:1@0.55 Bb2:1@0.5 A2:1@0.6 | A2:4@0.5 | -:4";

}  // namespace

Buffer RenderLoseJingle() {
    Buffer mix = LoopBuffer(BPM, BEATS);
    PlayAll(mix,
            {
                {.instrument = Marimba, .score = SLIDE, .gain = 0.6},
                {.instrument = Vibes,
                 .score = "E5:1@0.4 D#5:1@0.35 D5:1@0.3 C#5:1@0.3 | -:4 | -:4",
                 .gain = 0.35,
                 .pan = 0.25,
                 .legato = 0.8},
                {.instrument = SoftPad, .score = PAD, .gain = 0.15, .legato = 0.95},
                {.instrument = Bass, .score = BASS, .gain = 0.22, .legato = 0.85},
            },
            BPM);
    ApplyReverb(mix, {.room = 0.84, .damping = 0.45, .wet = 0.3});
    MasterLoop(mix, -4.0);
    return mix;
}

}  // namespace Mosslight::Synth
