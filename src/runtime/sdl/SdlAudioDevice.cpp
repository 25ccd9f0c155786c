// SDL2_mixer audio device; see SdlAudioDevice.h.
#include "runtime/sdl/SdlAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/core/Log.h"

namespace Velmora::Runtime::Sdl {

namespace {

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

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
            if (SDL_WasInit(SDL_INIT_EVENTS) != 0) {
                SDL_Event event{};
                event.type = SDL_USEREVENT;
                SDL_PushEvent(&event);
            }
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
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        _openFailure = std::string("no audio: ") + Mix_GetError();
        // Without a device the subsystem would only keep a thread probing for one.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _subsystem = false;
        return;
    }
    Mix_AllocateChannels(CHANNELS);
    _open = true;
}

bool SdlAudioDevice::IsOpen() {
    JoinOpener();
    Settled();
    return _open;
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
    if (_open) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
    }
    _music.clear();
    _chunks.clear();
    if (_open) Mix_CloseAudio();
    if (_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::ReportOnce(const AudioClip& clip, const char* what) {
    if (!_failed.insert(clip.id).second) return;
    Log::Warning(std::string("audio clip cannot be ") + what + ": " + clip.name + " (" +
                 Mix_GetError() + ")");
}

Mix_Music* SdlAudioDevice::Music(const AudioClip& clip) {
    if (auto it = _music.find(clip.id); it != _music.end()) return it->second.get();
    MusicPtr music(Mix_LoadMUS(clip.file.string().c_str()));
    if (!music) {
        ReportOnce(clip, "streamed");
        return nullptr;
    }
    return _music.emplace(clip.id, std::move(music)).first->second.get();
}

Mix_Chunk* SdlAudioDevice::Chunk(const AudioClip& clip) {
    if (auto it = _chunks.find(clip.id); it != _chunks.end()) return it->second.get();
    ChunkPtr chunk(Mix_LoadWAV(clip.file.string().c_str()));
    if (!chunk) {
        ReportOnce(clip, "decoded");
        return nullptr;
    }
    return _chunks.emplace(clip.id, std::move(chunk)).first->second.get();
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
    if (!_open) return;
    Mix_Music* music = Music(clip);
    if (music == nullptr) return;
    Mix_HaltMusic();
    Mix_VolumeMusic(MixerVolume(_musicVolume));
    if (Mix_PlayMusic(music, loop ? -1 : 0) != 0) ReportOnce(clip, "played");
}

void SdlAudioDevice::StopMusic() {
    _pendingMusic.reset();
    if (Settled() && _open) Mix_HaltMusic();
}

bool SdlAudioDevice::IsMusicPlaying() const {
    if (!_opened) return _pendingMusic.has_value();
    return _open && Mix_PlayingMusic() != 0;
}

void SdlAudioDevice::SetMusicVolume(float volume) {
    _musicVolume = volume;
    if (Settled() && _open) Mix_VolumeMusic(MixerVolume(volume));
}

void SdlAudioDevice::PlayEffect(const AudioClip& clip, float volume) {
    if (!Settled() || !_open) return;
    Mix_Chunk* chunk = Chunk(clip);
    if (chunk == nullptr) return;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    // Every channel busy: the newest effect gives way, as a phone's mixer would.
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void SdlAudioDevice::StopEffects() {
    if (Settled() && _open) Mix_HaltChannel(-1);
}

}  // namespace Velmora::Runtime::Sdl
