// Sprite catalogue as the preview tool reads it: every name with its source (one of our SVG
// files or an emoji glyph) and its native size, rasterised on demand at any pixel size.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace spritepreview {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct Entry {
    std::string name;
    std::string svg;    // path relative to the sprites folder, empty for an emoji
    std::string emoji;  // UTF-8 text, empty for an SVG
    int width = 0;      // native size at the 720 x 1280 reference; 0 when not given
    int height = 0;
    float emojiScale = 0.8f;
};

class Catalogue {
public:
    // Reads <dir>/catalogue.json; on failure returns false and fills error.
    bool Load(const std::string& dir, std::string& error);
    ~Catalogue();

    const std::vector<Entry>& Entries() const { return _entries; }
    const Entry* Find(const std::string& name) const;

    // The sprite drawn into a w x h box (aspect kept, centred), or null with error set.
    Surface Render(const Entry& entry, int w, int h, std::string& error);

    // Problems a player would see: SVG files that do not parse, emoji the font lacks.
    std::vector<std::string> Check();

private:
    Surface RenderSvg(const Entry& entry, int w, int h, std::string& error);
    Surface RenderEmoji(const Entry& entry, int w, int h, std::string& error);
    bool OpenEmojiFont(std::string& error);

    std::string _dir;
    std::vector<Entry> _entries;
    std::map<std::string, size_t> _byName;
    TTF_Font* _emojiFont = nullptr;
};

// Decodes UTF-8 into code points; false on a malformed sequence.
bool DecodeUtf8(const std::string& text, std::vector<Uint32>& out);

}  // namespace spritepreview
