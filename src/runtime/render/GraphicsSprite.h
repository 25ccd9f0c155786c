// A sprite of the game: a named picture from the sprite catalogue, drawn from one of our SVG
// files or from a colour emoji glyph. It knows its native size at the 720 x 1280 reference and
// how many of those pixels make one board unit; the render device turns it into pixels once
// per size it is drawn at.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "runtime/render/GraphicsTypes.h"

namespace Velmora::Runtime {

enum class SpriteSourceKind { Svg, Emoji };

struct Sprite {
    std::string name;
    SpriteSourceKind kind = SpriteSourceKind::Svg;
    std::filesystem::path svgFile;  // Svg: the file to rasterise
    std::string emoji;              // Emoji: the glyph as UTF-8 text
    float nativeWidth = 128.0f;     // pixels at the reference resolution
    float nativeHeight = 128.0f;
    Color tint = Color::White();  // multiplied into every draw
    float emojiScale = 0.8f;      // Emoji: fraction of the box the glyph fills
    float pivotX = 0.5f;          // fraction of the width, from the left
    float pivotY = 0.5f;          // fraction of the height, from the top
    float pixelsPerUnit = 100.0f;
    // Unique per loaded sprite: the render device keys its texture cache on it.
    std::uint64_t id = 0;
};

// Absent (null) when a name is not in the catalogue; callers then hide what would show it.
using SpriteHandle = std::shared_ptr<const Sprite>;

}  // namespace Velmora::Runtime
