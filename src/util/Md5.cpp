// MD5 through the system's libcrypto (OpenSSL): a well-tested digest rather than our own copy.
#include "util/Md5.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace Velmora::Util::Md5 {

std::string HexDigest(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 ||
        length != 16) {
        // Only a libcrypto without its default provider gets here: a broken installation.
        throw std::runtime_error("MD5 is not available from libcrypto");
    }
    constexpr std::string_view HEX = "0123456789abcdef";
    std::string out;
    out.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(HEX[digest[i] >> 4U]);
        out.push_back(HEX[digest[i] & 0x0FU]);
    }
    return out;
}

}  // namespace Velmora::Util::Md5
