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
std::uint64_t Checksum(const char* pixels, std::size_t size) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, pixels + i, 8);
        hash = (hash ^ word) * 0x100000001b3ull;
        hash ^= hash >> 29;
    }
    return Fnv(hash, pixels + i, size - i);
}

// The surface's rows laid end to end; they already are when no row has padding.
const char* PackedRows(const SDL_Surface& picture, std::string& packed) {
    const std::size_t row = static_cast<std::size_t>(picture.w) * 4;
    if (static_cast<std::size_t>(picture.pitch) == row) {
        return static_cast<const char*>(picture.pixels);
    }
    packed.reserve(row * static_cast<std::size_t>(picture.h));
    for (int y = 0; y < picture.h; ++y) {
        packed.append(static_cast<const char*>(picture.pixels) +
                          static_cast<std::ptrdiff_t>(y) * picture.pitch,
                      row);
    }
    return packed.data();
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
    std::error_code error;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size != sizeof(Header) + row * static_cast<std::size_t>(height)) return nullptr;
    std::ifstream in(path, std::ios::binary);
    Header header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header) || header.magic != MAGIC ||
        header.width != static_cast<std::uint32_t>(width) ||
        header.height != static_cast<std::uint32_t>(height)) {
        return nullptr;
    }
    // Read straight into the surface: no second copy of a picture that may fill the screen.
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    for (int y = 0; y < height; ++y) {
        if (!in.read(static_cast<char*>(surface->pixels) +
                         static_cast<std::ptrdiff_t>(y) * surface->pitch,
                     static_cast<std::streamsize>(row))) {
            return nullptr;
        }
    }
    std::string packed;
    const char* pixels = PackedRows(*surface, packed);
    if (header.checksum != Checksum(pixels, row * static_cast<std::size_t>(height))) return nullptr;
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
    std::string packed;
    const char* pixels = PackedRows(picture, packed);
    const std::size_t size = static_cast<std::size_t>(picture.w) * 4 * picture.h;
    header.checksum = Checksum(pixels, size);
    // Written beside the entry and renamed over it, so a reader never sees half an entry.
    // Not synced to the disk: an entry lost or torn by a crash fails its checksum and is
    // only made again, and a cache that cannot be written only costs the next start its time.
    const std::filesystem::path temporary =
        path.string() + ".tmp" + std::to_string(static_cast<long>(::getpid()));
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(pixels, static_cast<std::streamsize>(size));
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
