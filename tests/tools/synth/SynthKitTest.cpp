// The synthesiser's toolkit: loop buffers that wrap, exact WAV encoding, safe file output
// and the mastering steps that keep clips clean.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "WavFile.h"
#include "kit/Buffer.h"
#include "kit/Mastering.h"
#include "kit/WavWriter.h"
#include "support/TempDataDir.h"

namespace {

namespace fs = std::filesystem;
using Mosslight::Synth::Buffer;
using Mosslight::Synth::EncodeWav;
using Mosslight::Synth::MasterEffect;
using Mosslight::Synth::Normalise;
using Mosslight::Synth::Peak;
using Mosslight::Synth::PlaceLoopStart;
using Mosslight::Synth::WriteFileAtomically;
using Mosslight::Testing::ParseWav;
using Mosslight::Testing::ReadWav;
using Mosslight::Testing::TempDataDir;
using Mosslight::Testing::WavFile;

// Feeds the buffer, the WAV writer and the mastering steps small hand-made signals whose results
// can be worked out on paper. Samples are doubles until EncodeWav turns them into bytes, which
// ParseWav reads back. The mastering steps change the buffer in place, so values needed for
// comparison are taken beforehand.
TEST(BufferTest, LoopWrapsWhatRingsPastItsEndAndOneShotDropsIt) {
    Buffer loop(100, 1, 0.1, true);  // 10 frames
    Buffer once(100, 1, 0.1, false);
    for (Buffer* b : {&loop, &once}) {
        b->Add(12, 0, 0.5);
        b->Add(-1, 0, 0.25);
        b->Add(3, 0, 0.125);
    }
    // In ten frames, 12 wraps to 12 - 10 = 2 and -1 wraps to 9. The one-shot buffer ignores both
    // writes and keeps only frame 3.
    EXPECT_DOUBLE_EQ(loop.At(2, 0), 0.5);
    EXPECT_DOUBLE_EQ(loop.At(9, 0), 0.25);
    EXPECT_DOUBLE_EQ(loop.At(3, 0), 0.125);
    EXPECT_DOUBLE_EQ(once.At(2, 0), 0.0);
    EXPECT_DOUBLE_EQ(once.At(9, 0), 0.0);
    EXPECT_DOUBLE_EQ(once.At(3, 0), 0.125);
}

TEST(BufferTest, CentredPanKeepsLevelInBothSpeakers) {
    Buffer stereo(100, 2, 0.1, false);
    stereo.AddPanned(0, 0.5, Mosslight::Synth::Pan(0.0));
    stereo.AddPanned(1, 0.5, Mosslight::Synth::Pan(-1.0));
    // The centre passes the full 0.5 to each side. A constant-power pan without make-up gain would
    // give about 0.354.
    EXPECT_NEAR(stereo.At(0, 0), 0.5, 1e-12);
    EXPECT_NEAR(stereo.At(0, 1), 0.5, 1e-12);
    EXPECT_NEAR(stereo.At(1, 1), 0.0, 1e-12);
}

TEST(BufferTest, RefusesImpossibleFormats) {
    // In turn: no sample rate, more than two channels, no length.
    EXPECT_THROW(Buffer(0, 1, 1.0, false), std::invalid_argument);
    EXPECT_THROW(Buffer(44100, 3, 1.0, false), std::invalid_argument);
    EXPECT_THROW(Buffer(44100, 1, 0.0, false), std::invalid_argument);
}

TEST(WavWriterTest, EncodesSamplesExactlyAndReadsBack) {
    // Four frames of two channels hold exactly the eight interleaved samples written below.
    Buffer clip(22050, 2, 4.0 / 22050, false);
    const double values[] = {0.0, 1.0, -1.0, 0.5, -0.25, 1.0 / 32767, 0.999, -0.001};
    for (std::size_t i = 0; i < 8; ++i) clip.Samples()[i] = values[i];
    WavFile wav;
    std::string error;
    ASSERT_TRUE(ParseWav(EncodeWav(clip), wav, error)) << error;
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.sampleRate, 22050);
    EXPECT_EQ(wav.Frames(), 4u);
    // Full scale is 32767 on both sides, so -1.0 gives -32767 and not -32768. Values are rounded,
    // not cut off: 0.5 is 16383.5 and becomes 16384, and -0.001 is -32.767 and becomes -33.
    EXPECT_THAT(wav.samples, testing::ElementsAre(0, 32767, -32767, 16384, -8192, 1, 32734, -33));
}

