// The installed audio device; see AudioOutput.h.
#include "runtime/audio/AudioOutput.h"

namespace Velmora::Runtime {

namespace {

// Plays nothing, but keeps the music voice's state, so code that asks whether its track
// is still playing behaves as it would with a real device.
class SilentAudioDevice final : public IAudioDevice {
public:
    void PlayMusic(const AudioClip&, bool) override { _musicPlaying = true; }
    void StopMusic() override { _musicPlaying = false; }
    [[nodiscard]] bool IsMusicPlaying() const override { return _musicPlaying; }
    void SetMusicVolume(float) override {}
    void SetMusicPitch(float) override {}
    void PlayEffect(const AudioClip&, float) override {}
    void StopEffects() override {}

private:
    bool _musicPlaying = false;
};

IAudioDevice*& Installed() {
    static IAudioDevice* device = nullptr;
    return device;
}

IAudioDevice& Silent() {
    static SilentAudioDevice silent;
    return silent;
}

}  // namespace

IAudioDevice& AudioOutput::Device() {
    IAudioDevice* device = Installed();
    return device != nullptr ? *device : Silent();
}

void AudioOutput::SetDevice(IAudioDevice* device) {
    Installed() = device;
}

}  // namespace Velmora::Runtime
