// Ping-pong delay line.
#include "kit/Echo.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "kit/Filter.h"

namespace Mosslight::Synth {

void ApplyEcho(Buffer& buffer, const EchoSettings& settings) {
    const int channels = buffer.Channels();
    const int rate = buffer.SampleRate();
    const auto length = static_cast<std::size_t>(std::llround(settings.delay * rate));
    if (length == 0) return;
    // Each channel's line feeds the other's, so repeats alternate sides in stereo.
    std::vector<std::vector<double>> lines(static_cast<std::size_t>(channels),
                                           std::vector<double>(length, 0.0));
    std::vector<OnePole> tones(static_cast<std::size_t>(channels), OnePole(settings.tone, rate));
    std::size_t index = 0;
    const std::size_t frames = buffer.Frames();
    const std::vector<double> dry = buffer.Samples();

    auto step = [&](std::size_t frame, bool keep) {
        double delayed[2] = {0.0, 0.0};
        for (int c = 0; c < channels; ++c) delayed[c] = lines[c][index];
        for (int c = 0; c < channels; ++c) {
            const int from = channels == 2 ? 1 - c : c;
            const double in = dry[frame * channels + c];
            lines[c][index] = tones[c].Low(in * settings.mix + delayed[from] * settings.feedback);
            if (keep) buffer.At(frame, c) = in + delayed[c];
        }
        if (++index == length) index = 0;
    };

    if (buffer.Circular()) {
        // Two silent passes let the repeats of the end settle over the start of the loop.
        for (int pass = 0; pass < 2; ++pass) {
            for (std::size_t f = 0; f < frames; ++f) step(f, false);
        }
    }
    for (std::size_t f = 0; f < frames; ++f) step(f, true);
}

}  // namespace Mosslight::Synth
