// Screen-space canvases; see Canvas.h.
#include "runtime/widgets/Canvas.h"

#include "runtime/core/GameObject.h"
#include "runtime/view/Camera.h"
#include "runtime/widgets/RectTransform.h"

namespace Velmora::Runtime {

// Makes canvases that stretch over their parent rectangle and maps world points into canvas space.
// Create gives null when no rectangle could be made.
Canvas* Canvas::Create(std::string name, int sortOrder, GameObject* parent) {
    RectTransform* rect = RectTransform::Create(std::move(name), parent);
    if (!rect) return nullptr;
    rect->SetPivot({0.5f, 0.5f});
    rect->Stretch();
    Canvas* canvas = rect->GetGameObject()->AddComponent<Canvas>();
    canvas->SetSortOrder(sortOrder);
    return canvas;
}

bool Canvas::IsActiveAndEnabled() const {
    const GameObject* object = GetGameObject();
    // The object is tested before it is asked, so a canvas without one counts as inactive.
    return _enabled && object && object->ActiveInHierarchy();
}

Vector3 WorldToCanvas(const Camera& camera, Vector3 worldPosition) {
    // Two steps: the camera takes the point to the screen, then the screen point is turned into
    // canvas space.
    const Vector2 canvas = RectTransform::ScreenToCanvas(camera.WorldToScreenPoint(worldPosition));
    return {canvas.x, canvas.y, 0.0f};
}

}  // namespace Velmora::Runtime
