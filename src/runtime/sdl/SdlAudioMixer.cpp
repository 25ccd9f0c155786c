// The game's mixer; see SdlAudioMixer.h.
#include "runtime/sdl/SdlAudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Velmora::Runtime::Sdl {

namespace {

// Source frames handed to a track's converter at a time: a tenth to a fifth of a second.
constexpr Uint32 PIECE_FRAMES = 4096;
// Silence handed on at the end, a piece at a time.
constexpr Uint32 SILENCE_FRAMES = 512;

}  // namespace

// An effect is a track read through once.
std::unique_ptr<const SdlSound> LoadSound(const std::filesystem::path& file, SdlMixFormat format,
                                          std::string& error) {
    const std::unique_ptr<SdlMusicTrack> track = SdlMusicTrack::Load(file, format, error);
    if (!track) return nullptr;
    auto sound = std::make_unique<SdlSound>();
    sound->samples.resize(track->Samples());
    track->Rewind(false);
    sound->samples.resize(static_cast<std::size_t>(
        track->Read(sound->samples.data(), static_cast<int>(sound->samples.size()))));
    return sound;
}

std::unique_ptr<SdlMusicTrack> SdlMusicTrack::Load(const std::filesystem::path& file,
                                                   SdlMixFormat format, std::string& error) {
    Uint8* data = nullptr;
    Uint32 length = 0;
    SDL_AudioSpec fileFormat{};
    if (SDL_LoadWAV(file.string().c_str(), &fileFormat, &data, &length) == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlMusicTrack> track(new SdlMusicTrack());
    track->_data.reset(data);
    track->_frameBytes = SDL_AUDIO_BITSIZE(fileFormat.format) / 8u * fileFormat.channels;
    track->_length = length - length % track->_frameBytes;
    if (track->_length == 0) {
        error = "no samples";
        return nullptr;
    }
    track->_stream.reset(SDL_NewAudioStream(fileFormat.format, fileFormat.channels, fileFormat.freq,
                                            AUDIO_S16SYS, static_cast<Uint8>(format.channels),
                                            format.rate));
    if (!track->_stream) {
        error = SDL_GetError();
        return nullptr;
    }
    // Only 8-bit WAV samples are unsigned.
    track->_silence.assign(SILENCE_FRAMES * track->_frameBytes,
                           fileFormat.format == AUDIO_U8 ? Uint8{0x80} : Uint8{0});
    const std::uint64_t frames = track->_length / track->_frameBytes;
    const auto rate = static_cast<std::uint64_t>(fileFormat.freq);
    track->_samples =
        static_cast<std::size_t>((frames * static_cast<std::uint64_t>(format.rate) + rate / 2) /
                                 rate * static_cast<std::uint64_t>(format.channels));
    track->_channels = format.channels;
    return track;
}

void SdlMusicTrack::Rewind(bool loop) {
    SDL_AudioStreamClear(_stream.get());
    _position = 0;
    _read = 0;
    _loop = loop;
}

// Hands the converter the next piece of the file; false if it takes none. Past the end of a
// track that does not loop that is silence: the converter holds the last frames back for
// its filter until more follow (its own flush lets them go only now and then).
bool SdlMusicTrack::Feed() {
    if (_position == _length) {
        if (!_loop) {
            return SDL_AudioStreamPut(_stream.get(), _silence.data(),
                                      static_cast<int>(_silence.size())) == 0;
        }
        _position = 0;
    }
    const Uint32 piece = std::min(_length - _position, PIECE_FRAMES * _frameBytes);
    if (SDL_AudioStreamPut(_stream.get(), _data.get() + _position, static_cast<int>(piece)) != 0)
        return false;
    _position += piece;
    return true;
}

int SdlMusicTrack::Read(Sint16* out, int count) {
    if (!_loop) count = static_cast<int>(std::min<std::size_t>(count, _samples - _read));
    count -= count % _channels;
    int done = 0;
    while (done < count) {
        const int got = SDL_AudioStreamGet(_stream.get(), out + done,
                                           (count - done) * static_cast<int>(sizeof(Sint16)));
        if (got < 0) break;
        if (got > 0) {
            done += got / static_cast<int>(sizeof(Sint16));
        } else if (!Feed()) {
            break;
        }
    }
    _read += static_cast<std::size_t>(done);
    return done;
}

int SdlAudioMixer::Gain(float volume) {
    if (!(volume > 0.0f)) return 0;  // NaN too
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * FULL_GAIN));
}

void SdlAudioMixer::Mix(Sint16* out, int count) {
    const bool anyEffect = std::any_of(_channels.begin(), _channels.end(),
                                       [](const Channel& c) { return c.sound != nullptr; });
    if (!_musicPlaying && !anyEffect) {
        std::fill(out, out + count, Sint16{0});
        return;
    }
    // Worked through in blocks on the stack: the audio thread allocates nothing here.
    constexpr int BLOCK = 2048;
    const int block = BLOCK - BLOCK % _format.channels;
    std::array<int, BLOCK> sum;
    std::array<Sint16, BLOCK> music;
    for (int start = 0; start < count; start += block) {
        const int n = std::min(block, count - start);
        std::fill(sum.begin(), sum.begin() + n, 0);
        if (_musicPlaying) {
            const int got = _music->Read(music.data(), n);
            for (int i = 0; i < got; ++i) sum[i] += music[i] * _musicGain;
            if (got < n) _musicPlaying = false;
        }
        for (Channel& channel : _channels) {
            if (channel.sound == nullptr) continue;
            const std::vector<Sint16>& samples = channel.sound->samples;
            const std::size_t take =
                std::min(static_cast<std::size_t>(n), samples.size() - channel.position);
            const Sint16* from = samples.data() + channel.position;
            for (std::size_t i = 0; i < take; ++i) sum[i] += from[i] * channel.gain;
            channel.position += take;
            if (channel.position == samples.size()) channel.sound = nullptr;
        }
        // 33 voices at full scale stay well inside an int; only the sum saturates.
        for (int i = 0; i < n; ++i)
            out[start + i] = static_cast<Sint16>(std::clamp(sum[i] / FULL_GAIN, -32768, 32767));
    }
}

bool SdlAudioMixer::PlayEffect(const SdlSound& sound, float volume) {
    for (Channel& channel : _channels) {
        if (channel.sound != nullptr) continue;
        channel = {&sound, 0, Gain(volume)};
        return true;
    }
    return false;
}

void SdlAudioMixer::StopEffects() {
    for (Channel& channel : _channels) channel.sound = nullptr;
}

std::unique_ptr<SdlMusicTrack> SdlAudioMixer::PlayMusic(std::unique_ptr<SdlMusicTrack> track,
                                                        bool loop) {
    if (track) std::swap(track, _music);
    if (_music) {
        _music->Rewind(loop);
        _musicPlaying = true;
    }
    return track;
}

}  // namespace Velmora::Runtime::Sdl
