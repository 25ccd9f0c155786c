// Sound sources on the recording audio device: music on the one music voice with its loop,
// volume, mute and pitch; one-shot effects that overlap; a muted source plays none.
#include <gtest/gtest.h>

#include <memory>

#include "runtime/ViewTestWorld.h"
#include "runtime/audio/AudioListener.h"
#include "runtime/audio/AudioOutput.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/core/GameObject.h"
#include "runtime/null/TestAudioDevice.h"

using namespace Velmora::Runtime;

namespace {

// Every test gets a recording device behind the static AudioOutput, plus two sources on objects of
// their own. Expectations therefore read what reached the device, not what the source remembers.
class AudioSourceTest : public Testing::ViewTest {
protected:
    // This body runs after the member initialisers, so both sources already exist when the device
    // goes in. Nothing plays before then.
    AudioSourceTest() { AudioOutput::SetDevice(&audio); }
    // AudioOutput holds a plain pointer to a member that is destroyed before the base fixture's
    // world. Clearing it here keeps sources that go down with the world from reaching a dead
    // device.
    ~AudioSourceTest() override { AudioOutput::SetDevice(nullptr); }

    // A clip with only a name is enough, since the recording device reports clips by name and no
    // sound data is read.
    static AudioClipHandle Clip(const char* name) {
        auto clip = std::make_shared<AudioClip>();
        clip->name = name;
        return clip;
    }

    TestAudioDevice audio;
    // Create is given no world; the base fixture has already built one by the time these
    // initialisers run.
    AudioSource* music = GameObject::Create("Bgm")->AddComponent<AudioSource>();
    AudioSource* effects = GameObject::Create("Sfx")->AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, MusicPlaysOnTheVoiceWithItsSettings) {
    music->SetClip(Clip("sound/bgm/06. Cute Little Things_loop"));
    music->SetLoop(true);
    music->SetVolume(0.6f);
    music->Play();
    EXPECT_EQ(audio.MusicClip(), "sound/bgm/06. Cute Little Things_loop");
    EXPECT_TRUE(audio.MusicLoops());
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.6f);
    EXPECT_TRUE(music->IsPlaying());
    // Muting turns the voice down to 0 but does not stop it, so IsPlaying stays true. The 0.6 is
    // kept by the source and comes back on unmuting without another SetVolume.
    music->SetMute(true);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.0f);
    EXPECT_TRUE(music->IsPlaying());
    music->SetMute(false);
    music->SetPitch(1.5f);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.6f);
    EXPECT_FLOAT_EQ(audio.MusicPitch(), 1.5f);
    music->Stop();
    EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST_F(AudioSourceTest, TheSourceThatPlayedLastOwnsTheVoice) {
    music->SetClip(Clip("title"));
    music->Play();
    AudioSource* jingle = GameObject::Create("Jingle")->AddComponent<AudioSource>();
    jingle->SetClip(Clip("win"));
    // Playing takes the voice from the first source, which from then on reports that it is not
    // playing although nobody stopped it.
    jingle->Play();
    EXPECT_FALSE(music->IsPlaying());
    // The old owner's stop and volume leave the new track alone.
    music->Stop();
    music->SetVolume(0.1f);
    EXPECT_TRUE(audio.IsMusicPlaying());
    // 1.0 is the jingle's own untouched volume; 0.1 here would mean that a source without the
    // voice can still change it.
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 1.0f);
    EXPECT_EQ(audio.MusicTracks(), (std::vector<std::string>{"title", "win"}));
    EXPECT_FALSE(audio.MusicLoops());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndAMutedSourcePlaysNone) {
    effects->SetVolume(0.5f);
    effects->PlayOneShot(Clip("sound/sfx/ITEM_Click_Item_Pick_Up"));
    effects->PlayOneShot(Clip("sound/sfx/DM-CGS-47"), 0.5f);
    effects->PlayOneShot(nullptr);  // a missing clip stays silent
    ASSERT_EQ(audio.Effects(), (std::vector<std::string>{"sound/sfx/ITEM_Click_Item_Pick_Up",
                                                         "sound/sfx/DM-CGS-47"}));
    // The source's volume times the volume of the call: 0.5 * 0.5 = 0.25. Index 1 is the second
    // clip, as the null clip started nothing.
    EXPECT_FLOAT_EQ(audio.StartedClips()[1].volume, 0.25f);
    effects->SetMute(true);
    effects->PlayOneShot(Clip("sound/sfx/Item_UI_062"));
    EXPECT_EQ(audio.Effects().size(), 2u);
}

