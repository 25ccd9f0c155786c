// Rendering of modal voices with decaying resonators.
#include "music/Modal.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kit/Envelope.h"
#include "kit/Oscillator.h"

namespace Mosslight::Synth {

namespace {
constexpr double MIDDLE_C = 261.63;
constexpr std::size_t MAX_PARTIALS = 16;

// The partials of one copy, each a decaying resonator y[n] = a1 y[n-1] - a2 y[n-2] that rings
// a sine falling by a fixed factor per sample: two multiplies per partial and sample, laid
// out flat so the compiler can work on several at once.
struct Resonators {
    std::size_t count = 0;
    std::array<double, MAX_PARTIALS> a1{}, a2{}, y1{}, y2{};

    // A sine of amplitude `level` and phase `phase` (radians) at sample 0.
    void Add(double frequency, double level, double fall, double phase, int rate) {
        if (count == MAX_PARTIALS) return;
        const double w = TAU * frequency / rate;
        a1[count] = 2.0 * fall * std::cos(w);
        a2[count] = fall * fall;
        y1[count] = level * std::sin(phase - w) / fall;  // the sample before the first
        y2[count] = level * std::sin(phase - 2.0 * w) / (fall * fall);
        ++count;
    }

    // Advances one sample; returns the sum of the partials.
    double Next() {
        double sum = 0.0;
        for (std::size_t k = 0; k < count; ++k) {
            const double y = a1[k] * y1[k] - a2[k] * y2[k];
            y2[k] = y1[k];
            y1[k] = y;
            sum += y;
        }
        return sum;
    }
};
}  // namespace

void PlayModal(Buffer& buffer, const Voice& voice, const ModalTone& tone) {
    const int rate = buffer.SampleRate();
    const double stretch = std::pow(MIDDLE_C / voice.frequency, tone.pitchStretch);
    double longest = 0.0;
    for (const Partial& p : tone.partials) longest = std::max(longest, p.decay * stretch);
    double length = std::min(tone.maxLength, longest * 6.9);  // to -60 dB
    if (tone.damp > 0.0) length = std::min(length, voice.gate + tone.damp * 6.9);
    const auto frames = static_cast<long long>(length * rate);
    if (frames <= 0) return;
    const long long first = buffer.FrameAt(voice.start);
    const double offset = static_cast<double>(first) / rate - voice.start;  // sub-sample start
    const double tail = std::min(0.01, length * 0.2);
    // Harder strikes bring out the upper partials.
    const double brightness = 0.55 + 0.45 * std::min(1.0, voice.velocity);

    // Two copies a few cents apart, one to each side of the voice's place.
    const std::array<Pan, 2> pans = {Pan(voice.pan - tone.spread), Pan(voice.pan + tone.spread)};
    std::array<Resonators, 2> copies;
    for (std::size_t copy = 0; copy < 2; ++copy) {
        const double side = copy == 0 ? -0.5 : 0.5;
        const double f0 = voice.frequency * CentsToRatio(side * tone.detuneCents);
        for (std::size_t k = 0; k < tone.partials.size(); ++k) {
            const Partial& p = tone.partials[k];
            const double f = f0 * p.ratio;
            if (f > 0.42 * rate) continue;  // above what the clip's rate can carry
            const double level = p.level * (k == 0 ? 1.0 : brightness) * 0.5;
            const double fall = std::exp(-1.0 / (p.decay * stretch * rate));
            copies[copy].Add(f, level * std::pow(fall, offset * rate), fall, TAU * f * offset,
                             rate);
        }
    }

    // The tremolo starts at its loudest (a cosine); damping falls by a fixed factor per
    // sample once the gate has closed.
    Phasor tremolo(tone.tremoloHz, rate, 0.25);
    const double dampFall = tone.damp > 0.0 ? std::exp(-1.0 / (tone.damp * rate)) : 1.0;
    double damped = 1.0;
    const bool stereo = buffer.Channels() == 2;
    for (long long n = 0; n < frames; ++n) {
        const double t = static_cast<double>(n) / rate + offset;
        double gain = voice.velocity * damped;
        if (t < tone.rise) gain *= Rise(t, tone.rise);
        if (length - t < tail) gain *= Rise(length - t, tail);
        if (t > voice.gate) damped *= dampFall;
        if (tone.tremoloDepth > 0.0) gain *= 1.0 - tone.tremoloDepth * (0.5 - 0.5 * tremolo.Next());
        const double a = copies[0].Next();
        const double b = copies[1].Next();
        if (stereo) {
            buffer.Add(first + n, 0, (a * pans[0].left + b * pans[1].left) * gain);
            buffer.Add(first + n, 1, (a * pans[0].right + b * pans[1].right) * gain);
        } else {
            buffer.Add(first + n, 0, (a + b) * gain);
        }
    }
}

}  // namespace Mosslight::Synth
