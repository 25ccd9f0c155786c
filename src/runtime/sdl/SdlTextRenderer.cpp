// Label layout and drawing; see SdlTextRenderer.h.
#include "runtime/sdl/SdlTextRenderer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "runtime/core/Log.h"
#include "runtime/render/GraphicsRichText.h"
#include "runtime/sdl/SdlFontFile.h"
#include "util/Utf.h"

namespace Velmora::Runtime::Sdl {

namespace {

// Lays out label text and draws it from cached textures. Draw and Measure turn the style's sizes
// into pixels and ask GetLayout, which on a miss has BuildLayout parse the markup, pick a face for
// each character, break lines and place the pieces. Draw then fetches each piece's white texture
// through Run and tints it for shadow, outline and fill, so the style's colours are in no cache
// key. Faces are indices into one list, to which fonts named by a style are appended, and these
// indices key the font and run caches.
constexpr const char* NOTO = "/usr/share/fonts/truetype/noto/";
constexpr const char* DEJAVU = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* NANUM = "/usr/share/fonts/truetype/nanum/";
// Draw and Measure apply the same cap, so a huge label is measured at the size it is drawn at.
constexpr int MAX_PIXEL_SIZE = 512;

// A path that cannot be examined counts as missing. An empty result marks the face as having no
// file, and OpenFace then never opens it.
std::string FirstExisting(std::initializer_list<std::string> files) {
    std::error_code error;
    for (const std::string& file : files) {
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    return {};
}

// One character on its way into a layout: its UTF-8 bytes, the index of its face and the index of
// the markup run it came from.
struct Glyph {
    std::string bytes;
    int face = 0;
    int run = 0;
};

enum class TokenKind { Word, Space, Newline };

// Neighbouring characters of one kind, the unit that line breaking moves. The width is filled in
// only when the lines are built.
struct Token {
    TokenKind kind = TokenKind::Word;
    std::vector<Glyph> glyphs;
    int width = 0;
};

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer) : _renderer(renderer) {
    _ttfReady = TTF_Init() == 0;
    const std::string noto = NOTO;
    const std::string dejavu = DEJAVU;
    const std::string nanum = NANUM;
    _faces[UI_REGULAR].file =
        FirstExisting({noto + "NotoSans-Regular.ttf", dejavu + "DejaVuSans.ttf"});
    // The regular face's file is the last resort here, so that face has to be chosen first.
    _faces[UI_BOLD].file = FirstExisting(
        {noto + "NotoSans-Bold.ttf", dejavu + "DejaVuSans-Bold.ttf", _faces[UI_REGULAR].file});
    _faces[KOREAN_REGULAR].file = FirstExisting({nanum + "NanumGothic.ttf"});
    _faces[KOREAN_BOLD].file =
        FirstExisting({nanum + "NanumGothicBold.ttf", nanum + "NanumGothic.ttf"});
    _faces[SYMBOL_REGULAR].file = FirstExisting({dejavu + "DejaVuSans.ttf"});
    _faces[SYMBOL_BOLD].file =
        FirstExisting({dejavu + "DejaVuSans-Bold.ttf", dejavu + "DejaVuSans.ttf"});
    // The interface faces are needed by the first label; the fallbacks wait for a character.
    OpenFace(UI_REGULAR);
    OpenFace(UI_BOLD);
    if (!_faces[UI_REGULAR].available) {
        Log::Error(
            "no interface font found (fonts-noto-core or fonts-dejavu-core): labels stay empty");
    }
    if (_faces[KOREAN_REGULAR].file.empty()) {
        Log::Warning("no Korean font found (fonts-nanum): Korean labels show empty boxes");
    }
}

// Tries a face once and remembers the outcome, so a missing font costs nothing on later
// characters. The probe, opened at 16 pixels, is there to ask which characters the font has; text
// is measured and drawn with the fonts from Font.
bool TextRenderer::OpenFace(int face) {
    FaceInfo& info = _faces[static_cast<std::size_t>(face)];
    if (!info.tried) {
        info.tried = true;
        if (_ttfReady && !info.file.empty()) info.probe = OpenMappedFont(info.file, 16);
        info.available = info.probe != nullptr;
        if (!info.available && face == KOREAN_REGULAR && !info.file.empty()) {
            Log::Warning("Korean font \"" + info.file +
                         "\" cannot be opened: Korean labels show empty boxes");
        }
    }
    return info.available;
}

bool TextRenderer::KoreanFaceOpen() const {
    return _faces[KOREAN_REGULAR].probe != nullptr || _faces[KOREAN_BOLD].probe != nullptr;
}

TextRenderer::~TextRenderer() {
    // Textures, fonts and probes are released here because the fonts must be closed before
    // TTF_Quit, and the run textures while their SDL renderer still exists.
    _layouts.Clear();
    _runs.Clear();
    _fonts.Clear();
    for (FaceInfo& face : _faces) face.probe.reset();
    if (_ttfReady) TTF_Quit();
}

// The open fonts are kept, so the next label only has to be laid out and rendered again.
void TextRenderer::ClearCaches() {
    _layouts.Clear();
    _runs.Clear();
}

TTF_Font* TextRenderer::Font(int face, int pixelSize, int outline) {
    // A font of its own per outline, though each holds its own copy of the face's shaping
    // tables: switching one font's outline empties its glyph store, and a screen's labels
    // then cost five times as much to lay out and render (bench_text).
    const std::string key =
        std::to_string(face) + "/" + std::to_string(pixelSize) + "/" + std::to_string(outline);
    // The font belongs to the cache; callers use the pointer at once and ask again next time.
    if (FontPtr* found = _fonts.Find(key)) return found->get();
    const FaceInfo& info = _faces[static_cast<std::size_t>(face)];
    FontPtr font = OpenMappedFont(info.file, pixelSize);
    // A failure is not stored, so the next request tries the file again.
    if (!font) return nullptr;
    if (info.emboldened) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    if (outline > 0) TTF_SetFontOutline(font.get(), outline);
    return _fonts.Insert(key, std::move(font)).get();
}

// Gives the face index for a font file named by a style, or -1 when there is no file or no font
// library. Both outcomes of opening it are stored, so a broken file is reported once.
int TextRenderer::ChosenFace(const std::string& file, bool bold) {
    if (file.empty() || !_ttfReady) return -1;
    auto found = _chosen.find(file);
    if (found == _chosen.end()) {
        ChosenFont chosen;
        FontPtr probe = OpenMappedFont(file, 16);
        if (probe) {
            // One file becomes two entries at the end of the list, a plain one and one that Font
            // makes bold by style. With 6 faces in the list they get the indices 6 and 7.
            chosen.regular = static_cast<int>(_faces.size());
            _faces.push_back(FaceInfo{file, true, true, std::move(probe), false});
            chosen.bold = static_cast<int>(_faces.size());
            _faces.push_back(FaceInfo{file, true, true, OpenMappedFont(file, 16), true});
            // If the second opening fails, bold text uses the plain entry.
            if (!_faces.back().probe) chosen.bold = chosen.regular;
        } else {
            Log::Warning("font \"" + file + "\" cannot be opened (" + TTF_GetError() +
                         "): its labels use the default fonts");
        }
        found = _chosen.emplace(file, chosen).first;
    }
    return bold ? found->second.bold : found->second.regular;
}

// Prefers the style's own font, then the interface face, then Korean, then symbols. Fallback files
// are opened only when a character gets that far: a Hangul letter missing from the interface face
// opens the Korean one.
int TextRenderer::FaceFor(char32_t codepoint, bool bold, int chosen) {
    if (chosen >= 0 &&
        TTF_GlyphIsProvided32(_faces[static_cast<std::size_t>(chosen)].probe.get(), codepoint)) {
        return chosen;
    }
    const int primary = bold ? UI_BOLD : UI_REGULAR;
    // ASCII goes to the interface face without asking the font, which spares plain labels the
    // search.
    if (codepoint < 0x80) return primary;
    const std::array<int, 3> chain{primary, bold ? KOREAN_BOLD : KOREAN_REGULAR,
                                   bold ? SYMBOL_BOLD : SYMBOL_REGULAR};
    for (int face : chain) {
        if (OpenFace(face) &&
            TTF_GlyphIsProvided32(_faces[static_cast<std::size_t>(face)].probe.get(), codepoint)) {
            return face;
        }
    }
    // No face has the character, so the interface face draws its own missing-glyph sign.
    return primary;
}

int TextRenderer::TextWidth(int face, int pixelSize, const std::string& text) {
    // Measured without the outline, so an outline changes neither line breaks nor positions.
    TTF_Font* font = Font(face, pixelSize, 0);
    int w = 0;
    int h = 0;
    if (font == nullptr || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

const TextRenderer::Layout& TextRenderer::GetLayout(std::string_view text, const TextStyle& style,
                                                    int pixelSize, int maxWidth) {
    // The key holds everything that shapes a layout: pixel size, weight, markup, width, line
    // spacing, font and text. Colour is left out, so a label that only changes its style colour
    // reuses its layout.
    std::string key;
    key.reserve(text.size() + 48);
    key += std::to_string(pixelSize);
    key += style.weight == FontWeight::Bold ? 'B' : 'R';
    key += style.rich ? 'r' : 'p';
    // Unwrapped text does not depend on the width, so -1 lets boxes of all widths share one
    // layout.
    key += std::to_string(style.wrap ? maxWidth : -1);
    key += '/';
    // The spacing goes in as whole thousandths, 1.25 as 1250.
    key += std::to_string(static_cast<int>(std::lround(style.lineSpacing * 1000.0f)));
    key += '/';
    key += style.font;
    key += '|';
    key.append(text);
    if (Layout* found = _layouts.Find(key)) return *found;
    // The reference points into the cache. Draw holds it while it calls Run, which fills the font
    // and run caches but adds no layout.
    return _layouts.Insert(key, BuildLayout(text, style, pixelSize, style.wrap ? maxWidth : 0));
}

// Works in three steps: characters to tokens, tokens to lines, lines to pieces. Piece positions
// are relative to the label's top left corner, and the line widths are kept so that Draw can align
// each line. A maxWidth of 0 means no wrapping.
TextRenderer::Layout TextRenderer::BuildLayout(std::string_view text, const TextStyle& style,
                                               int pixelSize, int maxWidth) {
    Layout layout;
    std::vector<TextRun> runs;
    if (style.rich) {
        runs = RichText::Parse(text);
    } else {
        runs.push_back(TextRun{std::string(text), std::nullopt, false});
    }
    const bool baseBold = style.weight == FontWeight::Bold;
    // Both weights are looked up even for a regular label, because markup can make single runs
    // bold.
    const int chosenRegular = ChosenFace(style.font, false);
    const int chosenBold = ChosenFace(style.font, true);

    // Characters to tokens: words, spaces and line breaks, each character with its face.
    std::vector<Token> tokens;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        // One entry per run, in order, so a piece's run number indexes this list directly.
        layout.runColors.push_back(runs[r].color);
        const std::string& s = runs[r].text;
        const bool bold = baseBold || runs[r].bold;
        std::size_t at = 0;
        while (at < s.size()) {
            std::size_t next = at;
            const char32_t cp = Util::Utf::NextCodePoint(s, next);
            const std::size_t length = next - at;
            const TokenKind kind = cp == U'\n'                   ? TokenKind::Newline
                                   : (cp == U' ' || cp == U'\t') ? TokenKind::Space
                                                                 : TokenKind::Word;
            // Dropped, so "\r\n" makes one line break.
            if (cp == U'\r') {
                at += length;
                continue;
            }
            // Tokens continue across runs, so a word with a coloured middle is not broken there.
            // Each newline gets a token of its own, and two in a row leave an empty line.
            if (tokens.empty() || tokens.back().kind != kind || kind == TokenKind::Newline) {
                tokens.push_back(Token{kind, {}, 0});
            }
            Glyph glyph{cp == U'\t' ? std::string(" ") : s.substr(at, length),
                        FaceFor(cp, bold, bold ? chosenBold : chosenRegular), static_cast<int>(r)};
            tokens.back().glyphs.push_back(std::move(glyph));
            at += length;
        }
    }

    // Adds up the widths of the characters from `from` up to but not including `to`. Each stretch
    // of one face is measured as one string, because kerning makes it differ from the sum of
    // single characters.
    auto measure = [&](const std::vector<Glyph>& glyphs, std::size_t from, std::size_t to) {
        int width = 0;
        std::size_t i = from;
        while (i < to) {
            std::string segment;
            const int face = glyphs[i].face;
            while (i < to && glyphs[i].face == face) segment += glyphs[i++].bytes;
            width += TextWidth(face, pixelSize, segment);
        }
        return width;
    };

    // Greedy line filling; a word wider than the line is cut between characters.
    std::vector<std::vector<Glyph>> lines(1);
    int lineWidth = 0;
    for (Token& token : tokens) {
        if (token.kind == TokenKind::Newline) {
            lines.emplace_back();
            lineWidth = 0;
            continue;
        }
        token.width = measure(token.glyphs, 0, token.glyphs.size());
        if (token.kind == TokenKind::Space) {
            // With a limit of 100, a line at 96 and a space of 6, the line ends here. On an empty
            // line the spaces are kept, so indentation survives.
            if (maxWidth > 0 && lineWidth + token.width > maxWidth && !lines.back().empty()) {
                lines.emplace_back();
                lineWidth = 0;
                continue;  // spaces at a wrap are dropped
            }
            lines.back().insert(lines.back().end(), token.glyphs.begin(), token.glyphs.end());
            lineWidth += token.width;
            continue;
        }
        // A word of 50 after 60 of 100 moves to the next line. The check for a width above 0
        // avoids an empty line before a word that is too wide by itself.
        if (maxWidth > 0 && lineWidth + token.width > maxWidth && lineWidth > 0) {
            // Trailing spaces would count in the line's width and push centred or right-aligned
            // text off its place.
            while (!lines.back().empty() && lines.back().back().bytes == " ") {
                lines.back().pop_back();
            }
            lines.emplace_back();
            lineWidth = 0;
        }
        // The line has no width yet at this point, because the step above broke any line that had
        // some.
        if (maxWidth > 0 && token.width > maxWidth) {
            std::size_t start = 0;
            while (start < token.glyphs.size()) {
                // At least one character is taken each time, so the loop ends even when the box is
                // narrower than a character. If ten characters measure 30 each and the limit is
                // 100, the parts are 3, 3, 3 and 1, and the next word continues after the last
                // part.
                std::size_t end = start + 1;
                while (end < token.glyphs.size() &&
                       measure(token.glyphs, start, end + 1) <= maxWidth) {
                    ++end;
                }
                lines.back().insert(lines.back().end(),
                                    token.glyphs.begin() + static_cast<std::ptrdiff_t>(start),
                                    token.glyphs.begin() + static_cast<std::ptrdiff_t>(end));
                lineWidth = measure(token.glyphs, start, end);
                start = end;
                if (start < token.glyphs.size()) {
                    lines.emplace_back();
                    lineWidth = 0;
                }
            }
            continue;
        }
        lines.back().insert(lines.back().end(), token.glyphs.begin(), token.glyphs.end());
        lineWidth += token.width;
    }

    const int chosenBase = baseBold ? chosenBold : chosenRegular;
    // The label's base face sets the baseline and line height for all lines, whatever faces the
    // characters use. Without a font the pixel size stands in for both.
    TTF_Font* primary =
        Font(chosenBase >= 0 ? chosenBase : (baseBold ? UI_BOLD : UI_REGULAR), pixelSize, 0);
    const int ascent = primary != nullptr ? TTF_FontAscent(primary) : pixelSize;
    const int skip = primary != nullptr ? TTF_FontLineSkip(primary) : pixelSize;
    // A line skip of 30 at spacing 1.2 gives 36 pixels.
    const int lineHeight = std::max(1, static_cast<int>(std::lround(skip * style.lineSpacing)));
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const auto& glyphs = lines[l];
        int x = 0;
        std::size_t i = 0;
        while (i < glyphs.size()) {
            Piece piece;
            piece.face = glyphs[i].face;
            piece.run = glyphs[i].run;
            piece.line = static_cast<int>(l);
            // A piece ends where the face or the run changes, since one texture has one font and
            // one tint.
            while (i < glyphs.size() && glyphs[i].face == piece.face &&
                   glyphs[i].run == piece.run) {
                piece.text += glyphs[i++].bytes;
            }
            piece.x = x;
            TTF_Font* font = Font(piece.face, pixelSize, 0);
            const int faceAscent = font != nullptr ? TTF_FontAscent(font) : ascent;
            // Puts all faces on one baseline: with a base ascent of 26, a piece whose face has 22
            // starts 4 pixels lower.
            piece.y = static_cast<int>(l) * lineHeight + (ascent - faceAscent);
            x += TextWidth(piece.face, pixelSize, piece.text);
            layout.pieces.push_back(std::move(piece));
        }
        // Empty lines add a 0, so the list has an entry for every line number a piece can carry.
        layout.lineWidths.push_back(x);
        layout.width = std::max(layout.width, x);
    }
    layout.height = static_cast<int>(lines.size()) * lineHeight;
    return layout;
}

// Returns the texture of one piece of text, or null when it cannot be made. A failure is stored
// too, with 0 bytes, so it is not rendered again while the entry stays cached.
const TextRenderer::GlyphRun* TextRenderer::Run(int face, int pixelSize, int outline,
                                                const std::string& text) {
    std::string key = std::to_string(face) + "/" + std::to_string(pixelSize) + "/" +
                      std::to_string(outline) + "|" + text;
    if (GlyphRun* found = _runs.Find(key)) return found->texture ? found : nullptr;
    GlyphRun run;
    if (TTF_Font* font = Font(face, pixelSize, outline)) {
        // Rendered in white because tinting multiplies: white times a colour is that colour, and
        // one texture serves them all.
        SurfacePtr surface(
            TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
        if (surface) {
            run.texture.reset(SDL_CreateTextureFromSurface(_renderer, surface.get()));
            run.width = surface->w;
            run.height = surface->h;
            if (run.texture) SDL_SetTextureBlendMode(run.texture.get(), SDL_BLENDMODE_BLEND);
            ++_renderedRuns;
        }
    }
    // Four bytes a pixel: a run of 200 x 40 counts as 32,000 bytes in the cache.
    const std::size_t bytes =
        run.texture ? static_cast<std::size_t>(run.width) * run.height * 4 : 0;
    GlyphRun& stored = _runs.Insert(key, std::move(run), bytes);
    return stored.texture ? &stored : nullptr;
}

void TextRenderer::Blit(const GlyphRun& run, int x, int y, Color color) {
    // The tint stays set on the texture, which other labels share, so colour and alpha are set
    // before every copy.
    SDL_SetTextureColorMod(run.texture.get(), Color::ToByte(color.r), Color::ToByte(color.g),
                           Color::ToByte(color.b));
    SDL_SetTextureAlphaMod(run.texture.get(), Color::ToByte(color.a));
    const SDL_Rect dest{x, y, run.width, run.height};
    SDL_RenderCopy(_renderer, run.texture.get(), nullptr, &dest);
}

void TextRenderer::Draw(std::string_view text, const Rect& rect, const TextStyle& style,
                        const ScreenMapping& mapping) {
    if (text.empty() || !HasFonts() || style.color.a <= 0.0f) return;
    const int pixelSize = std::min(MAX_PIXEL_SIZE, mapping.PixelLength(style.size));
    const SDL_Rect box = mapping.PixelRect(rect);
    const Layout& layout = GetLayout(text, style, pixelSize, box.w);
    int top = box.y;
    // A layout taller than its box gets a negative shift and sticks out evenly: 60 in a box of 40
    // starts 10 pixels above it.
    if (style.verticalAlign == TextVerticalAlign::Middle) top += (box.h - layout.height) / 2;
    if (style.verticalAlign == TextVerticalAlign::Bottom) top += box.h - layout.height;
    // A requested outline is at least one pixel wide, however small the window.
    const int outline = style.outline > 0.0f ? mapping.PixelLength(style.outline) : 0;
    // Shadow offsets may be negative or round to 0, so they do not go through PixelLength, which
    // gives at least 1.
    const int shadowX = static_cast<int>(std::lround(style.shadowX * mapping.scale));
    const int shadowY = static_cast<int>(std::lround(style.shadowY * mapping.scale));
    for (const Piece& piece : layout.pieces) {
        const GlyphRun* run = Run(piece.face, pixelSize, 0, piece.text);
        if (run == nullptr) continue;
        const int lineWidth = layout.lineWidths[static_cast<std::size_t>(piece.line)];
        int x = box.x + piece.x;
        if (style.align == TextAlign::Center) x += (box.w - lineWidth) / 2;
        if (style.align == TextAlign::Right) x += box.w - lineWidth;
        const int y = top + piece.y;
        const auto& markup = layout.runColors[static_cast<std::size_t>(piece.run)];
        Color color = style.color;
        // The markup's alpha is multiplied by the label's, so coloured words fade with the rest:
        // 0.5 in a label at 0.5 gives 0.25.
        if (markup) color = Color{markup->r, markup->g, markup->b, markup->a * style.color.a};
        // Shadow, outline and fill are drawn in this order, each over the one before, and all
        // follow the piece's alpha.
        if (shadowX != 0 || shadowY != 0) {
            Color shadow = style.shadowColor;
            shadow.a *= color.a;
            Blit(*run, x + shadowX, y + shadowY, shadow);
        }
        if (outline > 0) {
            if (const GlyphRun* ring = Run(piece.face, pixelSize, outline, piece.text)) {
                Color ringColor = style.outlineColor;
                ringColor.a *= color.a;
                // The outlined picture extends `outline` pixels further on each side, so it starts
                // that much earlier to surround the fill.
                Blit(*ring, x - outline, y - outline, ringColor);
            }
        }
        Blit(*run, x, y, color);
    }
}

TextExtent TextRenderer::Measure(std::string_view text, const TextStyle& style, float maxWidth,
                                 const ScreenMapping& mapping) {
    if (text.empty() || !HasFonts()) return {};
    const int pixelSize = std::min(MAX_PIXEL_SIZE, mapping.PixelLength(style.size));
    const int width = maxWidth > 0.0f ? mapping.PixelLength(maxWidth) : 0;
    TextStyle unwrapped = style;
    // With no limit, wrapping is turned off so that the key gets the -1 shared by unwrapped
    // labels.
    if (width == 0) unwrapped.wrap = false;
    const Layout& layout = GetLayout(text, unwrapped, pixelSize, width);
    // Back to screen units: 300 pixels at scale 1.5 are 200.
    return {static_cast<float>(layout.width) / mapping.scale,
            static_cast<float>(layout.height) / mapping.scale};
}

}  // namespace Velmora::Runtime::Sdl