TEST_F(AudioSourceTest, PlayOnAwakeAndDisableStop) {
    GameObject* object = GameObject::Create("Title");
    // The object is switched off before the source is added, so the clip, loop and play-on-awake
    // flag are all in place when the first activation wakes it. On an active object the wake would
    // come before these settings.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(Clip("sound/bgm/01. Friends_loop"));
    source->SetLoop(true);
    source->SetPlayOnAwake(true);
    EXPECT_FALSE(audio.IsMusicPlaying());
    object->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    object->SetActive(false);
    EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST_F(AudioSourceTest, AClipThatIsNotThereLeavesTheSourceSilent) {
    // This overload looks the clip up by path and returns false when there is none. The Play that
    // follows has no clip and must start nothing on the device.
    EXPECT_FALSE(music->SetClip("sound/bgm/no such track"));
    music->Play();
    EXPECT_TRUE(audio.StartedClips().empty());
}

}  // namespace

namespace {

// Adds a clean-up for the listener's volume and pause, which are static and would otherwise carry
// over into the next test.
class AudioListenerTest : public AudioSourceTest {
protected:
    // Runs before the base destructor, so the recording device is still installed while these
    // setters take effect.
    ~AudioListenerTest() override {
        AudioListener::SetVolume(1.0f);
        AudioListener::SetPause(false);
    }
};

TEST_F(AudioListenerTest, TheMasterVolumeScalesMusicAndEffects) {
    GameObject::Create("SoundManager")->AddComponent<AudioListener>();
    music->SetClip(Clip("sound/bgm/01. Friends_loop"));
    music->SetVolume(0.8f);
    music->Play();
    AudioListener::SetVolume(0.5f);
    // 0.8 of the source times 0.5 of the listener gives 0.4, with no new Play or SetVolume on the
    // source.
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.4f) << "the playing track follows at once";
    effects->PlayOneShot(Clip("sound/sfx/DM-CGS-47"), 0.5f);
    ASSERT_EQ(audio.Effects().size(), 1u);
    // Three factors meet here: the source's default 1.0, the call's 0.5 and the listener's 0.5,
    // which makes 0.25.
    EXPECT_FLOAT_EQ(audio.StartedClips().back().volume, 0.25f);
    // Values above 1 are clamped: 7.0 becomes 1.0, so the music returns to its own 0.8 and is not
    // amplified.
    AudioListener::SetVolume(7.0f);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 1.0f);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.8f);
}

TEST_F(AudioListenerTest, WhilePausedNoEffectStartsAndTheMusicIsSilent) {
    music->SetClip(Clip("sound/bgm/01. Friends_loop"));
    music->SetVolume(0.6f);
    music->Play();
    AudioListener::SetPause(true);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.0f);
    // An effect asked for during the pause is dropped, not queued. That is why the count after
    // resuming is 1, from the second call alone.
    effects->PlayOneShot(Clip("sound/sfx/DM-CGS-47"));
    EXPECT_TRUE(audio.Effects().empty());
    AudioListener::SetPause(false);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.6f);
    effects->PlayOneShot(Clip("sound/sfx/DM-CGS-47"));
    EXPECT_EQ(audio.Effects().size(), 1u);
}

TEST_F(AudioListenerTest, ListenersAreCountedWhileEnabled) {
    // The count is static, so the test compares with its starting value and does not assume zero.
    const int before = AudioListener::Count();
    GameObject* ears = GameObject::Create("SoundManager");
    ears->AddComponent<AudioListener>();
    EXPECT_EQ(AudioListener::Count(), before + 1);
    ears->SetActive(false);
    EXPECT_EQ(AudioListener::Count(), before);
}

}  // namespace
