// The sound player on the recording audio device: one looping track that is not restarted
// when asked for again, silence while the player's sound switch is off, delayed effects
// that keep their promise, and missing or empty names.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "profile/User.h"
#include "runtime/audio/AudioListener.h"
#include "runtime/audio/AudioOutput.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/core/Clock.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "runtime/null/TestAudioDevice.h"
#include "runtime/resources/Resources.h"
#include "sound/ESound.h"
#include "sound/SoundManager.h"
#include "support/LogCapture.h"
#include "support/TempDataDir.h"

namespace Velmora::Core {
namespace {

using Runtime::LogType;

// The fixture writes files for the names in the table, and this is not one of them, so looking it
// up finds nothing.
constexpr const char* MISSING = "Not_A_Sound";

// Gives each test its own clip folder, recording device, profile state and world. Time moves when
// a test ticks the world, so delays are exact and nothing waits on a real clock.
class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() {
        // A clip file for every name of the table (the device never decodes them).
        for (const ESound::Entry& entry : ESound::ALL) {
            // An empty name has an empty path, so without this skip a stray file called just
            // ".wav" would be written.
            if (entry.id.empty()) continue;
            const std::filesystem::path file =
                std::filesystem::path(Resources()) / (ESound::ResourcePath(entry) + ".wav");
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << "RIFF";
        }
        // Resource roots, the output device, the profile and the button sound are static and
        // outlive a test. They are set here and put back in the destructor, so one test's choices
        // do not leak into the next.
        Runtime::Resources::SetRoots({Resources()});
        Runtime::AudioOutput::SetDevice(&device);
        User::Unload();
        User::Init(true);
        SoundManager::SFX_button.clear();
    }
    ~SoundManagerTest() override {
        // This body runs before the members are destroyed, so the device is unhooked while it
        // still exists and the output is not left with a dangling pointer.
        Runtime::AudioOutput::SetDevice(nullptr);
        Runtime::Resources::ResetRoots();
        User::Unload();
        SoundManager::SFX_button.clear();
    }

    // The clips live beside the profile, in the test's own folder.
    [[nodiscard]] std::string Resources() const { return dataDir.File("resources"); }
    static std::string Music(std::string_view id) { return ESound::ResourcePath(id, true); }
    static std::string Effect(std::string_view id) { return ESound::ResourcePath(id, false); }
    // Turns seconds into whole ticks at 60 a second. Adding 0.5 rounds to the nearest tick, so
    // 0.15 gives 9 rather than a truncated 8 if the product falls just short.
    void Seconds(double seconds) { world.Tick(static_cast<int>(seconds * 60.0 + 0.5)); }
    [[nodiscard]] std::vector<std::string> Lines(LogType type) const { return log.Messages(type); }

