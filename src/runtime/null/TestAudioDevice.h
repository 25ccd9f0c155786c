// The audio device of the test backend: silent, and it keeps a record of every clip started
// and of the music voice's state, so a test can assert what the player heard.
#pragma once

#include <string>
#include <vector>

#include "runtime/audio/AudioDevice.h"

namespace Velmora::Runtime {

class TestAudioDevice final : public IAudioDevice {
public:
    enum class Kind { Music, Effect };

    struct Started {
        Kind kind = Kind::Effect;
        std::string clip;  // the clip's resource path
        float volume = 1.0f;
        bool loop = false;
    };

    void PlayMusic(const AudioClip& clip, bool loop) override;
    void StopMusic() override;
    [[nodiscard]] bool IsMusicPlaying() const override { return _musicPlaying; }
    void SetMusicVolume(float volume) override { _musicVolume = volume; }
    void SetMusicPitch(float pitch) override { _musicPitch = pitch; }
    void PlayEffect(const AudioClip& clip, float volume) override;
    void StopEffects() override { ++_effectStops; }

    // Every clip started, in order: music and effects.
    [[nodiscard]] const std::vector<Started>& StartedClips() const { return _started; }
    // The resource paths of the effects started, in order.
    [[nodiscard]] std::vector<std::string> Effects() const;
    // The resource paths of the music tracks started, in order.
    [[nodiscard]] std::vector<std::string> MusicTracks() const;
    [[nodiscard]] const std::string& MusicClip() const { return _musicClip; }
    [[nodiscard]] bool MusicLoops() const { return _musicLoop; }
    [[nodiscard]] float MusicVolume() const { return _musicVolume; }
    [[nodiscard]] float MusicPitch() const { return _musicPitch; }
    [[nodiscard]] int EffectStops() const { return _effectStops; }
    // Forgets what was heard; the music voice's state stays.
    void ResetRecord() { _started.clear(); }

private:
    std::vector<Started> _started;
    std::string _musicClip;
    bool _musicPlaying = false;
    bool _musicLoop = false;
    float _musicVolume = 1.0f;
    float _musicPitch = 1.0f;
    int _effectStops = 0;
};

}  // namespace Velmora::Runtime
