// Sprite pictures kept on disk between runs: rasterising the SVG art (the full-screen
// background above all) is the largest part of a start, and the same sprite at the same
// size always gives the same pixels. An entry is keyed by a hash of the sprite's source (the
// SVG file's bytes, or the emoji and its scale) and the pixel size; it is written atomically
// and carries a checksum of its pixels, so a damaged or foreign entry is ignored and the
// sprite rasterised and written again. Reading an entry is a single read straight into the
// pixels that keep it (a texture's own, on the software renderer) and one pass over them.
// Beside the pixels an entry keeps the picture's opaque middle (the largest rectangle about
// its middle whose pixels are all opaque), which would otherwise take a second pass.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>

#include "runtime/render/GraphicsSprite.h"
#include "runtime/sdl/SdlHandles.h"

namespace Velmora::Runtime::Sdl {

class RasterCache {
public:
    // Entries live in `folder`, made when first written; an empty folder keeps nothing.
    explicit RasterCache(std::filesystem::path folder = {});

    [[nodiscard]] bool Enabled() const { return !_folder.empty(); }
    // The kept picture of `sprite` at width x height and its opaque middle, or null (none,
    // damaged, source gone).
    [[nodiscard]] SurfacePtr Load(const Sprite& sprite, int width, int height, SDL_Rect& opaque);
    // The same picture read into `pixels` (ARGB8888, rows `pitch` bytes apart); false, with
    // the pixels and `opaque` left undefined, when there is none to be had.
    [[nodiscard]] bool LoadInto(const Sprite& sprite, int width, int height, void* pixels,
                                int pitch, SDL_Rect& opaque);
    // Keeps `picture` (ARGB8888, width x height) and its opaque middle for the next run.
    void Store(const Sprite& sprite, const SDL_Surface& picture, const SDL_Rect& opaque);

    // The file an entry is kept in (tests damage it); empty when the source cannot be read.
    [[nodiscard]] std::filesystem::path EntryPath(const Sprite& sprite, int width, int height);

private:
    // The hash of what the sprite is drawn from; false when its file cannot be read.
    bool SourceHash(const Sprite& sprite, std::uint64_t& hash);

    std::filesystem::path _folder;
    std::unordered_map<std::string, std::uint64_t> _fileHashes;  // per SVG file, per run
};

}  // namespace Velmora::Runtime::Sdl
