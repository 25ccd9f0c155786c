// Sprite pictures kept on disk; see SdlRasterCache.h.
#include "runtime/sdl/SdlRasterCache.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/io/Files.h"

namespace Velmora::Runtime::Sdl {

namespace {

// Raised whenever the rasteriser's output or the entry's layout changes, so entries of an
// older game are redone.
constexpr std::uint64_t FORMAT_VERSION = 3;
constexpr std::array<char, 8> MAGIC{'M', 'L', 'R', 'A', 'S', 'T', 'E', 'R'};

struct Header {
    std::array<char, 8> magic;
    std::uint32_t width;
    std::uint32_t height;
    // The opaque middle: x, y, width, height (width 0: none).
    std::array<std::int32_t, 4> opaque;
    // Of the opaque middle and the pixels.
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

// A word at a time in four independent lanes, so that the multiplications overlap: the
// background alone is 3.5 MiB of pixels, checked at every start.
struct Checksum {
    static constexpr std::uint64_t PRIME = 0x100000001b3ull;
    std::array<std::uint64_t, 4> lanes{0xcbf29ce484222325ull, 0x84222325cbf29ce4ull,
                                       0x9e3779b97f4a7c15ull, 0xc2b2ae3d27d4eb4full};

    void Add(const char* bytes, std::size_t size) {
        std::size_t i = 0;
        for (; i + 32 <= size; i += 32) {
            for (std::size_t lane = 0; lane < 4; ++lane) {
                std::uint64_t word = 0;
                std::memcpy(&word, bytes + i + lane * 8, 8);
                lanes[lane] = (lanes[lane] ^ word) * PRIME;
                lanes[lane] ^= lanes[lane] >> 29;
            }
        }
        lanes[0] = Fnv(lanes[0], bytes + i, size - i);
    }
    [[nodiscard]] std::uint64_t Value() const {
        std::uint64_t hash = 0xcbf29ce484222325ull;
        for (const std::uint64_t lane : lanes) hash = Fnv(hash, &lane, sizeof lane);
        return hash;
    }
};

// The opaque middle and every row of the picture, each `row` bytes, rows `pitch` apart; row
// by row, so that the sum does not depend on the padding between rows.
std::uint64_t EntryChecksum(const std::array<std::int32_t, 4>& opaque, const char* pixels,
                            std::size_t row, int height, int pitch) {
    Checksum sum;
    sum.Add(reinterpret_cast<const char*>(opaque.data()), sizeof opaque);
    for (int y = 0; y < height; ++y) sum.Add(pixels + static_cast<std::ptrdiff_t>(y) * pitch, row);
    return sum.Value();
}

std::array<std::int32_t, 4> OpaqueFields(const SDL_Rect& rect) {
    return {rect.x, rect.y, rect.w, rect.h};
}

// Reads exactly `size` bytes; false at the end of the file or on an error.
bool ReadExactly(int fd, char* into, std::size_t size) {
    while (size > 0) {
        const ssize_t got = ::read(fd, into, size);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        into += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

// Closes the file when it goes out of scope.
struct FileDescriptor {
    int fd;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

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

SurfacePtr RasterCache::Load(const Sprite& sprite, int width, int height, SDL_Rect& opaque) {
    if (width <= 0 || height <= 0) return nullptr;
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface || !LoadInto(sprite, width, height, surface->pixels, surface->pitch, opaque)) {
        return nullptr;
    }
    return surface;
}

bool RasterCache::LoadInto(const Sprite& sprite, int width, int height, void* pixels, int pitch,
                           SDL_Rect& opaque) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    if (width <= 0 || height <= 0 || pitch < 0 || static_cast<std::size_t>(pitch) < row) {
        return false;
    }
    const std::filesystem::path path = EntryPath(sprite, width, height);
    if (path.empty()) return false;
    const FileDescriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) return false;
    const std::size_t size = sizeof(Header) + row * static_cast<std::size_t>(height);
    struct stat info {};
    if (::fstat(file.fd, &info) != 0 || static_cast<std::uintmax_t>(info.st_size) != size) {
        return false;
    }
    Header header{};
    if (!ReadExactly(file.fd, reinterpret_cast<char*>(&header), sizeof header) ||
        header.magic != MAGIC || header.width != static_cast<std::uint32_t>(width) ||
        header.height != static_cast<std::uint32_t>(height)) {
        return false;
    }
    // Straight into the pixels that keep the picture: no second copy of a picture that may
    // fill the screen.
    char* const into = static_cast<char*>(pixels);
    if (static_cast<std::size_t>(pitch) == row) {
        if (!ReadExactly(file.fd, into, row * static_cast<std::size_t>(height))) return false;
    } else {
        for (int y = 0; y < height; ++y) {
            if (!ReadExactly(file.fd, into + static_cast<std::ptrdiff_t>(y) * pitch, row)) {
                return false;
            }
        }
    }
    if (header.checksum != EntryChecksum(header.opaque, into, row, height, pitch)) return false;
    opaque = SDL_Rect{header.opaque[0], header.opaque[1], header.opaque[2], header.opaque[3]};
    return true;
}

void RasterCache::Store(const Sprite& sprite, const SDL_Surface& picture, const SDL_Rect& opaque) {
    if (picture.format->format != SDL_PIXELFORMAT_ARGB8888) return;
    const std::filesystem::path path = EntryPath(sprite, picture.w, picture.h);
    if (path.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    Header header{MAGIC, static_cast<std::uint32_t>(picture.w),
                  static_cast<std::uint32_t>(picture.h), OpaqueFields(opaque), 0};
    std::string packed;
    const char* pixels = PackedRows(picture, packed);
    const std::size_t row = static_cast<std::size_t>(picture.w) * 4;
    const std::size_t size = row * static_cast<std::size_t>(picture.h);
    header.checksum = EntryChecksum(header.opaque, pixels, row, picture.h, static_cast<int>(row));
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
