// Where an object sits: a local position (board units for tiles, depth in z: smaller is
// nearer the camera), a local scale, and the world values that follow from the parents.
// Objects turn and skew nothing in this game, so a transform is offset and scale only.
// The world values are kept between reads (a frame reads every tile's many times) and are
// marked stale, with the whole subtree below, whenever a local value or the parent changes.
#pragma once

#include <cstddef>

#include "runtime/core/Vector.h"

namespace Velmora::Runtime {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] Vector3 LocalPosition() const { return _localPosition; }
    // Setting the value it has changes nothing (the layout writes every widget's place
    // each frame): the ones below keep their world values and nobody is told.
    void SetLocalPosition(Vector3 position) {
        if (position == _localPosition) return;
        _localPosition = position;
        MarkStale();
    }
    [[nodiscard]] Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) {
        if (scale == _localScale) return;
        _localScale = scale;
        MarkStale();
    }

    // World values: the parents' offsets and scales applied in turn.
    [[nodiscard]] Vector3 Position() const;
    void SetPosition(Vector3 worldPosition);
    [[nodiscard]] Vector3 LossyScale() const;
    [[nodiscard]] Vector3 TransformPoint(Vector3 localPoint) const;
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 worldPoint) const;

    // The hierarchy, seen from the transform (it lives on the object).
    [[nodiscard]] Transform* Parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] std::size_t ChildCount() const;
    [[nodiscard]] Transform* GetChild(std::size_t index) const;
    void SetAsLastSibling();

    [[nodiscard]] GameObject& GetGameObject() const { return _owner; }

private:
    friend class GameObject;

    // Marks this transform and everything below it stale. A stale transform has only stale
    // ones below it (a read refreshes the parents first), so the walk stops at one already
    // stale.
    void MarkStale() {
        if (!_stale) MarkSubtreeStale();
    }
    void MarkSubtreeStale();
    // Brings the kept world values in line with the parents'.
    void Refresh() const;

    GameObject& _owner;
    Vector3 _localPosition{};
    Vector3 _localScale = Vector3::One();
    mutable Vector3 _worldPosition{};
    mutable Vector3 _worldScale = Vector3::One();
    mutable bool _stale = true;
};

}  // namespace Velmora::Runtime
