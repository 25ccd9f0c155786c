// The audio device: one music voice (looping background track) and any number of overlapping
// one-shot effects. The SDL backend plays through the mixer; the test backend records every
// clip started, so tests can assert what the player heard.
#pragma once

#include "runtime/resources/AudioClip.h"

namespace Velmora::Runtime {

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;

    // Replaces the music voice's track and starts it from the beginning.
    virtual void PlayMusic(const AudioClip& clip, bool loop) = 0;
    virtual void StopMusic() = 0;
    [[nodiscard]] virtual bool IsMusicPlaying() const = 0;
    // 0 is silent (a muted source), 1 full.
    virtual void SetMusicVolume(float volume) = 0;
    // Playback speed of the music; devices that cannot resample keep the value only.
    virtual void SetMusicPitch(float pitch) = 0;

    // Plays `clip` once at `volume` (0..1) alongside everything already playing.
    virtual void PlayEffect(const AudioClip& clip, float volume) = 0;
    // Cuts every effect that is still sounding.
    virtual void StopEffects() = 0;
};

}  // namespace Velmora::Runtime
