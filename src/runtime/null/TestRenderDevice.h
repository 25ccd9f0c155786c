// The render device of the test backend: draws nothing and records every call, in order, so a
// test can ask what a player would see (which sprites, where, in which order, how filled).
#pragma once

#include <string>
#include <vector>

#include "runtime/render/RenderDevice.h"

namespace Velmora::Runtime {

class TestRenderDevice final : public IRenderDevice {
public:
    enum class Kind { Clear, Sprite, Rect, Text, PushClip, PopClip };

    struct Call {
        Kind kind = Kind::Sprite;
        std::string sprite;  // Sprite: its name
        SpriteDraw draw;     // Sprite: the whole request
        Rect rect;           // Rect, Text, PushClip: the rectangle (Sprite: draw.dest)
        Color color;         // Clear, Rect, Text: the colour asked for
        std::string text;    // Text: as given, markup included
        TextStyle style;     // Text
    };

    void Clear(Color color) override;
    void DrawSprite(const Sprite& sprite, const SpriteDraw& draw) override;
    void FillRect(const Rect& rect, Color color) override;
    void DrawText(std::string_view text, const Rect& rect, const TextStyle& style) override;
    // A fixed-pitch estimate: half the size per character, `size` per line.
    [[nodiscard]] TextExtent MeasureText(std::string_view text, const TextStyle& style,
                                         float maxWidth) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;

    [[nodiscard]] const std::vector<Call>& Calls() const { return _calls; }
    // Names of the sprites drawn, in drawing order (back to front).
    [[nodiscard]] std::vector<std::string> SpriteNames() const;
    // Texts drawn, in order, markup included.
    [[nodiscard]] std::vector<std::string> Texts() const;
    // The last draw of the named sprite, or null when it was not drawn.
    [[nodiscard]] const Call* LastSprite(std::string_view name) const;
    void Reset() { _calls.clear(); }

private:
    std::vector<Call> _calls;
};

}  // namespace Velmora::Runtime
