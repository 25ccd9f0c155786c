// The audio device on SDL2_mixer: music streams through the mixer's music voice, effects are
// decoded once into memory and played on free channels so they overlap. With no sound card
// (CI) the dummy audio driver stands in; if the mixer cannot open at all the device stays
// silent and says so once in the log. Opening a sound device can take a tenth of a second
// (longer where there is none to find), so it opens on a thread of its own while the first
// frame is drawn: music asked for meanwhile starts as soon as it is open, effects are skipped.
#pragma once

#include <atomic>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "runtime/audio/AudioDevice.h"
#include "runtime/sdl/SdlHandles.h"

namespace Velmora::Runtime::Sdl {

class SdlAudioDevice final : public IAudioDevice {
public:
    static constexpr int CHANNELS = 32;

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
    Mix_Music* Music(const AudioClip& clip);
    Mix_Chunk* Chunk(const AudioClip& clip);
    void ReportOnce(const AudioClip& clip, const char* what);
    void Open();
    // True once the opening has finished (either way); starts pending music then.
    bool Settled();
    void StartMusic(const AudioClip& clip, bool loop);

    void JoinOpener();

    SDL_Thread* _opener = nullptr;
    std::atomic<bool> _opened{false};  // the opener has finished
    bool _open = false;
    bool _subsystem = false;
    std::optional<AudioClip> _pendingMusic;
    bool _pendingLoop = false;
    std::string _openFailure;  // written by the opener, logged once it has finished
    float _musicVolume = 1.0f;
    float _pitch = 1.0f;
    std::unordered_map<std::uint64_t, MusicPtr> _music;
    std::unordered_map<std::uint64_t, ChunkPtr> _chunks;
    std::set<std::uint64_t> _failed;
};

}  // namespace Velmora::Runtime::Sdl
