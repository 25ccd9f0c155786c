// Filters that shape noise into hiss, whooshes and cracks, and soften bright tones.
#pragma once

namespace Mosslight::Synth {

// First-order low-pass; High() gives the matching high-pass from the same state.
class OnePole {
public:
    OnePole(double cutoff, int sampleRate) { SetCutoff(cutoff, sampleRate); }

    void SetCutoff(double cutoff, int sampleRate);
    double Low(double x) {
        _state += _coefficient * (x - _state);
        return _state;
    }
    double High(double x) { return x - Low(x); }

private:
    double _coefficient = 1.0;
    double _state = 0.0;
};

// Second-order section (the usual cookbook shapes); the band-pass may be retuned per
// sample for sweeps.
class Biquad {
public:
    static Biquad LowPass(double frequency, double q, int sampleRate);
    static Biquad HighPass(double frequency, double q, int sampleRate);
    static Biquad BandPass(double frequency, double q, int sampleRate);

    // Retunes a band-pass, keeping its state so a sweep stays smooth.
    void SetBandPass(double frequency, double q, int sampleRate);

    double Process(double x) {
        const double y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
        _x2 = _x1;
        _x1 = x;
        _y2 = _y1;
        _y1 = y;
        return y;
    }

private:
    void Set(double b0, double b1, double b2, double a0, double a1, double a2);

    double _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

}  // namespace Mosslight::Synth
