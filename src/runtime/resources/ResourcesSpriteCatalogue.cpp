// Sprite catalogue loading and look-up; see ResourcesSpriteCatalogue.h.
#include "runtime/resources/ResourcesSpriteCatalogue.h"

#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "runtime/core/Log.h"
#include "runtime/resources/Resources.h"

namespace Velmora::Runtime {

namespace {

// Width and height of an emoji without a "size", and of an SVG whose own size cannot be read.
constexpr float DEFAULT_EMOJI_SIZE = 128.0f;
// The upper bound of "size" in the catalogue. The error text in LoadJson spells the number out, so
// the two must change together.
constexpr float MAX_SPRITE_SIZE = 4096.0f;

std::uint64_t NextSpriteId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// None when the file cannot be opened or a read fails; an empty file gives an empty string.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

// Reads a [a, b] pair of positive numbers, within sane bounds.
std::optional<std::pair<float, float>> ReadPair(const nlohmann::json& value, float lo, float hi) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        return std::nullopt;
    }
    const float a = value[0].get<float>();
    const float b = value[1].get<float>();
    // Both ends are allowed. Written as a negated test, it also refuses NaN, for which every
    // comparison is false.
    if (!(a >= lo && a <= hi && b >= lo && b <= hi)) return std::nullopt;
    return std::make_pair(a, b);
}

