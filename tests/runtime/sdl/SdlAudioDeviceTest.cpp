// The audio device on the dummy audio driver: music and effects play, broken clips are
// reported once and never crash.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "runtime/sdl/SdlAudioDevice.h"
#include "support/TempResources.h"
#include "support/WavFile.h"

using namespace Velmora::Runtime;
using Mosslight::Testing::TempResourcesTest;
using Mosslight::Testing::ToneWav;

namespace {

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

// A clip that cannot be played is said once, however often it is asked for, as an effect or
// as music.
TEST_F(SdlAudioDeviceTest, UnplayableClipIsReportedOnce) {
    struct Case {
        const char* file;
        std::string content;
        bool removed;  // gone between loading and playing
    };
    const Case cases[] = {
        {"sound/sfx/broken.ogg", "not really an ogg file", false},
        {"sound/sfx/garbled.wav", "RIFF....WAVEfmt nonsense", false},
        {"sound/sfx/empty.wav", Mosslight::Testing::WavBytes(44100, 1, {}), false},
        {"sound/sfx/gone.wav", ToneWav(50), true},
    };
    Sdl::SdlAudioDevice audio;
    ASSERT_TRUE(audio.IsOpen());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::filesystem::path path = Write(c.file, c.content);
        const std::string name = std::filesystem::path(c.file).replace_extension().string();
        const AudioClipHandle clip = Resources::LoadAudio(name);
        ASSERT_NE(clip, nullptr);
        if (c.removed) std::filesystem::remove(path);
        audio.PlayEffect(*clip, 1.0f);
        audio.PlayEffect(*clip, 1.0f);
        audio.PlayMusic(*clip, false);
        EXPECT_FALSE(audio.IsMusicPlaying());
        audio.PlayMusic(*clip, true);
        EXPECT_EQ(WarningsContaining(name), 1);
    }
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
