// MD5 digests of texts, for checksums the framework compares as lower-case hexadecimal.
#pragma once

#include <string>
#include <string_view>

namespace Velmora::Util::Md5 {

// Lower-case hexadecimal MD5 of the bytes of `bytes`: always 32 characters.
std::string HexDigest(std::string_view bytes);

}  // namespace Velmora::Util::Md5
