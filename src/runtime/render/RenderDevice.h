// The render device: the one drawing interface the game's views use. The SDL backend draws
// into a window or an offscreen picture; the test backend records every call so tests can
// check what a player would see. All coordinates are screen units of the 720 x 1280 portrait
// frame; the device maps them to its pixels (letterboxed, high-DPI) itself.
#pragma once

#include <string>
#include <string_view>

#include "runtime/render/GraphicsSprite.h"
#include "runtime/render/GraphicsTypes.h"

namespace Velmora::Runtime {

inline constexpr int REFERENCE_WIDTH = 720;
inline constexpr int REFERENCE_HEIGHT = 1280;

// One sprite draw. The picture fills `dest` at scale 1; scale and rotation turn about the
// pivot, given as a fraction of `dest` from its top-left corner.
struct SpriteDraw {
    Rect dest;
    Color color = Color::White();
    float rotation = 0.0f;  // degrees, clockwise on screen
    float scaleX = 1.0f;    // negative mirrors
    float scaleY = 1.0f;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1.0f;
    FillOrigin fillOrigin = FillOrigin::Left;  // Horizontal: Left/Right, Vertical: Bottom/Top
    bool fillClockwise = true;                 // Radial360

    [[nodiscard]] bool operator==(const SpriteDraw&) const = default;
};

enum class FontWeight { Regular, Bold };

struct TextStyle {
    float size = 28.0f;  // line height basis, screen units
    // The font file the label writes with first; characters it lacks, and every character
    // when it is empty or cannot be opened, come from the device's own faces.
    std::string font;
    FontWeight weight = FontWeight::Regular;
    Color color = Color::White();
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    bool rich = true;  // honour <color=X>...</color> and <b>...</b>
    bool wrap = true;  // break lines at spaces to stay inside the rectangle's width
    float lineSpacing = 1.0f;
    float outline = 0.0f;  // outline width in screen units, 0 for none
    Color outlineColor = Color::Black();
    float shadowX = 0.0f;  // drop shadow offset in screen units; both 0 for none
    float shadowY = 0.0f;
    Color shadowColor = Color{0.0f, 0.0f, 0.0f, 0.5f};

    [[nodiscard]] bool operator==(const TextStyle&) const = default;
};

struct TextExtent {
    float width = 0.0f;
    float height = 0.0f;
};

class IRenderDevice {
public:
    virtual ~IRenderDevice() = default;

    // Starts a picture: clears the whole frame to `color`.
    virtual void Clear(Color color) = 0;
    virtual void DrawSprite(const Sprite& sprite, const SpriteDraw& draw) = 0;
    virtual void FillRect(const Rect& rect, Color color) = 0;
    // Lays `text` out inside `rect` (markup, wrapping and alignment from `style`) and draws it.
    virtual void DrawText(std::string_view text, const Rect& rect, const TextStyle& style) = 0;
    // The size the text takes when laid out within `maxWidth` (0: no wrapping).
    [[nodiscard]] virtual TextExtent MeasureText(std::string_view text, const TextStyle& style,
                                                 float maxWidth) = 0;
    // Draws only inside the rectangle until the matching PopClip (nested clips intersect).
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;

    // Whether the frame still holds the picture drawn last, so that drawing only what changed
    // over it gives the whole picture. A device whose pixels are lost between frames (or on
    // a resize) says no, and is drawn whole.
    [[nodiscard]] virtual bool KeepsPicture() const { return false; }

    // A rectangle in screen units inside which drawing `sprite` so covers every pixel with
    // an opaque one, whatever was under it; empty when the device cannot tell (a whole
    // picture then leaves nothing out under it, see Occlusion.h).
    [[nodiscard]] virtual Rect OpaqueArea(const Sprite& sprite, const SpriteDraw& draw) {
        (void)sprite;
        (void)draw;
        return {};
    }

    // A kept layer beside the frame, for the part of the picture that stands still while
    // something moves over it: between BeginLayer and EndLayer every call draws into the
    // layer instead of the frame; DrawLayer copies the layer's pixels inside `rect` (and the
    // clip) onto the frame as they are, without blending. A device without layers answers
    // false to BeginLayer and is drawn without one. The layer's pixels are lost with the
    // frame's (KeepsPicture turns false).
    [[nodiscard]] virtual bool BeginLayer() { return false; }
    virtual void EndLayer() {}
    virtual void DrawLayer(const Rect& rect) { (void)rect; }
};

}  // namespace Velmora::Runtime
