// Measurements behind the clip checks.
#include "ClipChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Mosslight::Testing {

namespace {

constexpr double FULL_SCALE = 32767.0;

int Peak(const WavFile& wav, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t f = from; f < to && f < wav.Frames(); ++f) {
        for (int c = 0; c < wav.channels; ++c)
            peak = std::max(peak, std::abs(static_cast<int>(wav.At(f, c))));
    }
    return peak;
}

std::string Text(const char* what, double value) {
    return std::string(what) + " " + std::to_string(value);
}

// The second difference s[i] - 2 s[i-1] + s[i-2] at frame i of channel c, reading the clip
// as a loop; it stays small where the wave is smooth and spikes at a jump.
double Bend(const WavFile& wav, std::size_t i, int c) {
    const std::size_t n = wav.Frames();
    auto at = [&](std::size_t f) { return static_cast<double>(wav.At((f + n) % n, c)); };
    return std::abs(at(i) - 2.0 * at(i + n - 1) + at(i + n - 2));
}

}  // namespace

std::vector<std::string> CommonProblems(const WavFile& wav) {
    std::vector<std::string> problems;
    if (wav.sampleRate != 22050 && wav.sampleRate != 44100)
        problems.push_back(Text("sample rate", wav.sampleRate));
    if (wav.channels != 1 && wav.channels != 2) problems.push_back(Text("channels", wav.channels));
    if (wav.Frames() == 0) {
        problems.push_back("no samples");
        return problems;
    }
    const int peak = Peak(wav, 0, wav.Frames());
    // At most -1 dBFS, so no converter or mixer stage clips; at least -20 dBFS, so it is heard.
    if (peak > FULL_SCALE * std::pow(10.0, -1.0 / 20.0))
        problems.push_back(Text("peak too high", peak));
    if (peak < FULL_SCALE * 0.1) problems.push_back(Text("peak too low", peak));
    for (int c = 0; c < wav.channels; ++c) {
        double sum = 0.0;
        for (std::size_t f = 0; f < wav.Frames(); ++f) sum += wav.At(f, c);
        const double mean = sum / static_cast<double>(wav.Frames());
        if (std::abs(mean) > FULL_SCALE * 0.001) problems.push_back(Text("DC offset", mean));
    }
    return problems;
}

std::vector<std::string> EffectProblems(const WavFile& wav) {
    std::vector<std::string> problems = CommonProblems(wav);
    if (!problems.empty()) return problems;
    if (wav.Seconds() < 0.05 || wav.Seconds() > 1.0)
        problems.push_back(Text("length in seconds", wav.Seconds()));
    const int peak = Peak(wav, 0, wav.Frames());
    for (int c = 0; c < wav.channels; ++c) {
        if (wav.At(0, c) != 0) problems.push_back(Text("first sample not silent", wav.At(0, c)));
    }
    // A click-free start rises over some samples rather than jumping.
    const auto start = static_cast<std::size_t>(0.0002 * wav.sampleRate);
    if (Peak(wav, 0, start) > peak * 0.2)
        problems.push_back(Text("attack jumps", Peak(wav, 0, start)));
    // The end has died away to -40 dB under the peak.
    const auto tail = static_cast<std::size_t>(0.002 * wav.sampleRate);
    const std::size_t frames = wav.Frames();
    if (Peak(wav, frames - std::min(tail, frames), frames) > peak * 0.01) {
        problems.push_back(
            Text("end not silent", Peak(wav, frames - std::min(tail, frames), frames)));
    }
    return problems;
}

std::vector<std::string> LoopProblems(const WavFile& wav) {
    std::vector<std::string> problems = CommonProblems(wav);
    if (!problems.empty()) return problems;
    if (wav.Seconds() < 4.0 || wav.Seconds() > 30.0)
        problems.push_back(Text("length in seconds", wav.Seconds()));
    const std::size_t frames = wav.Frames();
    const auto near = static_cast<std::size_t>(0.05 * wav.sampleRate);
    if (frames < 4 * near) return problems;
    for (int c = 0; c < wav.channels; ++c) {
        // The first play starts on a near-silent sample (-40 dBFS).
        if (std::abs(wav.At(0, c)) > FULL_SCALE * 0.01)
            problems.push_back(Text("loud first sample", wav.At(0, c)));
        // At the join (frames 0 and 1 follow the last frames) the wave bends no more than it
        // does anywhere in the 50 ms on either side.
        const double seam = std::max(Bend(wav, 0, c), Bend(wav, 1, c));
        double around = 0.0;
        for (std::size_t i = 2; i < near; ++i) around = std::max(around, Bend(wav, i, c));
        for (std::size_t i = frames - near; i < frames; ++i)
            around = std::max(around, Bend(wav, i, c));
        if (seam > around) problems.push_back(Text("jump at the loop join", seam));
    }
    return problems;
}

}  // namespace Mosslight::Testing
