// Sprite pictures kept on disk; see SdlRasterCache.h.
#include "runtime/sdl/SdlRasterCache.h"

#include <array>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include <unistd.h>

#include "runtime/io/Files.h"

namespace Velmora::Runtime::Sdl {

namespace {

// Raised whenever the rasteriser's output changes, so entries of an older game are redone.
constexpr std::uint64_t FORMAT_VERSION = 1;
constexpr std::array<char, 8> MAGIC{'M', 'L', 'R', 'A', 'S', 'T', 'E', 'R'};

struct Header {
    std::array<char, 8> magic;
    std::uint32_t width;
    std::uint32_t height;
    std::uint64_t checksum;
};

std::uint64_t Fnv(std::uint64_t hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 0x100000001b3ull;
    }
    return hash;
}

// A word at a time: the background alone is 3.5 MiB of pixels.
std::uint64_t Checksum(const std::string& pixels, std::size_t offset) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    std::size_t i = offset;
    for (; i + 8 <= pixels.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, pixels.data() + i, 8);
        hash = (hash ^ word) * 0x100000001b3ull;
        hash ^= hash >> 29;
    }
    return Fnv(hash, pixels.data() + i, pixels.size() - i);
}

}  // namespace

RasterCache::RasterCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

bool RasterCache::SourceHash(const Sprite& sprite, std::uint64_t& hash) {
    hash = Fnv(0xcbf29ce484222325ull, &FORMAT_VERSION, sizeof FORMAT_VERSION);
    if (sprite.kind == SpriteSourceKind::Emoji) {
        hash = Fnv(hash, "emoji", 5);
        hash = Fnv(hash, sprite.emoji.data(), sprite.emoji.size());
        hash = Fnv(hash, &sprite.emojiScale, sizeof sprite.emojiScale);
        return true;
    }
    const std::string path = sprite.svgFile.string();
    if (auto found = _fileHashes.find(path); found != _fileHashes.end()) {
        hash = Fnv(hash, &found->second, sizeof found->second);
        return true;
    }
    std::string bytes;
    if (!Files::ReadAllText(path, bytes)) return false;
    const std::uint64_t file = Fnv(0xcbf29ce484222325ull, bytes.data(), bytes.size());
    _fileHashes.emplace(path, file);
    hash = Fnv(hash, &file, sizeof file);
    return true;
}

std::filesystem::path RasterCache::EntryPath(const Sprite& sprite, int width, int height) {
    std::uint64_t hash = 0;
    if (!Enabled() || !SourceHash(sprite, hash)) return {};
    std::ostringstream name;
    name << std::hex << hash << std::dec << '_' << width << 'x' << height << ".px";
    return _folder / name.str();
}

SurfacePtr RasterCache::Load(const Sprite& sprite, int width, int height) {
    const std::filesystem::path path = EntryPath(sprite, width, height);
    if (path.empty()) return nullptr;
    std::string bytes;
    std::error_code error;
    if (!std::filesystem::exists(path, error) || !Files::ReadAllText(path.string(), bytes)) {
        return nullptr;
    }
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    Header header{};
    if (bytes.size() != sizeof header + pixels * 4) return nullptr;
    std::memcpy(&header, bytes.data(), sizeof header);
    if (header.magic != MAGIC || header.width != static_cast<std::uint32_t>(width) ||
        header.height != static_cast<std::uint32_t>(height) ||
        header.checksum != Checksum(bytes, sizeof header)) {
        return nullptr;
    }
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    for (int y = 0; y < height; ++y) {
        std::memcpy(
            static_cast<char*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
            bytes.data() + sizeof header + static_cast<std::size_t>(y) * width * 4,
            static_cast<std::size_t>(width) * 4);
    }
    return surface;
}

void RasterCache::Store(const Sprite& sprite, const SDL_Surface& picture) {
    if (picture.format->format != SDL_PIXELFORMAT_ARGB8888) return;
    const std::filesystem::path path = EntryPath(sprite, picture.w, picture.h);
    if (path.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    Header header{MAGIC, static_cast<std::uint32_t>(picture.w),
                  static_cast<std::uint32_t>(picture.h), 0};
    std::string bytes(sizeof header, '\0');
    bytes.reserve(sizeof header + static_cast<std::size_t>(picture.w) * picture.h * 4);
    for (int y = 0; y < picture.h; ++y) {
        bytes.append(static_cast<const char*>(picture.pixels) +
                         static_cast<std::ptrdiff_t>(y) * picture.pitch,
                     static_cast<std::size_t>(picture.w) * 4);
    }
    header.checksum = Checksum(bytes, sizeof header);
    std::memcpy(bytes.data(), &header, sizeof header);
    // Written beside the entry and renamed over it, so a reader never sees half an entry.
    // Not synced to the disk: an entry lost or torn by a crash fails its checksum and is
    // only made again, and a cache that cannot be written only costs the next start its time.
    const std::filesystem::path temporary =
        path.string() + ".tmp" + std::to_string(static_cast<long>(::getpid()));
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            out.close();
            std::filesystem::remove(temporary, error);
            return;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) std::filesystem::remove(temporary, error);
}

}  // namespace Velmora::Runtime::Sdl
