// The bytes of a 16-bit PCM WAV file, for tests that hand the audio device its own clips.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Mosslight::Testing {

// `samples` interleaved over `channels`.
inline std::string WavBytes(int rate, int channels, const std::vector<std::int16_t>& samples) {
    auto u32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                           static_cast<char>((v >> 16) & 0xff),
                           static_cast<char>((v >> 24) & 0xff)};
    };
    auto u16 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff)};
    };
    std::string data;
    for (const std::int16_t s : samples) data += u16(static_cast<std::uint16_t>(s));
    const auto frameBytes = static_cast<std::uint32_t>(2 * channels);
    return "RIFF" + u32(static_cast<std::uint32_t>(36 + data.size())) + "WAVEfmt " + u32(16) +
           u16(1) + u16(static_cast<std::uint32_t>(channels)) +
           u32(static_cast<std::uint32_t>(rate)) +
           u32(static_cast<std::uint32_t>(rate) * frameBytes) + u16(frameBytes) + u16(16) + "data" +
           u32(static_cast<std::uint32_t>(data.size())) + data;
}

// A mono square-ish tone of `milliseconds`.
inline std::string ToneWav(int milliseconds, int rate = 22050) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(rate * milliseconds / 1000));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>((i / 25) % 2 == 0 ? 8000 : -8000);
    return WavBytes(rate, 1, samples);
}

}  // namespace Mosslight::Testing
