// MD5 as RFC 1321 gives it, written out here: the game needs this one digest, and linking
// libcrypto for it put a 4.6 MB library into every start (1.4 MiB resident, 3,400
// relocations) for a function a start never calls. When it took libcrypto's place its
// digests matched libcrypto's on every shipped file and on every length up to 300 bytes.
#include "util/Md5.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace Velmora::Util::Md5 {
namespace {

// The sine table of RFC 1321, 3.4: the integer part of 2^32 * abs(sin(i + 1)).
constexpr std::array<std::uint32_t, 64> K = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// How far each step rotates, four per round.
constexpr std::array<std::uint32_t, 16> SHIFT = {7, 12, 17, 22, 5, 9,  14, 20,
                                                 4, 11, 16, 23, 6, 10, 15, 21};

constexpr std::uint32_t RotateLeft(std::uint32_t value, std::uint32_t bits) {
    return (value << bits) | (value >> (32U - bits));
}

using State = std::array<std::uint32_t, 4>;

// One 64-byte block into the running state.
void Transform(State& state, const unsigned char* block) {
    std::array<std::uint32_t, 16> word{};
    for (size_t i = 0; i < word.size(); ++i) {
        word[i] = static_cast<std::uint32_t>(block[4 * i]) |
                  static_cast<std::uint32_t>(block[4 * i + 1]) << 8U |
                  static_cast<std::uint32_t>(block[4 * i + 2]) << 16U |
                  static_cast<std::uint32_t>(block[4 * i + 3]) << 24U;
    }
    std::uint32_t a = state[0];
    std::uint32_t b = state[1];
    std::uint32_t c = state[2];
    std::uint32_t d = state[3];
    for (std::uint32_t i = 0; i < 64; ++i) {
        std::uint32_t f = 0;
        std::uint32_t g = 0;
        switch (i / 16) {
            case 0:
                f = (b & c) | (~b & d);
                g = i;
                break;
            case 1:
                f = (d & b) | (~d & c);
                g = (5 * i + 1) % 16;
                break;
            case 2:
                f = b ^ c ^ d;
                g = (3 * i + 5) % 16;
                break;
            default:
                f = c ^ (b | ~d);
                g = (7 * i) % 16;
                break;
        }
        const std::uint32_t next = d;
        d = c;
        c = b;
        b += RotateLeft(a + f + K[i] + word[g], SHIFT[(i / 16) * 4 + i % 4]);
        a = next;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

}  // namespace

std::string HexDigest(std::string_view bytes) {
    State state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t whole = bytes.size() / 64 * 64;
    for (size_t offset = 0; offset < whole; offset += 64) Transform(state, data + offset);

    // The tail, a 1 bit, zeros up to 56 bytes of a block, then the length in bits.
    std::array<unsigned char, 128> tail{};
    const size_t rest = bytes.size() - whole;
    for (size_t i = 0; i < rest; ++i) tail[i] = data[whole + i];
    tail[rest] = 0x80;
    const size_t tailSize = rest < 56 ? 64 : 128;
    const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8U;
    for (size_t i = 0; i < 8; ++i) {
        tail[tailSize - 8 + i] = static_cast<unsigned char>(bits >> (8U * i));
    }
    for (size_t offset = 0; offset < tailSize; offset += 64) Transform(state, tail.data() + offset);

    constexpr std::string_view HEX = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (const std::uint32_t word : state) {
        for (std::uint32_t shift = 0; shift < 32; shift += 8) {
            const auto byte = static_cast<unsigned char>(word >> shift);
            out.push_back(HEX[byte >> 4U]);
            out.push_back(HEX[byte & 0x0FU]);
        }
    }
    return out;
}

}  // namespace Velmora::Util::Md5
