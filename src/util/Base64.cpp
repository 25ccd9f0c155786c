// Base64 encoding and strict decoding for the profile file.
#include "util/Base64.h"

#include <array>

namespace Velmora::Util::Base64 {

namespace {

constexpr std::string_view ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Cannot collide with a symbol's value, since those run from 0 to 63.
constexpr std::uint8_t INVALID = 0xFF;

// '=' is not in ALPHABET, so it keeps INVALID; Decode relies on this to refuse padding in the
// wrong place.
constexpr std::array<std::uint8_t, 256> MakeReverseTable() {
    std::array<std::uint8_t, 256> table{};
    table.fill(INVALID);
    for (std::size_t i = 0; i < ALPHABET.size(); ++i) {
        table[static_cast<unsigned char>(ALPHABET[i])] = static_cast<std::uint8_t>(i);
    }
    return table;
}

constexpr std::array<std::uint8_t, 256> REVERSE = MakeReverseTable();

constexpr bool IsIgnoredSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group =
            (std::uint32_t{bytes[i]} << 16U) | (std::uint32_t{bytes[i + 1]} << 8U) | bytes[i + 2];
        out.push_back(ALPHABET[(group >> 18U) & 0x3FU]);
        out.push_back(ALPHABET[(group >> 12U) & 0x3FU]);
        out.push_back(ALPHABET[(group >> 6U) & 0x3FU]);
        out.push_back(ALPHABET[group & 0x3FU]);
    }
    const std::size_t rest = bytes.size() - i;
    // One or two bytes are left over; the missing low bytes count as zero, which Decode checks.
    // The single byte 0x4D gives the group 0x4D0000, symbols 19 and 16, so "TQ==".
    if (rest > 0) {
        std::uint32_t group = std::uint32_t{bytes[i]} << 16U;
        if (rest == 2) group |= std::uint32_t{bytes[i + 1]} << 8U;
        out.push_back(ALPHABET[(group >> 18U) & 0x3FU]);
        out.push_back(ALPHABET[(group >> 12U) & 0x3FU]);
        out.push_back(rest == 2 ? ALPHABET[(group >> 6U) & 0x3FU] : '=');
        out.push_back('=');
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> Decode(std::string_view text) {
    std::string symbols;
    symbols.reserve(text.size());
    for (const char c : text) {
        if (!IsIgnoredSpace(c)) symbols.push_back(c);
    }
    // Tested after the spaces are gone, so that every group below has its four symbols. Empty text
    // passes and decodes to no bytes, not to nullopt.
    if (symbols.size() % 4 != 0) return std::nullopt;

    std::vector<std::uint8_t> bytes;
    bytes.reserve(symbols.size() / 4 * 3);
    for (std::size_t i = 0; i < symbols.size(); i += 4) {
        const bool last = i + 4 == symbols.size();
        std::size_t padding = 0;
        // Only the last group may be padded. In "A=B=" the padding is 1, so the '=' in second
        // place is looked up like a symbol and refused.
        if (last && symbols[i + 3] == '=') padding = symbols[i + 2] == '=' ? 2 : 1;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            std::uint8_t value = 0;
            if (k < 4 - padding) {
                value = REVERSE[static_cast<unsigned char>(symbols[i + k])];
                if (value == INVALID) return std::nullopt;
            }
            // Padded places shift in zeros, so the group is 24 bits wide whatever the padding.
            group = (group << 6U) | value;
        }
        // Bits below the last whole byte must be zero, or the text was not made by an encoder.
        if ((padding == 1 && (group & 0xFFU) != 0) || (padding == 2 && (group & 0xFFFFU) != 0)) {
            // "TR==" ends here: its group is 0x4D1000, and the low 16 bits are not zero. Without
            // this, it would decode to the same byte as "TQ==".
            return std::nullopt;
        }
        bytes.push_back(static_cast<std::uint8_t>(group >> 16U));
        if (padding < 2) bytes.push_back(static_cast<std::uint8_t>(group >> 8U));
        if (padding < 1) bytes.push_back(static_cast<std::uint8_t>(group));
    }
    return bytes;
}

}  // namespace Velmora::Util::Base64
