// Feeds arbitrary text to the profile decoder as the profile file's content (Base64 of the
// UTF-16LE bytes of a JSON object). Whatever decodes must come back unchanged from a save
// and a load: the file the game writes for a record reads back as that record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "profile/UserData.h"

using Velmora::Core::UserData;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    const auto decoded = UserData::Decode(text, why);
    MosslightFuzz::Require(decoded.has_value() || !why.empty());  // a refusal says why
    if (!decoded) return 0;
    const std::string encoded = UserData::Encode(*decoded);
    std::string again;
    const auto reread = UserData::Decode(encoded, again);
    MosslightFuzz::Require(reread.has_value());
    MosslightFuzz::Require(*reread == *decoded);
    MosslightFuzz::Require(UserData::Encode(*reread) == encoded);
    return 0;
}
