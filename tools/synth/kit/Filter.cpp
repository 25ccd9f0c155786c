// Filter coefficients.
#include "kit/Filter.h"

#include <algorithm>
#include <cmath>

#include "kit/Oscillator.h"

namespace Mosslight::Synth {

namespace {
// Filter coefficients are derived from a frequency, a width and the sample rate. Every frequency
// is first clamped here to between 1 Hz and 0.45 of the rate, 19845 Hz at 44100, which stays below
// half the rate. The biquad shapes then pass through Set; BandPass shares its formula with
// SetBandPass, which can also retune an existing filter.
double Nyquisted(double frequency, int sampleRate) {
    return std::clamp(frequency, 1.0, 0.45 * sampleRate);
}
}  // namespace

void OnePole::SetCutoff(double cutoff, int sampleRate) {
    // The result lies between 0 and 1 and grows with the cutoff.
    _coefficient = 1.0 - std::exp(-TAU * Nyquisted(cutoff, sampleRate) / sampleRate);
}

void Biquad::Set(double b0, double b1, double b2, double a0, double a1, double a2) {
    // Dividing by `a0` makes the leading feedback coefficient 1, so it needn't be stored.
    _b0 = b0 / a0;
    _b1 = b1 / a0;
    _b2 = b2 / a0;
    _a1 = a1 / a0;
    _a2 = a2 / a0;
}

Biquad Biquad::LowPass(double frequency, double q, int sampleRate) {
    Biquad f;
    const double w = TAU * Nyquisted(frequency, sampleRate) / sampleRate;
    // `q` must not be zero; a larger one gives a sharper resonance.
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    f.Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    return f;
}

Biquad Biquad::HighPass(double frequency, double q, int sampleRate) {
    Biquad f;
    const double w = TAU * Nyquisted(frequency, sampleRate) / sampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    // These three sum to zero, so a constant offset is removed.
    f.Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    return f;
}

Biquad Biquad::BandPass(double frequency, double q, int sampleRate) {
    Biquad f;
    f.SetBandPass(frequency, q, sampleRate);
    return f;
}

void Biquad::SetBandPass(double frequency, double q, int sampleRate) {
    // Constant 0 dB peak gain, so a sweep does not change loudness with width.
    const double w = TAU * Nyquisted(frequency, sampleRate) / sampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    Set(alpha, 0.0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

}  // namespace Mosslight::Synth
