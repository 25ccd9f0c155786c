// Loading and rasterising catalogue entries exactly the way the game's SDL layer does:
// SVG through SDL2_image's sized loader, emoji through SDL2_ttf at the font's bitmap strike.
#include "Catalogue.h"

#include <SDL_image.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace spritepreview {

namespace {
constexpr const char* EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
// Every emoji is rasterised at this one size, whatever size was asked for; FitInto then scales the
// result to the requested box.
constexpr int EMOJI_STRIKE = 109;

// Scales src into a fresh transparent w x h surface, centred and aspect kept.
Surface FitInto(SDL_Surface* src, int w, int h, float fill) {
    Surface out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!out) return nullptr;
    SDL_FillRect(out.get(), nullptr, SDL_MapRGBA(out->format, 0, 0, 0, 0));
    // The tighter side decides the scale. A 136 x 128 source in a 64 x 64 box with fill 0.8 has
    // 51.2 pixels to use, so the scale is 51.2 / 136 = 0.376, the result is 51 x 48, and it sits
    // at (6, 8).
    float scale = std::min(w * fill / src->w, h * fill / src->h);
    SDL_Rect dst{0, 0, static_cast<int>(src->w * scale + 0.5f),
                 static_cast<int>(src->h * scale + 0.5f)};
    dst.x = (w - dst.w) / 2;
    dst.y = (h - dst.h) / 2;
    // Works on a converted copy, so the blend mode set next does not change the caller's surface.
    Surface conv(SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0));
    if (!conv) return nullptr;
    // Pixels are copied with their alpha. Blending them onto the transparent surface would mix
    // black into soft edges, which would show once the sprite is drawn over a background.
    SDL_SetSurfaceBlendMode(conv.get(), SDL_BLENDMODE_NONE);
    SDL_BlitScaled(conv.get(), nullptr, out.get(), &dst);
    return out;
}
}  // namespace

bool DecodeUtf8(const std::string& text, std::vector<Uint32>& out) {
    out.clear();
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the length: 110 starts two bytes, 1110 three, 11110 four.
        // A stray continuation byte gives 0 and is rejected, and the length is checked against the
        // text before any further byte is read.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > text.size()) return false;
        // The shift masks off the length bits, leaving 0x07 for four bytes. F0 9F 8D 84 builds up
        // as 0, 0x1F, 0x7CD, 0x1F344.
        Uint32 cp = len == 1 ? c : c & (0x7F >> len);
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(text[i + k]);
            if ((cc >> 6) != 2) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(cp);
        i += len;
    }
    return true;
}

// The font has to be closed before TTF_Quit, so the catalogue must be gone by then.
Catalogue::~Catalogue() {
    if (_emojiFont) TTF_CloseFont(_emojiFont);
}

// Stops at the first bad entry. Those read before it are already stored, so after a false result
// the catalogue is incomplete.
bool Catalogue::Load(const std::string& dir, std::string& error) {
    _dir = dir;
    std::ifstream in(dir + "/catalogue.json");
    if (!in) {
        error = "cannot open " + dir + "/catalogue.json";
        return false;
    }
    // The last argument turns exceptions off; malformed JSON comes back as a discarded value,
    // tested next.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "catalogue.json is not a JSON object";
        return false;
    }
    for (auto& [name, src] : doc.items()) {
        Entry e;
        e.name = name;
        if (!src.is_object()) {
            error = name + ": entry is not an object";
            return false;
        }
        if (src.contains("svg") && src["svg"].is_string()) e.svg = src["svg"];
        if (src.contains("emoji") && src["emoji"].is_string()) e.emoji = src["emoji"];
        // The two tests are equal when both sources are given or neither is, and both cases are
        // errors. A source that is not a string counts as not given.
        if (e.svg.empty() == e.emoji.empty()) {
            error = name + ": needs exactly one of \"svg\" and \"emoji\"";
            return false;
        }
        if (src.contains("size")) {
            auto& s = src["size"];
            if (!s.is_array() || s.size() != 2 || !s[0].is_number_integer() ||
                !s[1].is_number_integer() || s[0] <= 0 || s[1] <= 0) {
                error = name + ": size must be two positive integers";
                return false;
            }
            e.width = s[0];
            e.height = s[1];
        }
        if (src.contains("emoji_scale") && src["emoji_scale"].is_number())
            e.emojiScale = src["emoji_scale"];
        // Stores the index the entry is about to get. A pointer would dangle when the vector grows
        // and moves its entries.
        _byName[name] = _entries.size();
        _entries.push_back(std::move(e));
    }
    return true;
}

