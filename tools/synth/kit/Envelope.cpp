// Envelope shapes shared by instruments and effects.
#include "kit/Envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Mosslight::Synth {

// Loudness factors are worked out from time alone, with no stored state, and are zero at or before
// t = 0. Strike and Adsr::At both take their attack from this curve. A zero `rise` returns 1
// before the division.
double Rise(double t, double rise) {
    if (t <= 0.0) return 0.0;
    if (t >= rise) return 1.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / rise);
}

double Strike(double t, double rise, double decay) {
    if (t <= 0.0) return 0.0;
    return Rise(t, rise) * std::exp(-t / decay);
}

double Swell(double t, double length, double peak) {
    if (t <= 0.0 || t >= length) return 0.0;
    const double x = t / length;
    // Keeps both divisions below away from zero.
    const double p = std::clamp(peak, 0.01, 0.99);
    const double s = x < p ? x / p : (1.0 - x) / (1.0 - p);
    return std::sin(std::numbers::pi * 0.5 * s) * std::sin(std::numbers::pi * 0.5 * s);
}

double Adsr::At(double t, double gate) const {
    if (t <= 0.0) return 0.0;
    auto held = [this](double u) {
        if (u < attack) return Rise(u, attack);
        const double d = u - attack;
        return sustain + (1.0 - sustain) * std::exp(-d / std::max(decay, 1e-4));
    };
    if (t < gate) return held(t);
    // Release starts from the level actually reached: attack 0.1 and gate 0.05 give 0.5, so an
    // early release doesn't jump.
    const double level = held(gate);
    const double r = t - gate;
    // Also returns before dividing by a zero release.
    if (r >= release) return 0.0;
    // Cosine release reaches exactly zero at its end.
    return level * (0.5 + 0.5 * std::cos(std::numbers::pi * r / release));
}

}  // namespace Mosslight::Synth
