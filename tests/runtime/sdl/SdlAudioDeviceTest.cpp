// The mixer device on the dummy audio driver: music and effects play, broken clips are
// reported once and never crash.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "runtime/sdl/SdlAudioDevice.h"
#include "support/TempResources.h"

using namespace Velmora::Runtime;
using Mosslight::Testing::TempResourcesTest;

namespace {

// A short mono 16-bit tone as a WAV file.
std::string ToneWav(int milliseconds) {
    const int rate = 22050;
    const int samples = rate * milliseconds / 1000;
    std::string data;
    for (int i = 0; i < samples; ++i) {
        const auto v = static_cast<std::int16_t>((i / 25) % 2 == 0 ? 8000 : -8000);
        data.push_back(static_cast<char>(v & 0xff));
        data.push_back(static_cast<char>((v >> 8) & 0xff));
    }
    auto u32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                           static_cast<char>((v >> 16) & 0xff),
                           static_cast<char>((v >> 24) & 0xff)};
    };
    auto u16 = [](std::uint16_t v) {
        return std::string{static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff)};
    };
    return "RIFF" + u32(static_cast<std::uint32_t>(36 + data.size())) + "WAVEfmt " + u32(16) +
           u16(1) + u16(1) + u32(rate) + u32(rate * 2) + u16(2) + u16(16) + "data" +
           u32(static_cast<std::uint32_t>(data.size())) + data;
}

class SdlAudioDeviceTest : public TempResourcesTest {
protected:
    void SetUp() override {
        TempResourcesTest::SetUp();
        // Never the real sound card in tests, whatever the environment says.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};

TEST_F(SdlAudioDeviceTest, MusicPlaysUntilStopped) {
    Sdl::SdlAudioDevice audio;
    ASSERT_TRUE(audio.IsOpen());
    Write("sound/bgm/Casual Win 1.wav", ToneWav(2000));
    const AudioClipHandle clip = Resources::LoadAudio("sound/bgm/Casual Win 1");
    ASSERT_NE(clip, nullptr);
    audio.SetMusicVolume(0.4f);
    audio.SetMusicPitch(1.2f);
    audio.PlayMusic(*clip, true);
    EXPECT_TRUE(audio.IsMusicPlaying());
    EXPECT_FLOAT_EQ(audio.MusicPitch(), 1.2f);
    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
}

// The device opens on a thread of its own: music asked for before it is open is not lost.
TEST_F(SdlAudioDeviceTest, MusicAskedForWhileOpeningPlaysOnceOpen) {
    Write("sound/bgm/Title.wav", ToneWav(2000));
    const AudioClipHandle clip = Resources::LoadAudio("sound/bgm/Title");
    ASSERT_NE(clip, nullptr);
    {
        Sdl::SdlAudioDevice audio;
        audio.PlayMusic(*clip, true);
        EXPECT_TRUE(audio.IsMusicPlaying());
        ASSERT_TRUE(audio.IsOpen());
        audio.Poll();
        EXPECT_TRUE(audio.IsMusicPlaying());
    }
    // Stopped while still opening, it never starts.
    Sdl::SdlAudioDevice audio;
    audio.PlayMusic(*clip, true);
    audio.StopMusic();
    ASSERT_TRUE(audio.IsOpen());
    audio.Poll();
    EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST_F(SdlAudioDeviceTest, EffectsOverlapWithoutComplaint) {
    Sdl::SdlAudioDevice audio;
    ASSERT_TRUE(audio.IsOpen());
    Write("sound/sfx/DM-CGS-47.wav", ToneWav(300));
    const AudioClipHandle clip = Resources::LoadAudio("sound/sfx/DM-CGS-47");
    ASSERT_NE(clip, nullptr);
    for (int i = 0; i < Sdl::SdlAudioDevice::CHANNELS + 4; ++i) audio.PlayEffect(*clip, 0.8f);
    audio.StopEffects();
    EXPECT_TRUE(log.AtLeast(LogType::Warning).empty());
}

TEST_F(SdlAudioDeviceTest, UndecodableClipIsReportedOnce) {
    Sdl::SdlAudioDevice audio;
    ASSERT_TRUE(audio.IsOpen());
    Write("sound/sfx/broken.ogg", "not really an ogg file");
    const AudioClipHandle clip = Resources::LoadAudio("sound/sfx/broken");
    ASSERT_NE(clip, nullptr);
    audio.PlayEffect(*clip, 1.0f);
    audio.PlayEffect(*clip, 1.0f);
    audio.PlayMusic(*clip, false);
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_EQ(WarningsContaining("sound/sfx/broken"), 1);
}

TEST_F(SdlAudioDeviceTest, ClosedDeviceIsSilent) {
    Sdl::SdlAudioDevice audio(false);
    EXPECT_FALSE(audio.IsOpen());
    Write("sound/sfx/a.wav", ToneWav(50));
    const AudioClipHandle clip = Resources::LoadAudio("sound/sfx/a");
    ASSERT_NE(clip, nullptr);
    audio.PlayMusic(*clip, true);
    audio.PlayEffect(*clip, 1.0f);
    EXPECT_FALSE(audio.IsMusicPlaying());
}

}  // namespace

namespace {

// With no device to open, the audio subsystem goes again: no thread is left probing for a
// device that is not there.
TEST_F(SdlAudioDeviceTest, NoDeviceLeavesNoAudioSubsystemRunning) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "mosslight-no-such-device", 1);
    {
        Sdl::SdlAudioDevice audio(true);
        EXPECT_FALSE(audio.IsOpen());
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    }
    unsetenv("AUDIODEV");
    // A device that opens keeps it, until the device goes.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        Sdl::SdlAudioDevice audio(true);
        ASSERT_TRUE(audio.IsOpen());
        EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