// Takes a plain number or one in px: for "24px" stof uses two characters and leaves "px", which
// passes. "100%" and "2em" leave other units and give none, so the caller can turn to the viewBox.
std::optional<float> ParseLength(const std::string& text) {
    try {
        std::size_t used = 0;
        const float v = std::stof(text, &used);
        const std::string unit = text.substr(used);
        if (!(unit.empty() || unit == "px") || !(v > 0.0f)) return std::nullopt;
        return v;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The value of attribute `name` in an SVG start tag (`name = "value"` or with single quotes,
// after white space), read in one pass: a file's attribute may be as long as the file.
std::optional<std::string> SvgAttribute(std::string_view tag, std::string_view name) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    for (std::size_t at = tag.find(name); at != std::string_view::npos;
         at = tag.find(name, at + 1)) {
        // The name must follow white space, so that a search for "width" does not stop at the end
        // of "stroke-width".
        if (at == 0 || !isSpace(tag[at - 1])) continue;
        std::size_t pos = at + name.size();
        while (pos < tag.size() && isSpace(tag[pos])) ++pos;
        // A longer name that merely begins with this one, or a name without a value, fails here
        // and the search goes on one character later.
        if (pos >= tag.size() || tag[pos] != '=') continue;
        ++pos;
        while (pos < tag.size() && isSpace(tag[pos])) ++pos;
        if (pos >= tag.size() || (tag[pos] != '"' && tag[pos] != '\'')) continue;
        const char quote = tag[pos];
        // Only the kind of quote that opened the value closes it, so the other kind may stand
        // inside. Without a closing quote the search ends at once, as looking further would scan
        // the rest of the text again for every later match.
        const std::size_t end = tag.find(quote, pos + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return std::string(tag.substr(pos + 1, end - pos - 1));
    }
    return std::nullopt;
}

}  // namespace

bool SpriteCatalogue::LoadFile(const std::filesystem::path& file) {
    const auto text = ReadFile(file);
    if (!text) {
        Log::Error("sprite catalogue unreadable: " + file.string());
        return false;
    }
    // SVG paths in the catalogue are taken relative to the folder the catalogue lies in.
    return LoadJson(*text, file.parent_path(), file.string());
}

// False means that the JSON as a whole was of no use. A bad entry is logged and skipped while the
// others still load, so true does not promise that every entry was taken.
bool SpriteCatalogue::LoadJson(std::string_view json, const std::filesystem::path& baseDir,
                               std::string_view origin) {
    // The last argument turns exceptions off; a syntax error comes back as a discarded value
    // instead.
    nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("sprite catalogue is not a JSON object: " + std::string(origin));
        return false;
    }
    for (const auto& item : root.items()) {
        // Named copies, not a structured binding: clang 14 cannot capture those in a lambda.
        const std::string& name = item.key();
        const nlohmann::json& value = item.value();
        // The first definition of a name stands across calls. An entry refused below is never
        // stored, so a later catalogue can still supply that name.
        if (_entries.contains(name)) continue;
        auto bad = [&](std::string_view why) {
            Log::Error("sprite catalogue " + std::string(origin) + ": entry \"" + name + "\" " +
                       std::string(why));
        };
        if (!value.is_object()) {
            bad("is not an object");
            continue;
        }
        Entry entry;
        Sprite& sprite = entry.sprite;
        sprite.name = name;
        // When an entry names both sources, the SVG is taken and the emoji is ignored.
        if (value.contains("svg") && value["svg"].is_string()) {
            const std::string file = value["svg"].get<std::string>();
            // Keeps the joined path below `baseDir`: an absolute path would replace the folder
            // when joined, and ".." would climb out of it.
            if (!Resources::IsSafePath(file)) {
                bad("has an SVG path outside the sprite folder");
                continue;
            }
            sprite.kind = SpriteSourceKind::Svg;
            sprite.svgFile = baseDir / file;
        } else if (value.contains("emoji") && value["emoji"].is_string() &&
                   !value["emoji"].get<std::string>().empty()) {
            sprite.kind = SpriteSourceKind::Emoji;
            sprite.emoji = value["emoji"].get<std::string>();
            // Only a starting value, which a "size" further down replaces.
            sprite.nativeWidth = sprite.nativeHeight = DEFAULT_EMOJI_SIZE;
        } else {
            bad("has neither \"svg\" nor \"emoji\"");
            continue;
        }
        if (value.contains("size")) {
            const auto size = ReadPair(value["size"], 1.0f, MAX_SPRITE_SIZE);
            if (!size) {
                bad("has a bad \"size\" (want [w, h], 1 to 4096)");
                continue;
            }
            sprite.nativeWidth = size->first;
            sprite.nativeHeight = size->second;
            // Tells Build to keep this size and not read one from the SVG.
            entry.hasSize = true;
        }
        if (value.contains("tint")) {
            // A tint that is not a string takes the same way out as one that cannot be parsed, so
            // the whole entry is refused.
            const auto tint = value["tint"].is_string()
                                  ? Color::Parse(value["tint"].get<std::string>())
                                  : std::nullopt;
            if (!tint) {
                bad("has a bad \"tint\" (want \"#rrggbb\")");
                continue;
            }
            sprite.tint = *tint;
        }
        if (value.contains("emoji_scale")) {
            const auto& scale = value["emoji_scale"];
            // Above 0 and up to 4, with 4 itself allowed.
            if (!scale.is_number() || !(scale.get<float>() > 0.0f && scale.get<float>() <= 4.0f)) {
                bad("has a bad \"emoji_scale\" (want a number above 0)");
                continue;
            }
            sprite.emojiScale = scale.get<float>();
        }
        if (value.contains("pivot")) {
            const auto pivot = ReadPair(value["pivot"], -4.0f, 4.0f);
            if (!pivot) {
                bad("has a bad \"pivot\"");
                continue;
            }
            sprite.pivotX = pivot->first;
            sprite.pivotY = pivot->second;
        }
        if (value.contains("pixels_per_unit")) {
            const auto& ppu = value["pixels_per_unit"];
            if (!ppu.is_number() || !(ppu.get<float>() > 0.0f)) {
                bad("has a bad \"pixels_per_unit\"");
                continue;
            }
            sprite.pixelsPerUnit = ppu.get<float>();
        }
        // Reached only when every field given was good, so the map never holds a half-read entry.
        _entries.emplace(name, std::move(entry));
    }
    return true;
}

// A sprite is built on the first request and the same handle is returned from then on. A failed
// build marks the entry broken, so later calls return null without going to the disk; only Clear
// undoes that.
SpriteHandle SpriteCatalogue::Get(std::string_view name) {
    auto it = _entries.find(name);
    if (it == _entries.end()) {
        LogMissingOnce(name, "");
        return nullptr;
    }
    Entry& entry = it->second;
    if (entry.built) return entry.built;
    if (entry.broken) return nullptr;
    entry.built = Build(it->first, entry);
    if (!entry.built) entry.broken = true;
    return entry.built;
}

SpriteHandle SpriteCatalogue::Build(const std::string& name, Entry& entry) {
    // Works on a copy, so the stored entry keeps what the catalogue said and the size and id found
    // here go into the built sprite alone.
    Sprite sprite = entry.sprite;
    if (sprite.kind == SpriteSourceKind::Svg) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(sprite.svgFile, error)) {
            LogMissingOnce(name, " (no file " + sprite.svgFile.string() + ")");
            return nullptr;
        }
        // The catalogue's size comes first, then the one the SVG states, then a square of 128.
        if (!entry.hasSize) {
            if (const auto size = SvgSize(sprite.svgFile)) {
                sprite.nativeWidth = size->first;
                sprite.nativeHeight = size->second;
            } else {
                sprite.nativeWidth = sprite.nativeHeight = DEFAULT_EMOJI_SIZE;
            }
        }
    }
    // Given only once nothing can fail any more. A sprite built again after Clear gets a new id,
    // which tells it from the old one.
    sprite.id = NextSpriteId();
    return std::make_shared<const Sprite>(std::move(sprite));
}

