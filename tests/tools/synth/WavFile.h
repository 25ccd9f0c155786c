// Reads the 16-bit PCM WAV files the game's sounds are made of, independently of the
// synthesiser that writes them, so tests can check what the game will actually load.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Mosslight::Testing {

struct WavFile {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples;  // interleaved

    std::size_t Frames() const { return channels ? samples.size() / channels : 0; }
    double Seconds() const { return sampleRate ? static_cast<double>(Frames()) / sampleRate : 0.0; }
    std::int16_t At(std::size_t frame, int channel) const {
        return samples[frame * channels + channel];
    }
};

// Parses RIFF/WAVE bytes: chunks in any order, "fmt " before "data", integer PCM only.
// On failure returns false and says why in `error`.
bool ParseWav(const std::vector<std::uint8_t>& bytes, WavFile& wav, std::string& error);

bool ReadWav(const std::filesystem::path& path, WavFile& wav, std::string& error);

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);

}  // namespace Mosslight::Testing
