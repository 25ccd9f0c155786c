// The audio device on SDL's own audio API: the game's mixer (SdlAudioMixer) fills SDL's audio
// callback with the music voice and the effect channels; effects are decoded once and kept.
// With no sound card (CI) the dummy audio driver stands in; if no device opens at all the
// device stays silent and says so once in the log. Opening a sound device can take a tenth
// of a second (longer where there is none to find), so it opens on a thread of its own while
// the first frame is drawn: music asked for meanwhile starts as soon as it is open, effects
// are skipped.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "runtime/audio/AudioDevice.h"
#include "runtime/sdl/SdlAudioMixer.h"
#include "runtime/sdl/SdlHandles.h"

namespace Velmora::Runtime::Sdl {

class SdlAudioDevice final : public IAudioDevice {
public:
    static constexpr int CHANNELS = SdlAudioMixer::CHANNELS;

    // `open` false makes a silent device (no sound wanted, or screenshots).
    explicit SdlAudioDevice(bool open = true);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Waits for the opening to finish.
    [[nodiscard]] bool IsOpen();
    // Starts the music asked for while the device was opening, once it is open; called every
    // frame.
    void Poll();

    void PlayMusic(const AudioClip& clip, bool loop) override;
    void StopMusic() override;
    [[nodiscard]] bool IsMusicPlaying() const override;
    void SetMusicVolume(float volume) override;
    void SetMusicPitch(float pitch) override { _pitch = pitch; }
    [[nodiscard]] float MusicPitch() const { return _pitch; }
    void PlayEffect(const AudioClip& clip, float volume) override;
    void StopEffects() override;

private:
    // Holds SDL's audio thread off the mixer while the game changes what plays.
    class Lock {
    public:
        explicit Lock(SDL_AudioDeviceID device) : _device(device) { SDL_LockAudioDevice(device); }
        ~Lock() { SDL_UnlockAudioDevice(_device); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        SDL_AudioDeviceID _device;
    };

    const SdlSound* Sound(const AudioClip& clip);
    void ReportOnce(const AudioClip& clip, const char* what, const std::string& why);
    void Open();
    // True once the opening has finished (either way); starts pending music then.
    bool Settled();
    void StartMusic(const AudioClip& clip, bool loop);

    void JoinOpener();

    SDL_Thread* _opener = nullptr;
    std::atomic<bool> _opened{false};  // the opener has finished
    SDL_AudioDeviceID _device = 0;     // 0 while not open
    bool _subsystem = false;
    SdlAudioMixer _mixer;
    std::optional<AudioClip> _pendingMusic;
    bool _pendingLoop = false;
    std::string _openFailure;  // written by the opener, logged once it has finished
    float _musicVolume = 1.0f;
    float _pitch = 1.0f;
    std::uint64_t _musicId = 0;  // the clip of the track the mixer holds; 0 none
    std::unordered_map<std::uint64_t, std::unique_ptr<const SdlSound>> _sounds;
    std::set<std::uint64_t> _failed;
};

}  // namespace Velmora::Runtime::Sdl
