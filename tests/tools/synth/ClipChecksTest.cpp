// The clip checks themselves: a clean clip passes, and each kind of fault is caught.
#include "ClipChecks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string_view>

namespace {

using Mosslight::Testing::EffectProblems;
using Mosslight::Testing::LoopProblems;
using Mosslight::Testing::WavFile;

// A 0.2 s mono effect: a 1 kHz tone at half scale under a smooth bell-shaped envelope.
WavFile CleanEffect() {
    WavFile wav{1, 44100, 16, {}};
    const int frames = 8820;
    for (int n = 0; n < frames; ++n) {
        // Dividing by frames - 1 makes the envelope zero at both n = 0 and n = 8819, so the clip
        // meets the silent-first-sample and died-away-end checks.
        const double envelope = std::pow(std::sin(3.141592653589793 * n / (frames - 1)), 2.0);
        wav.samples.push_back(static_cast<std::int16_t>(
            std::lround(16000.0 * envelope * std::sin(6.283185307179586 * 1000.0 * n / 44100))));
    }
    return wav;
}

// A 5 s stereo loop: whole cycles of a 441 Hz tone, so the end runs straight into the start.
WavFile CleanLoop() {
    WavFile wav{2, 22050, 16, {}};
    // One cycle of 441 Hz at 22050 frames a second is exactly 50 frames, so the 110250 frames hold
    // 2205 whole cycles.
    for (int n = 0; n < 5 * 22050; ++n) {
        const auto s = static_cast<std::int16_t>(
            std::lround(12000.0 * std::sin(6.283185307179586 * 441.0 * n / 22050)));
        // Samples are interleaved, so each frame is pushed once per channel and an index into
        // `samples` is twice the frame number.
        wav.samples.push_back(s);
        wav.samples.push_back(s);
    }
    return wav;
}

// `spoil` edits a fresh clean effect and `expected` is a part of the problem line it must cause.
// `name` becomes the test's name, so it must be unique and hold only letters and digits.
struct Fault {
    std::string_view name;
    std::function<void(WavFile&)> spoil;
    std::string_view expected;
};

class EffectFaultTest : public testing::TestWithParam<Fault> {};

TEST(ClipChecksTest, CleanClipsPass) {
    EXPECT_THAT(EffectProblems(CleanEffect()), testing::IsEmpty());
    EXPECT_THAT(LoopProblems(CleanLoop()), testing::IsEmpty());
}

TEST_P(EffectFaultTest, IsReported) {
    WavFile wav = CleanEffect();
    GetParam().spoil(wav);
    // Contains rather than an exact list, since one fault may break several rules: ClickAtStart
    // also trips the attack check.
    EXPECT_THAT(EffectProblems(wav),
                testing::Contains(testing::HasSubstr(std::string(GetParam().expected))));
}

// EffectProblems returns early on a common problem, so CutOff and TooLong must still pass the
// common checks to reach their own. CutOff ends at the envelope's peak, and TooLong pads with
// silence to 2 s, over the 1 s limit.
INSTANTIATE_TEST_SUITE_P(
    Faults, EffectFaultTest,
    testing::Values(Fault{"Clipped", [](WavFile& w) { w.samples[2000] = 32767; }, "peak too high"},
                    Fault{"Faint",
                          [](WavFile& w) {
                              // The peak falls from about 16000 to 800, under the floor of about
                              // 3277.
                              for (auto& s : w.samples) s = static_cast<std::int16_t>(s / 20);
                          },
                          "peak too low"},
                    Fault{"Offset",
                          [](WavFile& w) {
                              for (auto& s : w.samples) s = static_cast<std::int16_t>(s / 2 + 100);
                          },
                          "DC offset"},
                    Fault{"ClickAtStart",
                          [](WavFile& w) {
                              w.samples[0] = 9000;
                              w.samples[1] = -9000;
                          },
                          "first sample"},
                    Fault{"CutOff", [](WavFile& w) { w.samples.resize(w.samples.size() / 2); },
                          "end not silent"},
                    Fault{"TooLong", [](WavFile& w) { w.samples.resize(44100 * 2, 0); }, "length"},
                    Fault{"OddRate", [](WavFile& w) { w.sampleRate = 48000; }, "sample rate"}),
    [](const auto& fault) { return std::string(fault.param.name); });

TEST(ClipChecksTest, LoopWithAJumpAtTheJoinIsReported) {
    WavFile wav = CleanLoop();
    // Drops 13 whole frames, keeping the channels paired. The last frame is then number 36 of its
    // 50-frame cycle, near -11800, right before the 0 that starts the loop.
    wav.samples.resize(wav.samples.size() - 2 * 13);  // no longer whole cycles
    EXPECT_THAT(LoopProblems(wav), testing::Contains(testing::HasSubstr("jump at the loop join")));
}

TEST(ClipChecksTest, LoopStartingLoudIsReported) {
    WavFile wav = CleanLoop();
    // Shifts the wave 12 frames earlier, about a quarter cycle, so the clip opens near its crest
    // of 12000 against a limit of about 328.
    for (std::size_t i = 0; i + 2 * 12 < wav.samples.size(); ++i)
        wav.samples[i] = wav.samples[i + 2 * 12];
    EXPECT_THAT(LoopProblems(wav), testing::Contains(testing::HasSubstr("loud first sample")));
}

}  // namespace
