// The small value types every drawing call of the game speaks: colours with alpha, rectangles
// in screen units (the 720 x 1280 portrait frame, origin top-left, y down), and the ways an
// image can be partly filled (the star gauge, the timer ring).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Velmora::Runtime {

// Colour with components from 0 to 1, as the game's tints and fades compute them.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color Rgba8(std::uint8_t r8, std::uint8_t g8, std::uint8_t b8,
                                 std::uint8_t a8 = 255) {
        return {r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, a8 / 255.0f};
    }

    // "#rrggbb", "#rrggbbaa", "#rgb" or a colour name of the text markup ("red", "White",
    // "YELLOW" ...; case does not matter). None for anything else.
    [[nodiscard]] static std::optional<Color> Parse(std::string_view text);

    [[nodiscard]] constexpr Color operator*(const Color& o) const {
        return {r * o.r, g * o.g, b * o.b, a * o.a};
    }
    [[nodiscard]] constexpr bool operator==(const Color&) const = default;

    // Component as a byte, clamped: what a pixel holds.
    [[nodiscard]] static std::uint8_t ToByte(float component);
};

// Axis-aligned rectangle in screen units: (x, y) is the top-left corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    [[nodiscard]] constexpr bool Contains(float px, float py) const {
        return px >= x && px < x + w && py >= y && py < y + h;
    }
    [[nodiscard]] constexpr bool operator==(const Rect&) const = default;
};

// How an image shows only part of its picture, by its fill amount.
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// Where a fill starts. Horizontal: Left or Right; Vertical: Bottom or Top; radial: the side
// of the rectangle at which the sweep starts.
enum class FillOrigin { Bottom = 0, Right = 1, Top = 2, Left = 3 };

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

}  // namespace Velmora::Runtime
