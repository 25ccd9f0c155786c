// Tone sources: a drift-free phasor for steady partials (cheap enough to ring thousands of
// mallet notes) and a phase accumulator for tones whose pitch glides.
#pragma once

#include <cmath>
#include <numbers>

namespace Mosslight::Synth {

constexpr double TAU = 2.0 * std::numbers::pi;

// A sine of fixed frequency, advanced by one complex rotation per sample.
class Phasor {
public:
    Phasor(double frequency, int sampleRate, double phase = 0.0)
        : _re(std::cos(TAU * phase)),
          _im(std::sin(TAU * phase)),
          _stepRe(std::cos(TAU * frequency / sampleRate)),
          _stepIm(std::sin(TAU * frequency / sampleRate)) {}

    // The current sine value; then moves one sample on.
    double Next() {
        const double value = _im;
        const double re = _re * _stepRe - _im * _stepIm;
        _im = _re * _stepIm + _im * _stepRe;
        _re = re;
        return value;
    }

private:
    double _re, _im, _stepRe, _stepIm;
};

// A phase in cycles that follows a changing frequency.
class Sweep {
public:
    explicit Sweep(int sampleRate, double phase = 0.0) : _sampleRate(sampleRate), _phase(phase) {}

    // The phase of this sample; then advances by one sample at the given frequency.
    double Next(double frequency) {
        const double phase = _phase;
        _phase += frequency / _sampleRate;
        _phase -= std::floor(_phase);
        return phase;
    }

private:
    int _sampleRate;
    double _phase;
};

inline double Sine(double phase) {
    return std::sin(TAU * phase);
}

// Triangle in [-1, 1], zero at phase 0 and rising.
inline double Triangle(double phase) {
    const double p = phase - std::floor(phase);
    if (p < 0.25) return 4.0 * p;
    if (p < 0.75) return 2.0 - 4.0 * p;
    return 4.0 * p - 4.0;
}

// A square built from its first odd harmonics: hollow like a toy, without the harsh edge.
inline double SoftSquare(double phase, int harmonics) {
    double sum = 0.0;
    for (int k = 0; k < harmonics; ++k) {
        const int n = 2 * k + 1;
        sum += Sine(phase * n) / n;
    }
    return sum * 4.0 / std::numbers::pi;
}

// Frequency of a MIDI note number (69 is A4 at 440 Hz); fractional numbers bend the pitch.
inline double MidiToHz(double midi) {
    return 440.0 * std::exp2((midi - 69.0) / 12.0);
}

inline double CentsToRatio(double cents) {
    return std::exp2(cents / 1200.0);
}

inline double DbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}

}  // namespace Mosslight::Synth
