// Comb and all-pass network of the room reverb.
#include "kit/Reverb.h"

#include <array>
#include <cstddef>
#include <vector>

namespace Mosslight::Synth {

namespace {

// Delay lengths in samples at 44.1 kHz, mutually prime so the echoes do not pile up.
constexpr std::array<int, 8> COMBS = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> ALLPASSES = {556, 441, 341, 225};
// Added to each delay length once per channel index, so the first comb is 1116 samples on the left
// and 1139 on the right at 44.1 kHz.
constexpr int STEREO_SPREAD = 23;
// Makes up for the gain of the combs. For a steady input each one builds up to 1 / (1 - room),
// which is 5 at 0.8, so eight give 40, and 40 * 0.015 is 0.6.
constexpr double INPUT_GAIN = 0.015;

class Comb {
public:
    Comb(int length, double feedback, double damping)
        : _line(static_cast<std::size_t>(length), 0.0), _feedback(feedback), _damping(damping) {}

    // The slot is read before it is overwritten, so a sample returns exactly one line length
    // later. The store smooths what is fed back, so highs lose more on every round; feedback must
    // stay below 1 for the tail to die away.
    double Process(double x) {
        const double out = _line[_index];
        _store = out * (1.0 - _damping) + _store * _damping;
        _line[_index] = x + _store * _feedback;
        if (++_index == _line.size()) _index = 0;
        return out;
    }

private:
    std::vector<double> _line;
    std::size_t _index = 0;
    double _store = 0.0;
    double _feedback;
    double _damping;
};

class AllPass {
public:
    explicit AllPass(int length) : _line(static_cast<std::size_t>(length), 0.0) {}

    // A single 1 comes out as -1 at once, then as 1, 0.5, 0.25 and so on, one line length apart,
    // which thickens the echoes of the combs.
    double Process(double x) {
        const double delayed = _line[_index];
        _line[_index] = x + delayed * 0.5;
        if (++_index == _line.size()) _index = 0;
        return delayed - x;
    }

private:
    std::vector<double> _line;
    std::size_t _index = 0;
};

struct Channel {
    std::vector<Comb> combs;
    std::vector<AllPass> allPasses;

    // Scaling keeps the delay times the same at other sample rates: at 22.05 kHz the 1116 samples
    // become 558.
    Channel(int spread, double scale, const ReverbSettings& s) {
        for (int length : COMBS) {
            combs.emplace_back(static_cast<int>((length + spread) * scale), s.room, s.damping);
        }
        for (int length : ALLPASSES)
            allPasses.emplace_back(static_cast<int>((length + spread) * scale));
    }

    // The combs all hear the same input side by side, while the all-passes run one after another
    // on their sum.
    double Process(double x) {
        double sum = 0.0;
        for (Comb& comb : combs) sum += comb.Process(x);
        for (AllPass& pass : allPasses) sum = pass.Process(sum);
        return sum;
    }
};

}  // namespace

void ApplyReverb(Buffer& buffer, const ReverbSettings& settings) {
    const double scale = buffer.SampleRate() / 44100.0;
    const int channels = buffer.Channels();
    std::vector<Channel> rooms;
    for (int c = 0; c < channels; ++c) rooms.emplace_back(c * STEREO_SPREAD, scale, settings);

    const std::size_t frames = buffer.Frames();
    std::vector<double> dry = buffer.Samples();
    auto input = [&](std::size_t frame) {
        double mono = 0.0;
        for (int c = 0; c < channels; ++c) mono += dry[frame * channels + c];
        return mono / channels * INPUT_GAIN;
    };

    // A loop is fed once to fill the room, then again for the sound we keep.
    if (buffer.Circular()) {
        // The output is dropped here; only the delay lines matter, which then hold the end of the
        // loop when frame 0 is rendered.
        for (std::size_t f = 0; f < frames; ++f) {
            const double x = input(f);
            for (Channel& room : rooms) room.Process(x);
        }
    }
    // No frames are added, so a one-shot needs enough silence at its end to hold the tail.
    for (std::size_t f = 0; f < frames; ++f) {
        const double x = input(f);
        for (int c = 0; c < channels; ++c) {
            const double wet = rooms[static_cast<std::size_t>(c)].Process(x);
            // At the default wet of 0.25 this is 0.75 of the dry sound plus 0.75 of the reverb.
            buffer.At(f, c) =
                dry[f * channels + c] * (1.0 - settings.wet) + wet * settings.wet * 3.0;
        }
    }
}

}  // namespace Mosslight::Synth