    // Declaration order matters: the world holds the clock and must come after it. Destruction
    // runs backwards, so the world goes before the clock and the device, and the log capture goes
    // last.
    Mosslight::Testing::LogCapture log;
    Mosslight::Testing::TempDataDir dataDir;
    Runtime::TestAudioDevice device;
    Runtime::VirtualClock clock{1.0 / 60.0};
    Runtime::World world{clock};
};

TEST_F(SoundManagerTest, NothingSoundsBeforeInit) {
    SoundManager::PlayBGM(ESound::BGM_Title);
    SoundManager::PlayFX(ESound::SFX_Button, 0.0f);
    SoundManager::SetMute();
    SoundManager::StopFX();
    EXPECT_TRUE(device.StartedClips().empty());
    EXPECT_TRUE(log.Lines().empty());
    // The operations that need a player say so instead of failing.
    SoundManager::StopBGM();
    SoundManager::SetBgmVolume(0.5f);
    // One warning each from StopBGM and SetBgmVolume; the four calls above logged nothing.
    EXPECT_EQ(Lines(LogType::Warning).size(), 2u);
}

TEST_F(SoundManagerTest, InitMakesOnePlayerKeptAcrossSceneLoads) {
    SoundManager::Init();
    SoundManager* player = SoundManager::singleton();
    ASSERT_NE(player, nullptr);
    Runtime::GameObject* object = player->GetGameObject();
    EXPECT_EQ(object->Name(), "SoundManager");
    EXPECT_EQ(object->GetScene(), &world.KeptScene());
    EXPECT_NE(object->GetComponent<Runtime::AudioListener>(), nullptr);
    EXPECT_EQ(Runtime::AudioListener::Count(), 1);
    ASSERT_EQ(object->ChildCount(), 2u);
    EXPECT_EQ(player->Music()->GetGameObject()->Parent(), object);
    EXPECT_EQ(player->Effects()->GetGameObject()->Parent(), object);
    EXPECT_EQ(player->CachedClipCount(), 0u);
    EXPECT_FALSE(player->Music()->Mute());

    // A second Init must keep the same player and not add another listener.
    SoundManager::Init();
    EXPECT_EQ(SoundManager::singleton(), player);
    EXPECT_EQ(Runtime::AudioListener::Count(), 1);
}

TEST_F(SoundManagerTest, SameTrackTwiceIsNotRestarted) {
    SoundManager::Init();
    SoundManager::PlayBGM(ESound::BGM_InGame);
    SoundManager::PlayBGM(ESound::BGM_InGame);
    // The device records each start, so a single entry shows that the second request was ignored.
    EXPECT_EQ(device.MusicTracks(), (std::vector<std::string>{Music(ESound::BGM_InGame)}));
    EXPECT_TRUE(device.MusicLoops());
    EXPECT_TRUE(device.IsMusicPlaying());
    EXPECT_EQ(SoundManager::singleton()->PlayingId(), std::string(ESound::BGM_InGame));
}

TEST_F(SoundManagerTest, AnotherTrackReplacesTheMusicAndStopLetsTheSameOneStartAgain) {
    SoundManager::Init();
    SoundManager::PlayBGM(ESound::BGM_InGame);
    SoundManager::PlayBGM(ESound::BGM_Success);
    // Stopping has to forget both the playing name and the clip. If the name stayed, the next
    // request for the same track would be taken as already playing and skipped.
    SoundManager::StopBGM();
    EXPECT_FALSE(device.IsMusicPlaying());
    EXPECT_FALSE(SoundManager::singleton()->PlayingId());
    EXPECT_EQ(SoundManager::singleton()->Music()->Clip(), nullptr);
    SoundManager::PlayBGM(ESound::BGM_Success);
    EXPECT_EQ(device.MusicTracks(),
              (std::vector<std::string>{Music(ESound::BGM_InGame), Music(ESound::BGM_Success),
                                        Music(ESound::BGM_Success)}));
}

TEST_F(SoundManagerTest, SoundSwitchedOffAtStartKeepsMusicMutedUntilATrackStartsWithItOn) {
    // Set before Init, because the player takes its starting mute state from this switch.
    User::SetSound(false);
    SoundManager::Init();
    EXPECT_TRUE(SoundManager::singleton()->Music()->Mute());
    SoundManager::PlayBGM(ESound::BGM_Title);
    SoundManager::PlayFX(ESound::SFX_Button, 0.0f);
    EXPECT_TRUE(device.StartedClips().empty());

    User::SetSound(true);
    // The same track as the request refused above. It must start now, so a request dropped while
    // sound was off may not be remembered as the playing track.
    SoundManager::PlayBGM(ESound::BGM_Title);
    EXPECT_EQ(device.MusicTracks(), (std::vector<std::string>{Music(ESound::BGM_Title)}));
    EXPECT_FALSE(SoundManager::singleton()->Music()->Mute());
    EXPECT_EQ(device.MusicVolume(), 1.0f);
}

TEST_F(SoundManagerTest, DelayedEffectKeepsItsPromiseWhenSoundGoesOffMeanwhile) {
    SoundManager::Init();
    // The effect is due at 1.4 s. The steps below reach 1.0, 1.3 and 1.45 s, so it is still silent
    // just before its time and heard just after. The switch goes off at 1.0 s, which shows that it
    // is read when the effect is requested, not when it is due.
    SoundManager::PlayFX(ESound::SFX_GiftOpen, 1.4f);
    EXPECT_TRUE(device.Effects().empty());
    Seconds(1.0);
    User::SetSound(false);
    Seconds(0.3);
    EXPECT_TRUE(device.Effects().empty());
    Seconds(0.15);
    EXPECT_EQ(device.Effects(), (std::vector<std::string>{Effect(ESound::SFX_GiftOpen)}));
    // Asked for now, with sound off: dropped.
    SoundManager::PlayFX(ESound::SFX_GiftOpen, 0.5f);
    // Twice the 0.5 s delay, so an effect that had been queued would have sounded by now.
    Seconds(1.0);
    EXPECT_EQ(device.Effects().size(), 1u);
}

TEST_F(SoundManagerTest, EffectsPlayOnceAndOverlap) {
    SoundManager::Init();
    SoundManager::PlayFX(ESound::SFX_PaeSelect, 0.0f);
    SoundManager::PlayFX(ESound::SFX_Fly, 0.0f);
    EXPECT_EQ(device.Effects(),
              (std::vector<std::string>{Effect(ESound::SFX_PaeSelect), Effect(ESound::SFX_Fly)}));
    const auto& started = device.StartedClips();
    EXPECT_TRUE(std::none_of(started.begin(), started.end(), [](const auto& s) { return s.loop; }));
}

// An empty name means no sound is wanted, unlike a missing clip, which is logged.
TEST_F(SoundManagerTest, EmptyNamesPlayNothingAndLogNothing) {
    SoundManager::Init();
    SoundManager::PlayFX(ESound::SFX_ItemUndo, 0.0f);
    SoundManager::PlayFX(ESound::SFX_PopupClose, 0.0f);
    SoundManager::PlayBGM("");
    EXPECT_TRUE(device.StartedClips().empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SoundManagerTest, MissingClipIsLoggedOnEveryRequest) {
    SoundManager::Init();
    SoundManager::PlayFX(MISSING, 0.0f);
    SoundManager::PlayFX(MISSING, 0.0f);
    SoundManager::PlayBGM(MISSING);
    // A missing track is not taken for the one now set: asking again looks again.
    SoundManager::PlayBGM(MISSING);
    EXPECT_TRUE(device.StartedClips().empty());
    EXPECT_EQ(Lines(LogType::Log),
              (std::vector<std::string>{
                  "No Sound : sound/sfx/Not_A_Sound", "No Sound : sound/sfx/Not_A_Sound",
                  "No Sound : sound/bgm/Not_A_Sound", "No Sound : sound/bgm/Not_A_Sound"}));
    EXPECT_TRUE(Lines(LogType::Warning).empty());
    // A failed lookup leaves nothing in the cache, which is why each request searches and logs
    // again.
    EXPECT_EQ(SoundManager::singleton()->CachedClipCount(), 0u);
}

TEST_F(SoundManagerTest, NamesSharingAClipShareOneCacheEntry) {
    SoundManager::Init();
    SoundManager::PlayFX(ESound::SFX_PaeKey, 0.0f);
    SoundManager::PlayFX(ESound::SFX_ItemHint, 0.0f);
    SoundManager::PlayFX(ESound::SFX_Mission, 0.0f);
    EXPECT_EQ(device.Effects(), std::vector<std::string>(3, Effect(ESound::SFX_Mission)));
    // Three names but one text, so one cached clip serves all three plays.
    EXPECT_EQ(SoundManager::singleton()->CachedClipCount(), 1u);
}

TEST_F(SoundManagerTest, MuteSilencesMusicButNotEffects) {
    SoundManager::Init();
    SoundManager::PlayBGM(ESound::BGM_Title);
    SoundManager::SetMute();
    EXPECT_EQ(device.MusicVolume(), 0.0f);
    SoundManager::PlayFX(ESound::SFX_Button, 0.0f);
    EXPECT_EQ(device.Effects(), (std::vector<std::string>{Effect(ESound::SFX_Button)}));

    // Without a name the current track is started again at full volume, hence its second entry in
    // the device's record.
    SoundManager::PlayBGM();
    EXPECT_EQ(device.MusicVolume(), 1.0f);
    EXPECT_EQ(device.MusicTracks(),
              (std::vector<std::string>{Music(ESound::BGM_Title), Music(ESound::BGM_Title)}));
}

TEST_F(SoundManagerTest, StopFxCutsTheEffectsStillSounding) {
    SoundManager::Init();
    SoundManager::PlayFX(ESound::SFX_CoinSpread, 0.0f);
    SoundManager::StopFX();
    EXPECT_EQ(device.EffectStops(), 1);
}

TEST_F(SoundManagerTest, ButtonSoundIsHeardOncePerInstant) {
    SoundManager::Init();
    SoundManager::PlayFX_BTN();
    EXPECT_TRUE(device.Effects().empty());  // no button sound is set by the game

    SoundManager::SFX_button = std::string(ESound::SFX_Button);
    // Moves to a new instant, so the silent press above cannot affect the presses below.
    world.Tick();
    SoundManager::PlayFX_BTN();
    SoundManager::PlayFX_BTN();
    world.Tick();
    // The two presses before the tick count as one and this one adds the second, which gives the
    // two effects expected.
    SoundManager::PlayFX_BTN();
    EXPECT_EQ(device.Effects(), std::vector<std::string>(2, Effect(ESound::SFX_Button)));
}

TEST_F(SoundManagerTest, VolumesAndPitchReachTheSources) {
    SoundManager::Init();
    SoundManager::PlayBGM(ESound::BGM_InGame);
    SoundManager::SetBgmVolume(0.5f);
    SoundManager::SetBgmPitch(1.25f);
    SoundManager::SetSfxVolume(0.3f);
    SoundManager::PlayFX(ESound::SFX_UseCoin, 0.0f);
    EXPECT_EQ(device.MusicVolume(), 0.5f);
    EXPECT_EQ(device.MusicPitch(), 1.25f);
    // Asserted before indexing. The music started first, so entry 1 is the effect.
    ASSERT_EQ(device.StartedClips().size(), 2u);
    // 0.3 has no exact binary form, so it is compared with a tolerance; 0.5 and 1.25 above are
    // exact.
    EXPECT_FLOAT_EQ(device.StartedClips()[1].volume, 0.3f);
}

}  // namespace
}  // namespace Velmora::Core
