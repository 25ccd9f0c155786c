// The game's labels through SDL2_ttf: Noto Sans for the interface (DejaVu Sans when it is
// missing), Nanum Gothic for Korean and whatever Noto lacks, chosen per character. A label
// with a font of its own (TextStyle::font, its language's face) writes with that face first
// and takes only the characters it lacks from the chain; a font file that cannot be opened is
// reported once and leaves its labels on the chain. The fallback faces (Korean, symbols) are
// large files: each is opened the first time a character needs it, so a game that writes only
// Latin labels never holds them. Text is
// laid out once per (text, size, width) and each coloured run is rendered once, in white, as a
// texture tinted at draw time: a label that only changes colour or fades costs no rendering.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/render/RenderDevice.h"
#include "runtime/sdl/SdlHandles.h"
#include "runtime/sdl/SdlScreenMapping.h"
#include "runtime/sdl/SdlTextureCache.h"

namespace Velmora::Runtime::Sdl {

class TextRenderer {
public:
    static constexpr std::size_t GLYPH_RUN_CACHE = 512;
    // Bytes of rendered runs kept (see SdlTextureCache.h): a screen's labels take far less.
    static constexpr std::size_t GLYPH_RUN_BUDGET = 2 * 1024 * 1024;
    static constexpr std::size_t LAYOUT_CACHE = 256;

    explicit TextRenderer(SDL_Renderer* renderer);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // False when no interface font could be opened; labels then draw nothing.
    [[nodiscard]] bool HasFonts() const { return _faces[0].available; }

    void Draw(std::string_view text, const Rect& rect, const TextStyle& style,
              const ScreenMapping& mapping);
    [[nodiscard]] TextExtent Measure(std::string_view text, const TextStyle& style, float maxWidth,
                                     const ScreenMapping& mapping);

    // Number of glyph runs rendered so far (each becomes one cached texture).
    [[nodiscard]] int RenderedRuns() const { return _renderedRuns; }
    // Whether the Korean fallback face has been opened (it is only when a character needs it).
    [[nodiscard]] bool KoreanFaceOpen() const;
    void ClearCaches();
    // A whole picture begins: runs only earlier pictures used may give way.
    void NewPicture() { _runs.NewPicture(); }

private:
    // Font files by role; the weight picks the first or second of each pair. The labels' own
    // fonts are added after these, as they are first asked for.
    enum Face {
        UI_REGULAR,
        UI_BOLD,
        KOREAN_REGULAR,
        KOREAN_BOLD,
        SYMBOL_REGULAR,
        SYMBOL_BOLD,
        FACES
    };

    struct FaceInfo {
        std::string file;
        bool available = false;
        bool tried = false;       // the probe was opened, or opening it failed
        FontPtr probe;            // a small instance for glyph coverage checks
        bool emboldened = false;  // a label's font drawn bold: the one file, made bold
    };

    // A label's own font: its faces for regular and bold, or -1 when the file cannot be opened.
    struct ChosenFont {
        int regular = -1;
        int bold = -1;
    };

    struct Piece {
        std::string text;
        int face = 0;
        int run = 0;
        int line = 0;
        int x = 0;  // pixels from the start of its line
        int y = 0;  // pixels from the top of the block (baseline-aligned)
    };

    struct Layout {
        std::vector<Piece> pieces;
        std::vector<int> lineWidths;
        std::vector<std::optional<Color>> runColors;
        int width = 0;
        int height = 0;
    };

    struct GlyphRun {
        TexturePtr texture;
        int width = 0;
        int height = 0;
    };

    const Layout& GetLayout(std::string_view text, const TextStyle& style, int pixelSize,
                            int maxWidth);
    Layout BuildLayout(std::string_view text, const TextStyle& style, int pixelSize, int maxWidth);
    TTF_Font* Font(int face, int pixelSize, int outline);
    // The face of a label's own font file (-1: none, or the file cannot be opened).
    int ChosenFace(const std::string& file, bool bold);
    int FaceFor(char32_t codepoint, bool bold, int chosen);
    // Opens a face's probe the first time it is asked for; false when the file cannot be read.
    bool OpenFace(int face);
    int TextWidth(int face, int pixelSize, const std::string& text);
    const GlyphRun* Run(int face, int pixelSize, int outline, const std::string& text);
    void Blit(const GlyphRun& run, int x, int y, Color color);

    SDL_Renderer* _renderer;
    bool _ttfReady = false;
    std::vector<FaceInfo> _faces = std::vector<FaceInfo>(FACES);
    std::unordered_map<std::string, ChosenFont> _chosen;
    LruCache<std::string, FontPtr> _fonts{64};
    LruCache<std::string, GlyphRun> _runs{GLYPH_RUN_CACHE, GLYPH_RUN_BUDGET};
    LruCache<std::string, Layout> _layouts{LAYOUT_CACHE};
    int _renderedRuns = 0;
};

}  // namespace Velmora::Runtime::Sdl
