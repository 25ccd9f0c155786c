// The game's one sound player: a looping music track at a time and any number of
// overlapping one-shot effects, played by the names of ESound. Clips are loaded from the
// resources ("sound/bgm/" for music, "sound/sfx/" for effects) on first use and kept. The
// player's sound switch in the profile holds everything back while it is off: music and
// effects asked for then are dropped, not queued.
//
// A static facade over one object made by Init() and kept across scene loads. Before
// Init, asking for music or an effect does nothing. Main thread only; delayed effects are
// timed routines on the player's object.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Behaviour.h"
#include "runtime/resources/AudioClip.h"

namespace Velmora::Runtime {
class AudioSource;
}

namespace Velmora::Core {

class SoundManager final : public Runtime::Cloneable<SoundManager, Runtime::Behaviour> {
public:
    static constexpr const char* OBJECT_NAME = "SoundManager";
    static constexpr const char* NO_SOUND = "No Sound : ";

    // Effects some screens name but the game leaves silent.
    static inline std::string SFX_button;
    static inline std::string SFX_popup_open;
    static inline std::string SFX_popup_close;

    // Makes the player once.
    static void Init();
    // The player, or null before Init.
    [[nodiscard]] static SoundManager* singleton();

    // Starts music track `id`, looping; the track already set is not restarted.
    static void PlayBGM(std::string_view id);
    // Unmutes the music and plays its current track again from the beginning.
    static void PlayBGM();
    static void StopBGM();
    // Mutes the music (effects are held back by the sound switch instead).
    static void SetMute();
    // Plays effect `id` once, now or after `delay` seconds of game time.
    static void PlayFX(std::string_view id, float delay = 0.0f);
    static void StopFX();
    // The button sound, at most once per instant.
    static void PlayFX_BTN();

    static void SetSfxVolume(float volume);
    static void SetBgmVolume(float volume);
    static void SetBgmPitch(float pitch);

    // Makes sure the clip of `id` is cached; false for an empty name or a missing resource
    // (logged on every try, so a missing file is noticed wherever it is asked for).
    bool CheckClip(std::string_view id, bool bgm);

    // The music track now set, or none.
    [[nodiscard]] const std::optional<std::string>& PlayingId() const { return prvPlayID; }
    [[nodiscard]] Runtime::AudioSource* Music() const { return _bgm; }
    [[nodiscard]] Runtime::AudioSource* Effects() const { return _fx; }
    [[nodiscard]] std::size_t CachedClipCount() const { return _audioSet.size(); }

protected:
    void OnDestroy() override;

private:
    // The player when it exists; for the operations that need one, a warning otherwise.
    static SoundManager* Required(const char* operation);
    static bool SoundOn();
    static Runtime::Routine Co_PlayFX(Runtime::AudioSource* source, Runtime::AudioClipHandle clip,
                                      float delay);

    Runtime::AudioSource* _bgm = nullptr;
    Runtime::AudioSource* _fx = nullptr;
    std::map<std::string, Runtime::AudioClipHandle, std::less<>> _audioSet;
    std::optional<std::string> prvPlayID;

    static inline float _prvBtnTm = 0.0f;
};

}  // namespace Velmora::Core
