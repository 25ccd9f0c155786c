// Font files mapped into memory; see SdlFontFile.h.
#include "runtime/sdl/SdlFontFile.h"

#include <span>
#include <unordered_map>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Velmora::Runtime::Sdl {

namespace {

// The bytes of `file`, mapped read-only; empty when it cannot be mapped.
std::span<const char> Map(const std::string& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat info {};
    void* bytes = MAP_FAILED;
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
        bytes =
            ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    }
    ::close(fd);
    if (bytes == MAP_FAILED) return {};
    return {static_cast<const char*>(bytes), static_cast<std::size_t>(info.st_size)};
}

}  // namespace

FontPtr OpenMappedFont(const std::string& file, int pixelSize) {
    // Never unmapped: a font opened from a mapping reads it for as long as it is open, and a
    // run opens its few font files again and again.
    static std::unordered_map<std::string, std::span<const char>> mapped;
    auto found = mapped.find(file);
    if (found == mapped.end()) found = mapped.emplace(file, Map(file)).first;
    const std::span<const char> bytes = found->second;
    if (bytes.empty()) return FontPtr(TTF_OpenFont(file.c_str(), pixelSize));
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (source == nullptr) return nullptr;
    return FontPtr(TTF_OpenFontRW(source, 1, pixelSize));
}

}  // namespace Velmora::Runtime::Sdl
