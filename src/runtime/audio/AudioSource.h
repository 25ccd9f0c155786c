// A sound source: the music player (a clip, looping, muted, volume, pitch; Play and Stop)
// and the player of one-shot effects, which overlap. The device has one music voice: the
// source that played last owns it, and Stop, mute, volume and pitch of a source act on the
// voice only while it owns it. A muted source plays no effects either.
#pragma once

#include <string_view>

#include "runtime/core/Behaviour.h"
#include "runtime/resources/AudioClip.h"

namespace Velmora::Runtime {

class AudioSource final : public Cloneable<AudioSource, Behaviour> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    [[nodiscard]] const AudioClipHandle& Clip() const { return _clip; }
    void SetClip(AudioClipHandle clip) { _clip = std::move(clip); }
    // By resource path ("sound/bgm/01. Friends_loop"); false (and a log line) when missing.
    bool SetClip(std::string_view resourcePath);

    [[nodiscard]] bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    [[nodiscard]] bool Mute() const { return _mute; }
    void SetMute(bool mute);
    [[nodiscard]] float Volume() const { return _volume; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    [[nodiscard]] float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    // Play the clip when the source becomes enabled.
    [[nodiscard]] bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    // Starts the clip from its beginning on the music voice (nothing without a clip).
    void Play();
    // Stops the music voice when this source owns it.
    void Stop();
    // This source owns the music voice and it plays.
    [[nodiscard]] bool IsPlaying() const;

    // Plays `clip` once at the source's volume times `volumeScale`, over whatever plays.
    void PlayOneShot(const AudioClipHandle& clip, float volumeScale = 1.0f);

    // Puts the music voice's volume in line after the listener's volume or pause changed.
    static void RefreshVoice();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] bool OwnsVoice() const;
    void ApplyVoice() const;

    AudioClipHandle _clip;
    bool _loop = false;
    bool _mute = false;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _playOnAwake = false;
};

}  // namespace Velmora::Runtime