const Entry* Catalogue::Find(const std::string& name) const {
    auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : &_entries[it->second];
}

// Load accepts exactly one source per entry, so an empty svg means an emoji.
Surface Catalogue::Render(const Entry& entry, int w, int h, std::string& error) {
    return entry.svg.empty() ? RenderEmoji(entry, w, h, error) : RenderSvg(entry, w, h, error);
}

Surface Catalogue::RenderSvg(const Entry& entry, int w, int h, std::string& error) {
    std::string path = _dir + "/" + entry.svg;
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        error = "cannot open " + path;
        return nullptr;
    }
    Surface raw(IMG_LoadSizedSVG_RW(rw, w, h));
    // The sized SVG loader does not close its stream, so it is closed here, before the result is
    // tested.
    SDL_RWclose(rw);
    if (!raw || raw->w == 0 || raw->h == 0) {
        error = "cannot rasterise " + path + ": " + IMG_GetError();
        return nullptr;
    }
    // The loader keeps the aspect ratio, so one side can come out short: a square drawing asked
    // for at 100 x 60 arrives as 60 x 60, and FitInto centres it with 20 pixels on either side.
    if (raw->w == w && raw->h == h) return raw;
    return FitInto(raw.get(), w, h, 1.0f);
}

// Opens the font on first need and keeps it, so a catalogue of SVG files alone never needs the
// font installed.
bool Catalogue::OpenEmojiFont(std::string& error) {
    if (_emojiFont) return true;
    _emojiFont = TTF_OpenFont(EMOJI_FONT, EMOJI_STRIKE);
    if (!_emojiFont) error = std::string("cannot open emoji font: ") + TTF_GetError();
    return _emojiFont != nullptr;
}

Surface Catalogue::RenderEmoji(const Entry& entry, int w, int h, std::string& error) {
    if (!OpenEmojiFont(error)) return nullptr;
    SDL_Color white{255, 255, 255, 255};
    Surface glyph(TTF_RenderUTF8_Blended(_emojiFont, entry.emoji.c_str(), white));
    if (!glyph) {
        error = entry.name + ": cannot render emoji: " + TTF_GetError();
        return nullptr;
    }
    return FitInto(glyph.get(), w, h, entry.emojiScale);
}

std::vector<std::string> Catalogue::Check() {
    std::vector<std::string> problems;
    std::string error;
    for (const Entry& e : _entries) {
        if (!e.emoji.empty()) {
            std::vector<Uint32> cps;
            if (!DecodeUtf8(e.emoji, cps) || cps.empty()) {
                problems.push_back(e.name + ": emoji is not valid UTF-8");
                continue;
            }
            if (!OpenEmojiFont(error)) {
                problems.push_back(error);
                // Without the font every later emoji would fail the same way, so one message ends
                // the check.
                return problems;
            }
            // One code point only: SDL_ttf draws a sequence glyph by glyph.
            if (cps.size() != 1) problems.push_back(e.name + ": emoji is a sequence");
            for (Uint32 cp : cps)
                if (!TTF_GlyphIsProvided32(_emojiFont, cp)) {
                    std::ostringstream s;
                    s << e.name << ": U+" << std::hex << std::uppercase << cp
                      << " is not in the emoji font";
                    problems.push_back(s.str());
                }
        }
        // Draws each entry once at its native size, or 64 where none is given, and throws the
        // picture away; only the error matters.
        int w = e.width > 0 ? e.width : 64, h = e.height > 0 ? e.height : 64;
        if (!Render(e, w, h, error)) problems.push_back(e.name + ": " + error);
    }
    return problems;
}

}  // namespace spritepreview
