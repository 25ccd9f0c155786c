// Loudness shapes: every tone starts from silence with a short smooth rise and ends at
// silence, so no clip ever clicks.
#pragma once

namespace Mosslight::Synth {

// Attack, decay, sustain, release; the gate is how long the note is held.
struct Adsr {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.2;

    double At(double t, double gate) const;
    // Time after which the note is silent.
    double Length(double gate) const { return gate + release; }
};

// A smooth rise from 0 to 1 over `rise` seconds (raised cosine), 1 afterwards.
double Rise(double t, double rise);

// Struck shape: smooth rise, then exponential fall with time constant `decay`.
double Strike(double t, double rise, double decay);

// A bell curve between 0 and `length`, peaking at `peak` (fraction 0…1) — swells and whooshes.
double Swell(double t, double length, double peak);

}  // namespace Mosslight::Synth
