// The board camera's projection; see Camera.h.
#include "runtime/view/Camera.h"

#include <string>

#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "runtime/render/RenderDevice.h"

namespace Velmora::Runtime {

namespace {
// Converts between world units and screen units and picks the main camera. Both directions use the
// camera's position and PixelsPerUnit and flip y, so a change to one needs the same change in the
// other. Rays are built from the screen-to-world direction. This lower limit keeps the division in
// PixelsPerUnit away from zero.
constexpr float MIN_ORTHOGRAPHIC_SIZE = 1e-3f;
}

Camera* Camera::Main() {
    const World* world = World::Current();
    return world ? Main(*world) : nullptr;
}

Camera* Camera::Main(const World& world) {
    Camera* best = nullptr;
    for (std::size_t i = 0; i < ListedCount(); ++i) {
        Camera* camera = ListedAt(i);
        const GameObject* object = camera->GetGameObject();
        if (!object || &object->GetWorld() != &world || !camera->IsActiveAndEnabled()) continue;
        // Equal depths are settled by ListedOrder, so the choice does not hang on the order of the
        // list.
        if (!best || camera->_depth < best->_depth ||
            (camera->_depth == best->_depth && camera->ListedOrder() < best->ListedOrder())) {
            best = camera;
        }
    }
    return best;
}

bool Camera::IsActiveAndEnabled() const {
    const GameObject* object = GetGameObject();
    return _enabled && object && object->ActiveInHierarchy() && !object->IsDestroyed();
}

void Camera::SetOrthographicSize(float size) {
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
    if (!(size >= MIN_ORTHOGRAPHIC_SIZE) || size > 1e6f) {
        Log::Warning("Camera: orthographic size must be a positive number; kept " +
                     std::to_string(_orthographicSize));
        return;
    }
    _orthographicSize = size;
}

float Camera::PixelsPerUnit() const {
    return static_cast<float>(REFERENCE_HEIGHT) * 0.5f / _orthographicSize;
}

ScreenPoint Camera::WorldToScreenPoint(Vector3 world) const {
    return ScreenMapping()(world);
}

Camera::ScreenMap Camera::ScreenMapping() const {
    const Vector3 centre = GetGameObject() ? GetTransform().Position() : Vector3{};
    return ScreenMap{centre.x, centre.y, PixelsPerUnit()};
}

Vector3 Camera::ScreenToWorldPoint(ScreenPoint screen, float z) const {
    const Vector3 centre = GetGameObject() ? GetTransform().Position() : Vector3{};
    const float ppu = PixelsPerUnit();
    // With size 5 and the camera at the origin there are 128 screen units per world unit, so
    // screen point (488, 512) becomes world point (1, 1).
    return Vector3{centre.x + (screen.x - REFERENCE_WIDTH * 0.5f) / ppu,
                   centre.y - (screen.y - REFERENCE_HEIGHT * 0.5f) / ppu, z};
}

Ray Camera::ScreenPointToRay(ScreenPoint screen) const {
    const Vector3 centre = GetGameObject() ? GetTransform().Position() : Vector3{};
    return Ray{ScreenToWorldPoint(screen, centre.z), Vector3{0.0f, 0.0f, 1.0f}};
}

}  // namespace Velmora::Runtime
