// Clean-up and level of finished clips.
#include "kit/Mastering.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "kit/Envelope.h"
#include "kit/Filter.h"
#include "kit/Oscillator.h"

namespace Mosslight::Synth {

namespace {

// Exactly zero at the first and the last frame.
double Hann(std::size_t frame, std::size_t frames) {
    // Fewer than two frames would make the divisor below zero or wrap it round. Five frames give
    // 0, 0.5, 1, 0.5, 0.
    if (frames < 2) return 0.0;
    const double x = static_cast<double>(frame) / static_cast<double>(frames - 1);
    return 0.5 - 0.5 * std::cos(TAU * x);
}

}  // namespace

// Looks across all channels together, so one gain found from it keeps the stereo balance. An empty
// buffer gives 0, and a NaN sample is passed over because std::max keeps its first argument when
// the comparison is false.
double Peak(const Buffer& buffer) {
    double peak = 0.0;
    for (double s : buffer.Samples()) peak = std::max(peak, std::abs(s));
    return peak;
}

void RemoveDc(Buffer& buffer) {
    const int channels = buffer.Channels();
    const std::size_t frames = buffer.Frames();
    for (int c = 0; c < channels; ++c) {
        // A loop's last frame runs into its first. Taking the same constant from every frame
        // leaves that step as it was, while a filter starting from zero would treat the two sides
        // differently.
        if (buffer.Circular()) {
            double sum = 0.0;
            for (std::size_t f = 0; f < frames; ++f) sum += buffer.At(f, c);
            const double mean = sum / static_cast<double>(frames);
            for (std::size_t f = 0; f < frames; ++f) buffer.At(f, c) -= mean;
        } else {
            // Made afresh for each channel, since the filter carries state from frame to frame and
            // channels must not leak into each other.
            OnePole highPass(15.0, buffer.SampleRate());
            for (std::size_t f = 0; f < frames; ++f) {
                buffer.At(f, c) = highPass.High(buffer.At(f, c));
            }
        }
    }
}

// The scaled window adds up to exactly what the channel adds up to, so the channel then sums to
// zero. With five frames the weights total 2; a channel summing to 0.4 gets scale 0.2 and loses 0,
// 0.1, 0.2, 0.1, 0.
void CentreEffect(Buffer& buffer) {
    const std::size_t frames = buffer.Frames();
    double weight = 0.0;
    for (std::size_t f = 0; f < frames; ++f) weight += Hann(f, frames);
    // Clips of two frames or fewer have only zero weights, and the division below needs a positive
    // total.
    if (weight <= 0.0) return;
    for (int c = 0; c < buffer.Channels(); ++c) {
        double sum = 0.0;
        for (std::size_t f = 0; f < frames; ++f) sum += buffer.At(f, c);
        const double scale = sum / weight;
        for (std::size_t f = 0; f < frames; ++f) buffer.At(f, c) -= scale * Hann(f, frames);
    }
}

void TrimTail(Buffer& buffer, double floorDb) {
    // The floor follows the clip's own peak, so trimming does not depend on loudness: at -66 dB a
    // peak of 0.8 gives a floor of about 0.0004.
    const double floor = Peak(buffer) * DbToGain(floorDb);
    std::size_t last = 0;
    for (std::size_t f = 0; f < buffer.Frames(); ++f) {
        for (int c = 0; c < buffer.Channels(); ++c) {
            // The scan covers the whole clip, so a quiet gap in the middle does not end it, and
            // one channel above the floor is enough to keep a frame.
            if (std::abs(buffer.At(f, c)) > floor) last = f;
        }
    }
    // A little room after the last audible sample for the fade-out.
    buffer.Truncate(last + 1 + static_cast<std::size_t>(0.01 * buffer.SampleRate()));
}

void FadeEdges(Buffer& buffer, double fadeIn, double fadeOut) {
    const std::size_t frames = buffer.Frames();
    // Fractions of a frame are dropped: 0.001 s at 44.1 kHz is 44 frames. A length of zero frames
    // skips its ramp altogether.
    const auto inFrames = static_cast<std::size_t>(fadeIn * buffer.SampleRate());
    const auto outFrames = static_cast<std::size_t>(fadeOut * buffer.SampleRate());
    for (std::size_t f = 0; f < frames; ++f) {
        double gain = 1.0;
        if (f < inFrames) gain *= Rise(static_cast<double>(f), static_cast<double>(inFrames));
        // Counts down to 0 on the last frame. Where a short clip makes the two fades overlap,
        // their gains multiply.
        const std::size_t fromEnd = frames - 1 - f;
        if (fromEnd < outFrames)
            gain *= Rise(static_cast<double>(fromEnd), static_cast<double>(outFrames));
        for (int c = 0; c < buffer.Channels(); ++c) buffer.At(f, c) *= gain;
    }
}

void PlaceLoopStart(Buffer& buffer, double window) {
    const std::size_t frames = buffer.Frames();
    const int channels = buffer.Channels();
    const auto span = std::min(frames - 1, static_cast<std::size_t>(window * buffer.SampleRate()));
    // Wraps past the end, because the score of the last frame looks at the next one, which in a
    // loop is frame 0.
    auto at = [&](std::size_t f, int c) { return buffer.At(f % frames, c); };
    // Quiet and flat: both the level and the step to the next sample count.
    auto score = [&](std::size_t f) {
        double s = 0.0;
        for (int c = 0; c < channels; ++c) {
            s += std::abs(at(f, c)) + 0.5 * std::abs(at(f + 1, c) - at(f, c));
        }
        return s;
    };
    std::size_t best = 0;
    // The downbeat itself is the first candidate, and only a strictly lower score replaces it, so
    // a tie stays with the frame nearest the downbeat.
    double bestScore = score(0);
    for (std::size_t back = 1; back <= span; ++back) {
        const std::size_t f = frames - back;
        const double s = score(f);
        if (s < bestScore) {
            bestScore = s;
            best = f;
        }
    }
    if (best == 0) return;
    std::vector<double>& samples = buffer.Samples();
    // Samples are interleaved, so the turn is by whole frames times channels; any other amount
    // would swap left and right. The old downbeat ends up at frame frames - best.
    std::rotate(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(best * channels),
                samples.end());
}

void Normalise(Buffer& buffer, double peakDb) {
    if (peakDb >= 0.0) throw std::invalid_argument("a clip's peak must stay below full scale");
    const double peak = Peak(buffer);
    if (peak <= 0.0) throw std::runtime_error("a clip rendered silence");
    // With a peak of 0.25 and a target of -6 dB the gain is about 0.501 / 0.25 = 2.0.
    const double gain = DbToGain(peakDb) / peak;
    for (double& s : buffer.Samples()) s *= gain;
}

// The order matters. An offset left in would hold the tail above the trim floor, the fade-out
// needs the final end, and centring corrects the sum that the fades have changed. Scaling comes
// last because each earlier step can move the peak. The fade-out is 0.15 s for a 0.5 s clip and
// stops growing at 0.3 s.
void MasterEffect(Buffer& buffer, double peakDb) {
    RemoveDc(buffer);
    TrimTail(buffer, -66.0);
    // The last stretch of a ringing effect is damped gently, like a hand on a bell, rather
    // than cut.
    FadeEdges(buffer, 0.001, std::clamp(0.3 * buffer.Seconds(), 0.008, 0.3));
    CentreEffect(buffer);
    Normalise(buffer, peakDb);
}

// Nothing is trimmed or faded here, since either would change the loop's length or dent its join.
// The offset goes first, because the search for a quiet start measures distance from zero.
void MasterLoop(Buffer& buffer, double peakDb) {
    RemoveDc(buffer);
    PlaceLoopStart(buffer, 0.015);
    Normalise(buffer, peakDb);
}

}  // namespace Mosslight::Synth
