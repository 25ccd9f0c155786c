// The base of every widget that draws on a canvas (images, labels): an enabled flag, a
// colour, whether it catches touches, and the layout rectangle it fills. Buttons and other
// controls tint their target graphic for their pressed and disabled looks without touching
// the colour game code gave it.
#pragma once

#include "runtime/core/Component.h"
#include "runtime/render/GraphicsTypes.h"
#include "runtime/render/RenderDevice.h"
#include "runtime/view/VisualPose.h"

namespace Velmora::Runtime {

class DrawList;
class RectTransform;

// What the draw pass knows when a widget is drawn.
struct GraphicContext {
    Rect screenRect;      // the widget's rectangle on screen, unanimated
    float pivotX = 0.5f;  // its pivot as fractions of that rectangle, from the top-left
    float pivotY = 0.5f;
    ScreenPose pose;  // the look of the moment of its object and parents
    Color tint = Color::White();

    // The sprite draw of the rectangle, posed.
    [[nodiscard]] SpriteDraw PosedDraw() const;
    // The rectangle, posed (scaled and moved).
    [[nodiscard]] Rect PosedRect() const { return pose.Apply(screenRect, pivotX, pivotY); }
};

class Graphic : public Component {
public:
    Graphic() = default;
    Graphic(const Graphic& other);

    [[nodiscard]] bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    [[nodiscard]] bool IsActiveAndEnabled() const;

    [[nodiscard]] Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    [[nodiscard]] float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    // Whether a touch on it is caught by it (and by the control it belongs to); a caught
    // touch never reaches what lies beneath.
    [[nodiscard]] bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // Set by controls (button states); multiplied into the colour when drawn.
    void SetStateTint(Color tint) { _stateTint = tint; }
    [[nodiscard]] Color StateTint() const { return _stateTint; }

    // The layout rectangle of its object (added when missing).
    [[nodiscard]] RectTransform& GetRectTransform();

    // Adds what it shows now to `list`.
    virtual void Emit(DrawList& list, const GraphicContext& context) = 0;

protected:
    // Colour, state tint and the context's tint together.
    [[nodiscard]] Color DrawColor(const GraphicContext& context) const {
        return _color * _stateTint * context.tint;
    }

private:
    bool _enabled = true;
    bool _raycastTarget = true;
    Color _color = Color::White();
    Color _stateTint = Color::White();
    RectTransform* _rect = nullptr;  // found on first use
};

}  // namespace Velmora::Runtime
