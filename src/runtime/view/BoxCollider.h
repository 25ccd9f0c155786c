// A box that rays from the camera can hit: the board's touch surface on the "board" layer
// (its object's layer). Centre and size are in the object's own units; the object's world
// position and scale place it.
#pragma once

#include "runtime/core/Component.h"
#include "runtime/core/Listed.h"
#include "runtime/core/Vector.h"

namespace Velmora::Runtime {

class BoxCollider final : public Cloneable<BoxCollider, Component>, public Listed<BoxCollider> {
public:
    [[nodiscard]] bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    [[nodiscard]] bool IsActiveAndEnabled() const;

    [[nodiscard]] Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }
    [[nodiscard]] Vector3 Size() const { return _size; }
    void SetSize(Vector3 size) { _size = size; }

    // The box in world units: its smallest and largest corner.
    void WorldBounds(Vector3& min, Vector3& max) const;

private:
    bool _enabled = true;
    Vector3 _center{};
    Vector3 _size{1.0f, 1.0f, 1.0f};
};

}  // namespace Velmora::Runtime