void SpriteCatalogue::LogMissingOnce(std::string_view name, std::string_view why) {
    // The name alone is the key, so only the first reason a name failed is logged.
    if (_reported.contains(name)) return;
    _reported.emplace(name);
    Log::Warning("sprite not found: " + std::string(name) + std::string(why));
}

bool SpriteCatalogue::Contains(std::string_view name) const {
    // Tells that the catalogue has the entry, not that it can be built: Get may still return null
    // when its SVG file is missing.
    return _entries.contains(name);
}

std::vector<std::string> SpriteCatalogue::Names() const {
    std::vector<std::string> names;
    names.reserve(_entries.size());
    for (const auto& [name, entry] : _entries) names.push_back(name);
    return names;
}

// Sprites handed out earlier stay alive through their shared pointers. Missing names can be logged
// afresh.
void SpriteCatalogue::Clear() {
    _entries.clear();
    _reported.clear();
}

std::optional<std::pair<float, float>> SpriteCatalogue::SvgSize(const std::filesystem::path& file) {
    const auto text = ReadFile(file);
    if (!text) return std::nullopt;
    return SvgSizeOfText(*text);
}

std::optional<std::pair<float, float>> SpriteCatalogue::SvgSizeOfText(std::string_view text) {
    const std::size_t open = text.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t close = text.find('>', open);
    const std::string_view tag =
        text.substr(open, close == std::string_view::npos ? 4096 : close - open);
    auto attribute = [tag](std::string_view attr) { return SvgAttribute(tag, attr); };
    const auto width = attribute("width");
    const auto height = attribute("height");
    if (width && height) {
        const auto w = ParseLength(*width);
        const auto h = ParseLength(*height);
        // Both lengths must be usable. With width "100%" and height "32" neither is taken, and the
        // viewBox decides.
        if (w && h) return std::make_pair(*w, *h);
    }
    // Its four numbers are x, y, width and height, parted by spaces or commas: "0 0 24 32" and
    // "0,0,24,32" both give 24 by 32. The origin is read only to get past it.
    if (const auto viewBox = attribute("viewBox")) {
        std::istringstream in(*viewBox);
        float x = 0, y = 0, w = 0, h = 0;
        char comma = 0;
        if (!(in >> x)) return std::nullopt;
        if (in.peek() == ',') in >> comma;
        in >> y;
        if (in.peek() == ',') in >> comma;
        in >> w;
        if (in.peek() == ',') in >> comma;
        in >> h;
        // One failed read leaves the stream failed, so this single test covers all the reads
        // above. Meeting the end of the text right after the last number does not count as a
        // failure.
        if (in && w > 0 && h > 0) return std::make_pair(w, h);
    }
    return std::nullopt;
}

}  // namespace Velmora::Runtime
