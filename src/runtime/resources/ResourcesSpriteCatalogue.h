// The sprite catalogue: every sprite name the game draws ("pae_default", "pae_base_001" ...)
// mapped to its source, read from sprites/catalogue.json:
//   { "<name>": {"svg": "<file relative to sprites/>", "size": [w, h]},
//     "<name>": {"emoji": "<glyph>", "size": [w, h], "emoji_scale": 0.8, "tint": "#rrggbb"} }
// "size" is the native size in reference pixels; without it an SVG keeps its own size and an
// emoji is 128 x 128. Optional "pivot": [x, y] (fractions, from the top-left) and
// "pixels_per_unit". Broken entries are logged and left out; a name that is not there is
// logged once and yields no sprite.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/render/GraphicsSprite.h"

namespace Velmora::Runtime {

class SpriteCatalogue {
public:
    // Adds the entries of one catalogue file; names already known keep their first source.
    // False (and a log line) when the file cannot be read or is not a JSON object.
    bool LoadFile(const std::filesystem::path& file);
    // Same, from text; `baseDir` is the folder SVG paths are relative to, `origin` names the
    // text in log lines.
    bool LoadJson(std::string_view json, const std::filesystem::path& baseDir,
                  std::string_view origin);

    // The sprite, or null after logging "sprite not found: <name>" (once per name).
    [[nodiscard]] SpriteHandle Get(std::string_view name);
    [[nodiscard]] bool Contains(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> Names() const;
    [[nodiscard]] std::size_t Size() const { return _entries.size(); }
    void Clear();

    // Width and height an SVG file declares (width/height attributes, else its viewBox).
    [[nodiscard]] static std::optional<std::pair<float, float>> SvgSize(
        const std::filesystem::path& file);
    // The same for an SVG file's text.
    [[nodiscard]] static std::optional<std::pair<float, float>> SvgSizeOfText(
        std::string_view text);

private:
    struct Entry {
        Sprite sprite;
        bool hasSize = false;
        SpriteHandle built;  // made on first use
        bool broken = false;
    };

    SpriteHandle Build(const std::string& name, Entry& entry);
    void LogMissingOnce(std::string_view name, std::string_view why);

    std::map<std::string, Entry, std::less<>> _entries;
    std::set<std::string, std::less<>> _reported;
};

}  // namespace Velmora::Runtime
