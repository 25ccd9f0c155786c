// The audio device on SDL's audio API; see SdlAudioDevice.h.
#include "runtime/sdl/SdlAudioDevice.h"

#include <string>

#include "runtime/core/Log.h"
#include "runtime/core/LoopWake.h"

namespace Velmora::Runtime::Sdl {

SdlAudioDevice::SdlAudioDevice(bool open) {
    if (!open) {
        _opened = true;
        return;
    }
    // An SDL thread, so that SDL frees what it keeps per thread (its error text) at the end.
    _opener = SDL_CreateThread(
        [](void* self) {
            auto* device = static_cast<SdlAudioDevice*>(self);
            device->Open();
            device->_opened = true;
            // Wake a loop that sleeps until input, so pending music starts now.
            LoopWake::FromAnyThread();
            return 0;
        },
        "audio-open", this);
    if (_opener == nullptr) {
        Open();
        _opened = true;
    }
}

void SdlAudioDevice::JoinOpener() {
    if (_opener == nullptr) return;
    SDL_WaitThread(_opener, nullptr);
    _opener = nullptr;
}

void SdlAudioDevice::Open() {
    _subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!_subsystem) {
        _openFailure = std::string("no audio: ") + SDL_GetError();
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;  // about 23 ms a buffer
    wanted.callback = [](void* mixer, Uint8* stream, int bytes) {
        static_cast<SdlAudioMixer*>(mixer)->Mix(reinterpret_cast<Sint16*>(stream),
                                                bytes / static_cast<int>(sizeof(Sint16)));
    };
    wanted.userdata = &_mixer;
    SDL_AudioSpec obtained{};
    // The mixer works in 16-bit samples only (SDL converts for a card that wants others);
    // rate and channels are the card's, and every clip is converted to them.
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device == 0) {
        _openFailure = std::string("no audio: ") + SDL_GetError();
        // Without a device the subsystem would only keep a thread probing for one.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _subsystem = false;
        return;
    }
    _mixer.SetFormat({obtained.freq, obtained.channels});
    SDL_PauseAudioDevice(device, 0);
    _device = device;
}

bool SdlAudioDevice::IsOpen() {
    JoinOpener();
    Settled();
    return _device != 0;
}

bool SdlAudioDevice::Settled() {
    if (!_opened) return false;
    JoinOpener();
    if (!_openFailure.empty()) {
        Log::Warning(_openFailure);  // said here, on the game's thread
        _openFailure.clear();
    }
    if (_pendingMusic) {
        const AudioClip clip = std::move(*_pendingMusic);
        _pendingMusic.reset();
        StartMusic(clip, _pendingLoop);
    }
    return true;
}

void SdlAudioDevice::Poll() {
    Settled();
}

SdlAudioDevice::~SdlAudioDevice() {
    JoinOpener();
    // Closing stops the audio thread, so the mixer's clips can go after it.
    if (_device != 0) SDL_CloseAudioDevice(_device);
    if (_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::ReportOnce(const AudioClip& clip, const char* what, const std::string& why) {
    if (!_failed.insert(clip.id).second) return;
    Log::Warning(std::string("audio clip cannot be ") + what + ": " + clip.name + " (" + why + ")");
}

const SdlSound* SdlAudioDevice::Sound(const AudioClip& clip) {
    if (auto it = _sounds.find(clip.id); it != _sounds.end()) return it->second.get();
    if (_failed.contains(clip.id)) return nullptr;
    std::string error;
    std::unique_ptr<const SdlSound> sound = LoadSound(clip.file, _mixer.Format(), error);
    if (!sound) {
        ReportOnce(clip, "decoded", error);
        return nullptr;
    }
    return _sounds.emplace(clip.id, std::move(sound)).first->second.get();
}

void SdlAudioDevice::PlayMusic(const AudioClip& clip, bool loop) {
    if (!Settled()) {
        _pendingMusic = clip;
        _pendingLoop = loop;
        return;
    }
    StartMusic(clip, loop);
}

void SdlAudioDevice::StartMusic(const AudioClip& clip, bool loop) {
    if (_device == 0) return;
    // Only the track playing is kept: a track is as big as its file.
    std::unique_ptr<SdlMusicTrack> track;
    if (clip.id != _musicId) {
        if (_failed.contains(clip.id)) return;
        std::string error;
        track = SdlMusicTrack::Load(clip.file, _mixer.Format(), error);
        if (!track) {
            ReportOnce(clip, "streamed", error);
            return;
        }
        _musicId = clip.id;
    }
    std::unique_ptr<SdlMusicTrack> replaced;
    {
        const Lock lock(_device);
        _mixer.SetMusicVolume(_musicVolume);
        replaced = _mixer.PlayMusic(std::move(track), loop);
    }
}

void SdlAudioDevice::StopMusic() {
    _pendingMusic.reset();
    if (!Settled() || _device == 0) return;
    const Lock lock(_device);
    _mixer.StopMusic();
}

bool SdlAudioDevice::IsMusicPlaying() const {
    if (!_opened) return _pendingMusic.has_value();
    if (_device == 0) return false;
    const Lock lock(_device);
    return _mixer.IsMusicPlaying();
}

void SdlAudioDevice::SetMusicVolume(float volume) {
    _musicVolume = volume;
    if (!Settled() || _device == 0) return;
    const Lock lock(_device);
    _mixer.SetMusicVolume(volume);
}

void SdlAudioDevice::PlayEffect(const AudioClip& clip, float volume) {
    if (!Settled() || _device == 0) return;
    const SdlSound* sound = Sound(clip);
    if (sound == nullptr) return;
    const Lock lock(_device);
    _mixer.PlayEffect(*sound, volume);
}

void SdlAudioDevice::StopEffects() {
    if (!Settled() || _device == 0) return;
    const Lock lock(_device);
    _mixer.StopEffects();
}

}  // namespace Velmora::Runtime::Sdl
