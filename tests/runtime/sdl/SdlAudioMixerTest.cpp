// The game's mixer driven directly on a buffer, as SDL's audio thread drives it: effects add
// with their volumes and saturate, channels are a fixed set, music loops without a seam,
// and clips in another rate or channel count come out in the device's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "runtime/sdl/SdlAudioMixer.h"
#include "support/TempResources.h"
#include "support/WavFile.h"

using namespace Velmora::Runtime::Sdl;
using Mosslight::Testing::TempResourcesTest;
using Mosslight::Testing::WavBytes;

namespace {

constexpr SdlMixFormat MONO{44100, 1};
constexpr SdlMixFormat STEREO{44100, 2};

SdlSound Constant(Sint16 value, std::size_t count) {
    return SdlSound{std::vector<Sint16>(count, value)};
}

std::vector<Sint16> Mixed(SdlAudioMixer& mixer, int count) {
    std::vector<Sint16> out(static_cast<std::size_t>(count), Sint16{1});
    mixer.Mix(out.data(), count);
    return out;
}

bool AllEqual(const std::vector<Sint16>& samples, std::size_t from, std::size_t to, Sint16 value) {
    return std::all_of(samples.begin() + static_cast<std::ptrdiff_t>(from),
                       samples.begin() + static_cast<std::ptrdiff_t>(to),
                       [value](Sint16 s) { return s == value; });
}

TEST(SdlAudioMixerTest, EffectsAddWithTheirVolumesAndSaturate) {
    struct Case {
        const char* name;
        Sint16 a;
        float volumeA;
        Sint16 b;
        float volumeB;
        Sint16 both;   // while both sound
        Sint16 alone;  // once the shorter `b` has ended
    };
    const Case cases[] = {
        {"volumes weigh", 1000, 1.0f, 2000, 0.5f, 2000, 1000},
        {"opposites cancel", 4000, 0.25f, -4000, 0.25f, 0, 1000},
        {"clips at the top", 30000, 1.0f, 30000, 1.0f, 32767, 30000},
        {"clips at the bottom", -30000, 1.0f, -30000, 1.0f, -32768, -30000},
        {"silent at volume 0", 12345, 0.0f, 100, 1.0f, 100, 0},
        {"no louder than 1", 1000, 3.0f, -1000, 1.0f, 0, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SdlAudioMixer mixer(MONO);
        const SdlSound a = Constant(c.a, 8);
        const SdlSound b = Constant(c.b, 4);
        ASSERT_TRUE(mixer.PlayEffect(a, c.volumeA));
        ASSERT_TRUE(mixer.PlayEffect(b, c.volumeB));
        const std::vector<Sint16> out = Mixed(mixer, 12);
        EXPECT_TRUE(AllEqual(out, 0, 4, c.both)) << out[0];
        EXPECT_TRUE(AllEqual(out, 4, 8, c.alone)) << out[4];
        EXPECT_TRUE(AllEqual(out, 8, 12, 0)) << out[8];
    }
}

TEST(SdlAudioMixerTest, EffectsShareAFixedSetOfChannelsAndStopTogether) {
    SdlAudioMixer mixer(MONO);
    const SdlSound longOne = Constant(10, 100);
    for (int i = 0; i < SdlAudioMixer::CHANNELS; ++i) ASSERT_TRUE(mixer.PlayEffect(longOne, 1.0f));
    // Every channel busy: the newest gives way.
    EXPECT_FALSE(mixer.PlayEffect(longOne, 1.0f));
    EXPECT_EQ(Mixed(mixer, 1)[0], 10 * SdlAudioMixer::CHANNELS);

    mixer.StopEffects();
    EXPECT_TRUE(AllEqual(Mixed(mixer, 50), 0, 50, 0));

    // An effect that has ended frees its channel.
    const SdlSound shortOne = Constant(10, 3);
    for (int i = 0; i < SdlAudioMixer::CHANNELS; ++i) mixer.PlayEffect(shortOne, 1.0f);
    Mixed(mixer, 3);
    EXPECT_TRUE(mixer.PlayEffect(longOne, 1.0f));
}

class SdlMusicTest : public TempResourcesTest {
protected:
    // A mono ramp of `frames` samples, each told apart from its neighbours.
    static std::vector<std::int16_t> Ramp(int frames) {
        std::vector<std::int16_t> samples(static_cast<std::size_t>(frames));
        for (int i = 0; i < frames; ++i)
            samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i * 10 - 5000);
        return samples;
    }

    std::unique_ptr<SdlMusicTrack> Track(const std::string& file, const std::string& bytes,
                                         SdlMixFormat format) {
        std::string error;
        auto track = SdlMusicTrack::Load(Write(file, bytes), format, error);
        EXPECT_NE(track, nullptr) << error;
        return track;
    }
};

// Mixed in buffers of every size from one sample to several loops, the track comes out
// whole and joined at the loop point.
TEST_F(SdlMusicTest, LoopingMusicRunsOnAcrossTheBufferEnd) {
    const std::vector<std::int16_t> ramp = Ramp(1000);
    for (const int buffer : {1, 333, 1000, 2048, 2500}) {
        SCOPED_TRACE(buffer);
        SdlAudioMixer mixer(MONO);
        mixer.PlayMusic(Track("sound/bgm/ramp.wav", WavBytes(44100, 1, ramp), MONO), true);
        std::vector<Sint16> out;
        while (out.size() < 3500) {
            const std::vector<Sint16> part = Mixed(mixer, buffer);
            out.insert(out.end(), part.begin(), part.end());
        }
        int wrong = 0;
        for (std::size_t i = 0; i < out.size(); ++i) wrong += out[i] != ramp[i % ramp.size()];
        EXPECT_EQ(wrong, 0);
        EXPECT_TRUE(mixer.IsMusicPlaying());
    }
}

TEST_F(SdlMusicTest, MusicEndsStopsAndStartsAgainAtItsVolume) {
    const std::vector<std::int16_t> ramp = Ramp(1000);
    SdlAudioMixer mixer(MONO);
    mixer.PlayMusic(Track("sound/bgm/ramp.wav", WavBytes(44100, 1, ramp), MONO), false);
    std::vector<Sint16> out = Mixed(mixer, 1500);
    EXPECT_TRUE(std::equal(ramp.begin(), ramp.end(), out.begin()));
    EXPECT_TRUE(AllEqual(out, 1000, 1500, 0));
    EXPECT_FALSE(mixer.IsMusicPlaying());

    // Played again (the track it holds), at half volume, then stopped.
    mixer.SetMusicVolume(0.5f);
    EXPECT_EQ(mixer.PlayMusic(nullptr, true), nullptr);
    EXPECT_TRUE(mixer.IsMusicPlaying());
    out = Mixed(mixer, 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(out[static_cast<std::size_t>(i)], ramp[static_cast<std::size_t>(i)] / 2);
    mixer.StopMusic();
    EXPECT_FALSE(mixer.IsMusicPlaying());
    EXPECT_TRUE(AllEqual(Mixed(mixer, 100), 0, 100, 0));

    // Another track takes over from its start and hands the old one back.
    std::vector<std::int16_t> other(500, 777);
    EXPECT_NE(mixer.PlayMusic(Track("sound/bgm/other.wav", WavBytes(44100, 1, other), MONO), true),
              nullptr);
    mixer.SetMusicVolume(1.0f);
    EXPECT_TRUE(AllEqual(Mixed(mixer, 600), 0, 600, 777));
}

// A 441 Hz tone at 22050 Hz mono: at 44100 Hz stereo it keeps its length, pitch and level,
// the same on both sides, as an effect and as music.
TEST_F(SdlMusicTest, ClipsInAnotherFormatComeOutInTheDevices) {
    const int frames = 2205;  // a tenth of a second
    std::vector<std::int16_t> tone(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
        tone[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(
            std::lround(16000.0 * std::sin(2.0 * M_PI * 441.0 * i / 22050.0)));
    const std::string bytes = WavBytes(22050, 1, tone);

    std::string error;
    const auto sound = LoadSound(Write("sound/sfx/tone.wav", bytes), STEREO, error);
    ASSERT_NE(sound, nullptr) << error;
    SdlAudioMixer mixer(STEREO);
    mixer.PlayMusic(Track("sound/bgm/tone.wav", bytes, STEREO), false);
    const std::vector<Sint16> music = Mixed(mixer, 2 * 2 * frames + 400);

    for (const std::vector<Sint16>* samples : {&sound->samples, &music}) {
        int length = 0;
        int peak = 0;
        int crossings = 0;
        int sidesApart = 0;
        for (std::size_t f = 0; 2 * f + 1 < samples->size(); ++f) {
            const int left = (*samples)[2 * f];
            const int right = (*samples)[2 * f + 1];
            sidesApart += left != right;
            peak = std::max(peak, std::abs(left));
            if (left != 0) length = static_cast<int>(f) + 1;
            if (f > 0 && ((*samples)[2 * f - 2] < 0) != (left < 0)) ++crossings;
        }
        EXPECT_EQ(sidesApart, 0);
        EXPECT_NEAR(length, 2 * frames, 2 * frames / 50);
        EXPECT_NEAR(peak, 16000, 800);
        EXPECT_NEAR(crossings, 88, 2);  // 44 cycles and a tenth
    }
}

}  // namespace
