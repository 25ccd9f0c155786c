// Standard Base64 (RFC 4648 alphabet, '=' padding) of raw bytes: the outer form of the
// player's profile file and of its file name.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Util::Base64 {

std::string Encode(std::span<const std::uint8_t> bytes);

// The bytes of `text`, or none when it is not Base64: a character outside the alphabet, a
// length (spaces, tabs and line breaks ignored) that is not a multiple of 4, misplaced '='
// or stray bits in the last group. A damaged profile file is refused, never half-read.
std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);

}  // namespace Velmora::Util::Base64
