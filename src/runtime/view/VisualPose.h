// How an animation or a pressed button changes the look of an object and everything under
// it for the moment, on top of where the object really is: an offset, a scale and a turn
// about the object's own position, and a tint (its alpha fades). The object's transform is
// left alone, so game code that moves a tile and a clip that shakes it never fight, and hit
// tests keep using the resting place. Offsets are in the object's space: board units for
// world objects, canvas units (y up) for widgets.
#pragma once

#include <cmath>

#include "runtime/core/Listed.h"
#include "runtime/core/Vector.h"
#include "runtime/render/GraphicsTypes.h"

namespace Velmora::Runtime {

class GameObject;

struct VisualPose {
    Vector2 offset{};
    Vector2 scale{1.0f, 1.0f};
    float rotation = 0.0f;  // degrees, counter-clockwise (y up)
    Color tint = Color::White();

    [[nodiscard]] bool IsIdentity() const {
        return offset == Vector2{} && scale == Vector2{1.0f, 1.0f} && rotation == 0.0f &&
               tint == Color::White();
    }
};

// A 2-D affine map of a y-up plane: p -> (a x + c y + tx, b x + d y + ty).
struct Affine2 {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    [[nodiscard]] Vector2 Apply(Vector2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // This map after `inner`: (this * inner)(p) = this(inner(p)).
    [[nodiscard]] Affine2 operator*(const Affine2& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    [[nodiscard]] bool IsIdentity() const {
        return a == 1.0f && b == 0.0f && c == 0.0f && d == 1.0f && tx == 0.0f && ty == 0.0f;
    }
    // Lengths of the mapped axes and the turn of the x axis, for a draw's scale and rotation.
    [[nodiscard]] float ScaleX() const { return std::hypot(a, b); }
    [[nodiscard]] float ScaleY() const { return std::hypot(c, d); }
    [[nodiscard]] float RotationDegrees() const { return std::atan2(b, a) * 57.29577951308232f; }

    // The pose as a map about `pivot`: scale and turn about it, then the offset.
    [[nodiscard]] static Affine2 About(const VisualPose& pose, Vector2 pivot);
};

// A pose as it shows on screen for one drawn thing: how far its pivot moves (screen units,
// y down), how much it is scaled and turned (degrees, clockwise on screen).
struct ScreenPose {
    float dx = 0.0f;
    float dy = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotation = 0.0f;

    // From a map of the pose's plane (y up), for a thing whose pivot lies at `pivot` in that
    // plane; `unitsToScreen` converts the plane's units to screen units.
    [[nodiscard]] static ScreenPose From(const Affine2& map, Vector2 pivot, float unitsToScreen) {
        if (map.IsIdentity()) return {};
        const Vector2 moved = map.Apply(pivot);
        return {(moved.x - pivot.x) * unitsToScreen, -(moved.y - pivot.y) * unitsToScreen,
                map.ScaleX(), map.ScaleY(), -map.RotationDegrees()};
    }
    [[nodiscard]] bool IsIdentity() const {
        return dx == 0.0f && dy == 0.0f && scaleX == 1.0f && scaleY == 1.0f && rotation == 0.0f;
    }
    // `rect` scaled about its pivot (fractions from its top-left corner) and moved; turns are
    // left out (rectangles and labels stay upright).
    [[nodiscard]] Rect Apply(Rect rect, float pivotX, float pivotY) const {
        const float px = rect.x + rect.w * pivotX + dx;
        const float py = rect.y + rect.h * pivotY + dy;
        const float w = rect.w * scaleX;
        const float h = rect.h * scaleY;
        return Rect{px - w * pivotX, py - h * pivotY, w, h};
    }
};

// A component that can change the look of its object for the moment (animators, buttons).
// The list's flag of a source says that it surely changes nothing now (an animator with no
// state): the draw pass passes it by without reading it.
class PoseSource : public Listed<PoseSource> {
public:
    virtual ~PoseSource() = default;
    // The object the pose applies to (with its subtree), or null.
    [[nodiscard]] virtual const GameObject* PoseObject() const = 0;
    // The current pose; false when this source changes nothing now.
    [[nodiscard]] virtual bool CurrentPose(VisualPose& pose) const = 0;
};

inline Affine2 Affine2::About(const VisualPose& pose, Vector2 pivot) {
    const float radians = pose.rotation * 0.017453292519943295f;
    const float cosR = std::cos(radians);
    const float sinR = std::sin(radians);
    Affine2 m;
    m.a = cosR * pose.scale.x;
    m.b = sinR * pose.scale.x;
    m.c = -sinR * pose.scale.y;
    m.d = cosR * pose.scale.y;
    // pivot + offset + M (p - pivot)
    m.tx = pivot.x + pose.offset.x - (m.a * pivot.x + m.c * pivot.y);
    m.ty = pivot.y + pose.offset.y - (m.b * pivot.x + m.d * pivot.y);
    return m;
}

}  // namespace Velmora::Runtime
