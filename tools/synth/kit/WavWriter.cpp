// RIFF/WAVE encoding and safe file output.
#include "kit/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "util/AtomicWrite.h"

namespace Mosslight::Synth {

namespace {

// Reads exactly four characters, so shorter tags must be padded, as "fmt " is.
void PutText(std::vector<std::uint8_t>& out, const char* text) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(text[i]));
}

// RIFF numbers are stored low byte first: 0x1234 is written as 34 12.
void Put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const Buffer& buffer) {
    const auto channels = static_cast<std::uint16_t>(buffer.Channels());
    const auto rate = static_cast<std::uint32_t>(buffer.SampleRate());
    const std::uint64_t dataBytes = buffer.Samples().size() * 2;
    // Sizes in the header are 32-bit. This limit leaves 255 bytes spare, enough for the 36 added
    // to the RIFF size.
    if (dataBytes > 0xFFFFFF00ull) throw std::length_error("clip too long for a WAV file");

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutText(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes. A clip of
    // 1000 samples has 2000 data bytes and stores 2036.
    Put32(out, static_cast<std::uint32_t>(36 + dataBytes));
    PutText(out, "WAVE");
    PutText(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // integer PCM
    Put16(out, channels);
    Put32(out, rate);
    // Bytes per second, 176400 for stereo at 44.1 kHz; the next field is bytes per frame, 4 for
    // stereo.
    Put32(out, rate * channels * 2);
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    PutText(out, "data");
    Put32(out, static_cast<std::uint32_t>(dataBytes));
    for (double sample : buffer.Samples()) {
        // Written as a negated test so that NaN, which fails every comparison, is refused too.
        if (!(std::abs(sample) <= 1.0)) throw std::range_error("sample beyond full scale");
        // Both signs scale by 32767, so -1.0 becomes -32767 and the range stays symmetric. Halves
        // round away from zero: 0.5 gives 16383.5, stored as 16384.
        const auto value =
            static_cast<std::int16_t>(std::lround(std::clamp(sample * 32767.0, -32767.0, 32767.0)));
        // The cast keeps the two's complement bits, so -1 is written as FF FF.
        Put16(out, static_cast<std::uint16_t>(value));
    }
    return out;
}

std::string WriteFileAtomically(const std::filesystem::path& path,
                                const std::vector<std::uint8_t>& bytes) {
    std::error_code error;
    // The overload with an error code reports failure as text instead of throwing; a folder that
    // already exists is not an error.
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) return "cannot create " + path.parent_path().string() + ": " + error.message();

    const std::string target = path.string();
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::string temporaryPrefix =
        Velmora::Util::FolderOf(target) + "/." + path.filename().string() + ".part-";
    // Zero means success; any other result is read as an errno value for the message.
    if (const int failed = Velmora::Util::WriteAtomically(target, text, temporaryPrefix)) {
        return "cannot write " + target + ": " + std::strerror(failed);
    }
    return {};
}

}  // namespace Mosslight::Synth
