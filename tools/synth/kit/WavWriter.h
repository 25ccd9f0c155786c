// Writes finished clips as 16-bit PCM WAV files, the format the game's mixer loads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/Buffer.h"

namespace Mosslight::Synth {

// The file's bytes: a RIFF header and the samples rounded to 16 bits. The buffer must
// already lie within full scale.
std::vector<std::uint8_t> EncodeWav(const Buffer& buffer);

// Writes through the game's one atomic write (util/AtomicWrite.h), making the folders it
// needs, so a failed build never leaves half a clip.
// Returns an empty text on success, else what went wrong.
std::string WriteFileAtomically(const std::filesystem::path& path,
                                const std::vector<std::uint8_t>& bytes);

}  // namespace Mosslight::Synth
