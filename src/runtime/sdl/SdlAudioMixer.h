// The game's own mixer on SDL's audio callback: one music voice and a fixed set of effect
// channels, added with their volumes into signed 16-bit samples that saturate at full scale.
// The game's sounds are WAV files, so SDL reads and converts them itself:
// - effects are short and overlap: each is converted once to the device's format and kept;
// - music is long: a track keeps the samples as its file holds them and converts them while
//   it plays, so a track costs its file's size and starting one costs no conversion. Its
//   converter runs on across the loop point, so a looping track joins without a seam.
// The mixer knows nothing of locking: the device calls Mix from SDL's audio thread and
// everything else under SDL_LockAudioDevice.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/sdl/SdlHandles.h"

namespace Velmora::Runtime::Sdl {

// What the device plays: signed 16-bit samples, interleaved, at this rate and channel count.
struct SdlMixFormat {
    int rate = 44100;
    int channels = 2;
};

// An effect in the device's format.
struct SdlSound {
    std::vector<Sint16> samples;
};

// Reads a WAV file and converts it to `format`; empty (and `error` set) when it cannot.
std::unique_ptr<const SdlSound> LoadSound(const std::filesystem::path& file, SdlMixFormat format,
                                          std::string& error);

// A clip as its file holds it, converted to the device's format as it is read.
class SdlMusicTrack {
public:
    // Empty (and `error` set) when the file cannot be read as WAV or holds no sound.
    static std::unique_ptr<SdlMusicTrack> Load(const std::filesystem::path& file,
                                               SdlMixFormat format, std::string& error);

    // Back to the start, looping or not.
    void Rewind(bool loop);
    // Writes up to `count` samples (whole frames) in the device's format; fewer only once a
    // track that does not loop has ended.
    int Read(Sint16* out, int count);
    // The samples of one pass in the device's format.
    [[nodiscard]] std::size_t Samples() const { return _samples; }

private:
    SdlMusicTrack() = default;
    bool Feed();

    WavPtr _data;
    Uint32 _length = 0;  // bytes, whole frames
    Uint32 _position = 0;
    Uint32 _frameBytes = 0;
    std::vector<Uint8> _silence;  // a few frames of it in the file's format
    std::size_t _samples = 0;
    std::size_t _read = 0;  // samples since the start
    bool _loop = false;
    AudioStreamPtr _stream;
    int _channels = 2;
};

class SdlAudioMixer {
public:
    static constexpr int CHANNELS = 32;
    // A volume of 1: the sample as it is.
    static constexpr int FULL_GAIN = 256;

    explicit SdlAudioMixer(SdlMixFormat format = {}) : _format(format) {}
    void SetFormat(SdlMixFormat format) { _format = format; }
    [[nodiscard]] SdlMixFormat Format() const { return _format; }

    // Fills `out` with `count` samples (whole frames) of everything playing.
    void Mix(Sint16* out, int count);

    // False when every channel is busy: the newest effect gives way, as a phone's mixer
    // would. `sound` must outlive its playing.
    bool PlayEffect(const SdlSound& sound, float volume);
    void StopEffects();

    // Starts `track` from its beginning (no track: the one it has, again); hands back the
    // track it replaces, to be freed outside the audio lock.
    std::unique_ptr<SdlMusicTrack> PlayMusic(std::unique_ptr<SdlMusicTrack> track, bool loop);
    // Keeps the track, so that playing it again reads nothing.
    void StopMusic() { _musicPlaying = false; }
    void SetMusicVolume(float volume) { _musicGain = Gain(volume); }
    [[nodiscard]] bool IsMusicPlaying() const { return _musicPlaying; }

    static int Gain(float volume);

private:
    struct Channel {
        const SdlSound* sound = nullptr;
        std::size_t position = 0;
        int gain = 0;
    };

    SdlMixFormat _format;
    std::array<Channel, CHANNELS> _channels{};
    std::unique_ptr<SdlMusicTrack> _music;
    bool _musicPlaying = false;
    int _musicGain = FULL_GAIN;
};

}  // namespace Velmora::Runtime::Sdl
