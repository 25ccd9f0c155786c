// Shared parts of images and labels; see Graphic.h.
#include "runtime/widgets/Graphic.h"

#include "runtime/core/GameObject.h"
#include "runtime/widgets/RectTransform.h"

namespace Velmora::Runtime {

SpriteDraw GraphicContext::PosedDraw() const {
    SpriteDraw draw;
    draw.dest = screenRect;
    draw.pivotX = pivotX;
    draw.pivotY = pivotY;
    // The offset moves the rectangle but leaves its size alone: x 100 with dx 5 gives 105. Scale
    // and rotation travel as separate fields.
    draw.dest.x += pose.dx;
    draw.dest.y += pose.dy;
    draw.scaleX = pose.scaleX;
    draw.scaleY = pose.scaleY;
    draw.rotation = pose.rotation;
    return draw;
}

// The tint restarts at white because it reflects a control's state, and the cached rectangle stays
// null so the copy looks up its own object's.
Graphic::Graphic(const Graphic& other)
    : Component(other),
      _enabled(other._enabled),
      _raycastTarget(other._raycastTarget),
      _color(other._color),
      _stateTint(Color::White()) {}

bool Graphic::IsActiveAndEnabled() const {
    const GameObject* object = GetGameObject();
    // A graphic without an object counts as inactive.
    return _enabled && object && object->ActiveInHierarchy();
}

RectTransform& Graphic::GetRectTransform() {
    if (!_rect) _rect = RectTransform::Of(*GetGameObject());
    return *_rect;
}

}  // namespace Velmora::Runtime
