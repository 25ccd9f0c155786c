// World positions from the chain of parents: each parent scales, then offsets, its child.
#include "runtime/Transform.h"

#include "runtime/GameObject.h"

namespace Velmora::Runtime {
namespace {

// Converts positions between an object's local space and the world by walking up the chain of
// parents held by the owning GameObject. Nothing is cached here, so a change to an ancestor shows
// in the next read. Position and TransformPoint call each other one level higher each time, until
// an object without a parent ends the recursion. InverseTransformPoint undoes that step, and
// rotation takes no part in either direction.
float Divide(float value, float by) {
    return by == 0.0f ? 0.0f : value / by;
}

}  // namespace

Vector3 Transform::Position() const {
    const GameObject* parent = _owner.Parent();
    return parent ? parent->Transform().TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 worldPosition) {
    const GameObject* parent = _owner.Parent();
    _localPosition =
        parent ? parent->Transform().InverseTransformPoint(worldPosition) : worldPosition;
}

Vector3 Transform::LossyScale() const {
    const GameObject* parent = _owner.Parent();
    return parent ? parent->Transform().LossyScale().Scaled(_localScale) : _localScale;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    return Position() + LossyScale().Scaled(localPoint);
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    const Vector3 offset = worldPoint - Position();
    const Vector3 scale = LossyScale();
    // With position (10, 0, 0) and scale (2, 1, 0), the world point (14, 3, 5) becomes (2, 3, 0):
    // a flattened axis gives 0 instead of infinity or NaN.
    return {Divide(offset.x, scale.x), Divide(offset.y, scale.y), Divide(offset.z, scale.z)};
}

Transform* Transform::Parent() const {
    GameObject* parent = _owner.Parent();
    return parent ? &parent->Transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    _owner.SetParent(parent ? &parent->_owner : nullptr, worldPositionStays);
}

std::size_t Transform::ChildCount() const {
    return _owner.ChildCount();
}

Transform* Transform::GetChild(std::size_t index) const {
    GameObject* child = _owner.Child(index);
    return child ? &child->Transform() : nullptr;
}

void Transform::SetAsLastSibling() {
    _owner.SetAsLastSibling();
}

}  // namespace Velmora::Runtime
