// Colour parsing for the text markup and for tints written in data files.
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

#include "runtime/render/GraphicsTypes.h"

namespace Velmora::Runtime {

namespace {

// Turns colour text into a Color and colour components into bytes. Color::Parse takes off a pair
// of quotes, sends text starting with a hash sign to ParseHex, and looks the rest up in this table
// after lowering its case, so names here must be in lower case to be found. A name that is not in
// the table gives no colour, which callers can tell from black.
constexpr std::array<std::pair<std::string_view, Color>, 22> NAMED_COLORS = {{
    {"aqua", Color::Rgba8(0x00, 0xff, 0xff)},      {"black", Color::Rgba8(0x00, 0x00, 0x00)},
    {"blue", Color::Rgba8(0x00, 0x00, 0xff)},      {"brown", Color::Rgba8(0xa5, 0x2a, 0x2a)},
    {"cyan", Color::Rgba8(0x00, 0xff, 0xff)},      {"darkblue", Color::Rgba8(0x00, 0x00, 0xa0)},
    {"fuchsia", Color::Rgba8(0xff, 0x00, 0xff)},   {"green", Color::Rgba8(0x00, 0x80, 0x00)},
    {"grey", Color::Rgba8(0x80, 0x80, 0x80)},      {"gray", Color::Rgba8(0x80, 0x80, 0x80)},
    {"lightblue", Color::Rgba8(0xad, 0xd8, 0xe6)}, {"lime", Color::Rgba8(0x00, 0xff, 0x00)},
    {"magenta", Color::Rgba8(0xff, 0x00, 0xff)},   {"maroon", Color::Rgba8(0x80, 0x00, 0x00)},
    {"navy", Color::Rgba8(0x00, 0x00, 0x80)},      {"olive", Color::Rgba8(0x80, 0x80, 0x00)},
    {"orange", Color::Rgba8(0xff, 0xa5, 0x00)},    {"purple", Color::Rgba8(0x80, 0x00, 0x80)},
    {"red", Color::Rgba8(0xff, 0x00, 0x00)},       {"silver", Color::Rgba8(0xc0, 0xc0, 0xc0)},
    {"white", Color::Rgba8(0xff, 0xff, 0xff)},     {"yellow", Color::Rgba8(0xff, 0xff, 0x00)},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> ParseHex(std::string_view digits) {
    std::array<int, 8> v{};
    for (std::size_t i = 0; i < digits.size(); ++i) {
        v[i] = HexDigit(digits[i]);
        if (v[i] < 0) return std::nullopt;
    }
    auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(v[i] * 16 + v[i + 1]); };
    // One digit stands for the same digit twice: a is 10, and 10 * 17 = 170 = 0xaa, while f
    // reaches the full 255.
    auto nibble = [&](std::size_t i) { return static_cast<std::uint8_t>(v[i] * 17); };
    // Three and six digits leave the alpha to the default of Rgba8, 255, so the colour is opaque.
    switch (digits.size()) {
        case 3:
            return Color::Rgba8(nibble(0), nibble(1), nibble(2));
        case 4:
            return Color::Rgba8(nibble(0), nibble(1), nibble(2), nibble(3));
        case 6:
            return Color::Rgba8(byte(0), byte(2), byte(4));
        case 8:
            return Color::Rgba8(byte(0), byte(2), byte(4), byte(6));
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
        text.back() == text.front()) {
        text = text.substr(1, text.size() - 2);
    }
    if (text.empty()) return std::nullopt;
    if (text.front() == '#') return ParseHex(text.substr(1));
    std::string lower(text);
    // The standard tolower takes only unsigned char values and EOF, so a negative char has to be
    // converted first.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [name, color] : NAMED_COLORS) {
        if (name == lower) return color;
    }
    return std::nullopt;
}

std::uint8_t Color::ToByte(float component) {
    const float clamped = std::clamp(component, 0.0f, 1.0f);
    // Adding a half rounds to the nearest byte instead of down: 0.5 gives 127.5 + 0.5 = 128, and 1
    // gives 255.5, cut to 255.
    return static_cast<std::uint8_t>(clamped * 255.0f + 0.5f);
}

}  // namespace Velmora::Runtime
