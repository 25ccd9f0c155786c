// Sound sources; see AudioSource.h.
#include "runtime/audio/AudioSource.h"

#include <algorithm>

#include "runtime/audio/AudioListener.h"
#include "runtime/audio/AudioOutput.h"
#include "runtime/resources/Resources.h"

namespace Velmora::Runtime {

namespace {

// The source that owns the device's music voice.
const AudioSource*& VoiceOwner() {
    static const AudioSource* owner = nullptr;
    return owner;
}

}  // namespace

// Copies the settings but not the voice: ownership goes by address, so a clone of a playing source
// starts without it. A field added to the class must be added here too, or clones get its default.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable<AudioSource, Behaviour>(other),
      _clip(other._clip),
      _loop(other._loop),
      _mute(other._mute),
      _volume(other._volume),
      _pitch(other._pitch),
      _playOnAwake(other._playOnAwake) {}

AudioSource::~AudioSource() {
    // RefreshVoice calls through this pointer, so it must not outlive the source.
    if (OwnsVoice()) VoiceOwner() = nullptr;
}

bool AudioSource::SetClip(std::string_view resourcePath) {
    _clip = Resources::LoadAudio(resourcePath);
    return _clip != nullptr;
}

bool AudioSource::OwnsVoice() const {
    return VoiceOwner() == this;
}

void AudioSource::ApplyVoice() const {
    if (!OwnsVoice()) return;
    IAudioDevice& device = AudioOutput::Device();
    device.SetMusicVolume(_mute ? 0.0f : AudioListener::Heard(_volume));
    device.SetMusicPitch(_pitch);
}

void AudioSource::RefreshVoice() {
    if (const AudioSource* owner = VoiceOwner()) owner->ApplyVoice();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    ApplyVoice();
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVoice();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::clamp(pitch, 0.05f, 4.0f);
    ApplyVoice();
}

void AudioSource::Play() {
    if (!_clip) return;
    VoiceOwner() = this;
    // Ownership has to be taken before this call, which does nothing for other sources. Volume and
    // pitch are set before the track starts, so it does not begin at the previous owner's level.
    ApplyVoice();
    AudioOutput::Device().PlayMusic(*_clip, _loop);
}

void AudioSource::Stop() {
    if (!OwnsVoice()) return;
    // The source stays the owner after a stop, so its volume and pitch still reach the voice.
    AudioOutput::Device().StopMusic();
}

bool AudioSource::IsPlaying() const {
    return OwnsVoice() && AudioOutput::Device().IsMusicPlaying();
}

void AudioSource::PlayOneShot(const AudioClipHandle& clip, float volumeScale) {
    if (!clip || _mute) return;
    // Clamped before the listener scales it: 0.5 times a scale of 3 counts as 1, and a master
    // volume of 0.4 then gives 0.4, not 0.6.
    const float volume = AudioListener::Heard(std::clamp(_volume * volumeScale, 0.0f, 1.0f));
    if (volume <= 0.0f) return;
    AudioOutput::Device().PlayEffect(*clip, volume);
}

void AudioSource::OnEnable() {
    if (_playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace Velmora::Runtime
