// Hit boxes; see BoxCollider.h.
#include "runtime/view/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/GameObject.h"

namespace Velmora::Runtime {

// Tells whether a box can be hit and where it lies in the world. The box stays aligned with the
// world axes, whatever its object's turn.
bool BoxCollider::IsActiveAndEnabled() const {
    const GameObject* object = GetGameObject();
    return _enabled && object && object->ActiveInHierarchy() && !object->IsDestroyed();
}

void BoxCollider::WorldBounds(Vector3& min, Vector3& max) const {
    const Transform& transform = GetTransform();
    const Vector3 centre = transform.TransformPoint(_center);
    const Vector3 scale = transform.LossyScale();
    // A mirrored object has a negative scale; the absolute value keeps `min` below `max`.
    const Vector3 half{std::abs(_size.x * scale.x) * 0.5f, std::abs(_size.y * scale.y) * 0.5f,
                       std::abs(_size.z * scale.z) * 0.5f};
    min = centre - half;
    max = centre + half;
}

}  // namespace Velmora::Runtime
