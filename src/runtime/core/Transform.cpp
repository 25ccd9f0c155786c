// World positions from the chain of parents: each parent scales, then offsets, its child.
#include "runtime/core/Transform.h"

#include "runtime/core/GameObject.h"

namespace Velmora::Runtime {
namespace {

// An axis scaled to 0 puts every local point in the same place, so no inverse exists; 0 is the
// answer instead of infinity or NaN.
float Divide(float value, float by) {
    return by == 0.0f ? 0.0f : value / by;
}

}  // namespace

// Nothing is computed here; Refresh does that when a value is next read. The children are marked
// as well because their world values build on this one's.
void Transform::MarkSubtreeStale() {
    _stale = true;
    _owner.TellComponentsChanged();
    for (std::size_t i = 0; i < _owner.ChildCount(); ++i) {
        _owner.Child(i)->Transform().MarkStale();
    }
}

// Climbs until it meets an up-to-date ancestor or the root, then works back down. With a parent at
// x 10 and scale 2, a child at local x 3 gets world x 10 + 2 * 3 = 16.
void Transform::Refresh() const {
    if (!_stale) return;
    const GameObject* parent = _owner.Parent();
    if (parent) {
        const Transform& above = parent->Transform();
        above.Refresh();
        _worldPosition = above._worldPosition + above._worldScale.Scaled(_localPosition);
        _worldScale = above._worldScale.Scaled(_localScale);
    } else {
        _worldPosition = _localPosition;
        _worldScale = _localScale;
    }
    _stale = false;
}

Vector3 Transform::Position() const {
    Refresh();
    return _worldPosition;
}

// Only the local position is stored, so the target is first turned into the parent's space: for
// world x 16 under a parent at 10 with scale 2, (16 - 10) / 2 = 3. Where the parent's scale is 0
// the local value becomes 0.
void Transform::SetPosition(Vector3 worldPosition) {
    const GameObject* parent = _owner.Parent();
    SetLocalPosition(parent ? parent->Transform().InverseTransformPoint(worldPosition)
                            : worldPosition);
}

Vector3 Transform::LossyScale() const {
    Refresh();
    return _worldScale;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    Refresh();
    return _worldPosition + _worldScale.Scaled(localPoint);
}

// Undoes TransformPoint in reverse order, first the offset and then the scale.
Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    Refresh();
    const Vector3 offset = worldPoint - _worldPosition;
    const Vector3 scale = _worldScale;
    return {Divide(offset.x, scale.x), Divide(offset.y, scale.y), Divide(offset.z, scale.z)};
}

Transform* Transform::Parent() const {
    GameObject* parent = _owner.Parent();
    return parent ? &parent->Transform() : nullptr;
}

// The hierarchy is kept by the game objects; transforms only pass the call on. A null parent is
// handed over as null.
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
