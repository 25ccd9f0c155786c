// Chunk-by-chunk WAV parsing for the sound tests.
#include "WavFile.h"

#include <fstream>

namespace Mosslight::Testing {

namespace {

// Turns a byte vector into a WavFile by stepping from chunk to chunk until the sample data is
// found. Le32, Le16 and Tag do no bounds checks, so ParseWav has to prove that the bytes exist
// before it calls them. ReadWav adds the file access and passes what ReadBytes returns to the same
// parser.
std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    // The top byte is widened to unsigned first, because a value of 128 or more shifted by 24 does
    // not fit in an int.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t Le16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

bool Tag(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        if (b[at + i] != static_cast<std::uint8_t>(tag[i])) return false;
    }
    return true;
}

}  // namespace

// Succeeds at the first data chunk and ignores what follows it. The result is reset at the start,
// but a failure can leave format fields filled in, so callers must go by the return value.
bool ParseWav(const std::vector<std::uint8_t>& bytes, WavFile& wav, std::string& error) {
    wav = {};
    // The length test comes first and keeps Tag from reading past a short input.
    if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    // The size field leaves out the tag and itself: a 52-byte file must state 44.
    if (Le32(bytes, 4) != bytes.size() - 8) {
        error = "RIFF size does not match the file";
        return false;
    }
    bool haveFormat = false;
    std::size_t at = 12;
    // Runs only while a whole 8-byte chunk header remains, so up to seven stray bytes at the end
    // are ignored.
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = Le32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Compares by subtraction, which cannot wrap because the loop condition keeps body within
        // the input.
        if (size > bytes.size() - body) {
            error = "chunk runs past the end of the file";
            return false;
        }
        if (Tag(bytes, at, "fmt ")) {
            if (size < 16) {
                error = "format chunk too short";
                return false;
            }
            const std::uint16_t format = Le16(bytes, body);
            wav.channels = Le16(bytes, body + 2);
            wav.sampleRate = static_cast<int>(Le32(bytes, body + 4));
            const std::uint32_t byteRate = Le32(bytes, body + 8);
            const std::uint16_t blockAlign = Le16(bytes, body + 12);
            wav.bitsPerSample = Le16(bytes, body + 14);
            // The derived fields must agree too: 44100 Hz stereo needs a block of 4 bytes and
            // 176400 bytes per second.
            if (format != 1 || wav.bitsPerSample != 16 || wav.channels < 1 || wav.channels > 2 ||
                wav.sampleRate <= 0 || blockAlign != wav.channels * 2 ||
                byteRate != static_cast<std::uint32_t>(wav.sampleRate) * blockAlign) {
                error = "not 16-bit integer PCM in one or two channels";
                return false;
            }
            haveFormat = true;
        } else if (Tag(bytes, at, "data")) {
            // The frame size below depends on the channel count, which is still 0 before a format
            // chunk.
            if (!haveFormat) {
                error = "data before format";
                return false;
            }
            if (size % (2u * wav.channels) != 0) {
                error = "data is not whole frames";
                return false;
            }
            wav.samples.resize(size / 2);
            for (std::size_t i = 0; i < wav.samples.size(); ++i) {
                // The cast restores the sign: 65503 becomes -33.
                wav.samples[i] = static_cast<std::int16_t>(Le16(bytes, body + 2 * i));
            }
            return true;
        }
        at = body + size + (size & 1);  // chunks are padded to even lengths
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return false;
}

// Opens at the end so that tellg gives the size. An empty result can mean an unopened file, a
// failed read or an empty file.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return {};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.tellg()));
    file.seekg(0);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) bytes.clear();
    return bytes;
}

bool ReadWav(const std::filesystem::path& path, WavFile& wav, std::string& error) {
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "missing: " + path.string();
        return false;
    }
    return ParseWav(ReadBytes(path), wav, error);
}

}  // namespace Mosslight::Testing