TEST(WavWriterTest, RefusesSamplesBeyondFullScale) {
    Buffer clip(44100, 1, 0.001, false);
    clip.Samples()[3] = 1.5;
    EXPECT_THROW(EncodeWav(clip), std::range_error);
    // NaN makes every ordered comparison false, so a test for "greater than 1" alone would let it
    // through.
    clip.Samples()[3] = std::nan("");
    EXPECT_THROW(EncodeWav(clip), std::range_error);
}

TEST(WavWriterTest, WritesWholeFileOrNothing) {
    TempDataDir temp;
    const std::vector<std::uint8_t> bytes = {1, 2, 3, 4};
    // The parent folders do not exist yet, so the writer has to create them. An empty string means
    // success.
    EXPECT_EQ(WriteFileAtomically(temp.File("deep/er/clip.wav"), bytes), "");
    EXPECT_EQ(Mosslight::Testing::ReadBytes(temp.File("deep/er/clip.wav")), bytes);
    // Nothing but the clip: the temporary became it.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.File("deep/er")), fs::directory_iterator()),
              1);

    // The unnamed stream closes at the end of this statement, so a plain file already sits where
    // the next write needs a folder.
    std::ofstream(temp.File("file")) << "x";
    const std::string failure = WriteFileAtomically(temp.File("file/clip.wav"), bytes);
    EXPECT_THAT(failure, testing::HasSubstr("cannot create"));
    // Just "deep" and "file": a temporary left beside them would raise the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 2);
}

TEST(MasteringTest, LoopStartMovesToAQuietSampleAndKeepsTheLoop) {
    Buffer loop(1000, 1, 1.0, true);
    for (std::size_t f = 0; f < loop.Frames(); ++f)
        loop.At(f, 0) = 0.5 + 0.4 * std::cos(6.283185307 * f / 1000.0);
    loop.At(995, 0) = 0.01;  // the quietest sample, 5 ms before the downbeat
    const double before = loop.At(994, 0);
    // At 1000 Hz the 0.015 second window spans 15 frames, and frame 995 lies 5 before the start,
    // counted round the loop. The rest of the curve never falls below 0.1.
    PlaceLoopStart(loop, 0.015);
    EXPECT_DOUBLE_EQ(loop.At(0, 0), 0.01);
    // Frame 995 became frame 0, so its neighbour 994 is now the last frame.
    EXPECT_DOUBLE_EQ(loop.At(999, 0), before);  // same cycle, only turned
}

TEST(MasteringTest, EffectEndsInSilenceAtTheRequestedPeak) {
    Buffer clip(44100, 1, 0.2, false);
    for (std::size_t f = 0; f < clip.Frames(); ++f)
        clip.At(f, 0) = 0.3 + std::sin(0.1 * static_cast<double>(f));
    // The input carries an offset of 0.3 and starts away from zero, so mastering has both to
    // remove. A peak of -6 dB is about 0.501 of full scale.
    MasterEffect(clip, -6.0);
    EXPECT_NEAR(Peak(clip), std::pow(10.0, -6.0 / 20.0), 1e-9);
    EXPECT_DOUBLE_EQ(clip.At(0, 0), 0.0);
    EXPECT_DOUBLE_EQ(clip.At(clip.Frames() - 1, 0), 0.0);
    double sum = 0.0;
    for (double s : clip.Samples()) sum += s;
    // Silent ends and a zero mean pull against each other: taking out the mean after a fade lifts
    // the ends, and fading afterwards can bring an offset back. The result has to meet both.
    EXPECT_NEAR(sum / static_cast<double>(clip.Frames()), 0.0, 1e-6);
}

TEST(MasteringTest, RefusesFullScaleAndSilence) {
    Buffer clip(44100, 1, 0.01, false);
    // A silent clip has peak 0, and no gain can raise that to a target.
    EXPECT_THROW(Normalise(clip, -3.0), std::runtime_error);
    // With one sample set, silence can no longer be the reason for the next refusal.
    clip.At(5, 0) = 0.5;
    EXPECT_THROW(Normalise(clip, 0.0), std::invalid_argument);
}

}  // namespace
