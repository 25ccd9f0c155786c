// Turning score notes into timed voices.
#include "music/Sequencer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "kit/Noise.h"
#include "kit/Oscillator.h"
#include "music/Score.h"

namespace Mosslight::Synth {

// Plays one track by parsing its score once, then calling the instrument for each note of each
// repeat. Parsing comes before the first instrument call, so a bad score throws before this track
// has added any sound.
void Play(Buffer& buffer, const Track& track, double bpm) {
    if (!track.instrument) throw std::invalid_argument("track without an instrument");
    if (bpm <= 0.0) throw std::invalid_argument("tempo must be positive");
    const Score score = ParseScore(track.score);
    const double beat = 60.0 / bpm;
    // One generator runs through all repeats, so they differ in timing and loudness, while the
    // same seed gives the same track again.
    Noise noise(track.seed);
    for (int r = 0; r < track.repeat; ++r) {
        for (const Note& note : score.notes) {
            double at = track.startBeat + r * score.length + note.beat;
            const double within = at - std::floor(at);
            // The test uses the absolute beat, startBeat included. At 120 bpm, beat 2.5 with a
            // swing of 0.07 moves to 2.57, or 1.285 seconds.
            if (std::abs(within - 0.5) < 1e-6) at += track.swing;
            const double jitter = track.humanise * noise.Next();
            const double loudness = 1.0 + 0.08 * noise.Next() * (track.humanise > 0.0 ? 1.0 : 0.0);
            // A one-shot cannot start before its first sample; a loop wraps the early note.
            const double start =
                buffer.Circular() ? at * beat + jitter : std::max(0.0, at * beat + jitter);
            const Voice voice{
                start,
                note.beats * beat * track.legato,
                MidiToHz(note.midi + track.transpose),
                note.velocity * track.gain * loudness,
                track.pan,
            };
            track.instrument(buffer, voice);
        }
    }
}

}  // namespace Mosslight::Synth
