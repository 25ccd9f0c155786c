// The board's camera: an orthographic view of the world (board units, y up) onto the
// 720 x 1280 portrait frame (screen units, y down). It looks along the positive depth axis,
// so sprites with a smaller depth are drawn in front. Its object's world position is the
// point at the centre of the frame; its orthographic size is half the frame's height in
// world units.
#pragma once

#include <memory>

#include "runtime/core/Component.h"
#include "runtime/core/Listed.h"
#include "runtime/core/Vector.h"
#include "runtime/input/Input.h"
#include "runtime/render/GraphicsTypes.h"
#include "runtime/render/RenderDevice.h"

namespace Velmora::Runtime {

class World;

// A half-line in world units: from `origin` along `direction` (of length 1).
struct Ray {
    Vector3 origin;
    Vector3 direction{0.0f, 0.0f, 1.0f};
    [[nodiscard]] Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera final : public Cloneable<Camera, Component>, public Listed<Camera> {
public:
    // The enabled camera on an active object of the current world with the lowest depth
    // (the first made among equals), or null.
    [[nodiscard]] static Camera* Main();
    [[nodiscard]] static Camera* Main(const World& world);

    [[nodiscard]] bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    // Enabled and on an object active in the hierarchy.
    [[nodiscard]] bool IsActiveAndEnabled() const;

    // Half the frame's height in world units (5 by default).
    [[nodiscard]] float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size);
    // Screen units per world unit: 640 / orthographic size.
    [[nodiscard]] float PixelsPerUnit() const;

    // The colour the frame is cleared to before the world is drawn.
    [[nodiscard]] Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Color color) { _background = color; }

    // Order among several cameras: the lowest is the main one.
    [[nodiscard]] float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }

    // World point -> screen point of the frame (the depth is dropped).
    [[nodiscard]] ScreenPoint WorldToScreenPoint(Vector3 world) const;
    // The same mapping, read once for many points (a frame's sprites).
    struct ScreenMap {
        float centreX = 0.0f;
        float centreY = 0.0f;
        float ppu = 1.0f;
        [[nodiscard]] ScreenPoint operator()(Vector3 world) const {
            return ScreenPoint{REFERENCE_WIDTH * 0.5f + (world.x - centreX) * ppu,
                               REFERENCE_HEIGHT * 0.5f - (world.y - centreY) * ppu};
        }
        [[nodiscard]] bool operator==(const ScreenMap&) const = default;
    };
    [[nodiscard]] ScreenMap ScreenMapping() const;
    // Screen point -> world point on the plane of depth `z`.
    [[nodiscard]] Vector3 ScreenToWorldPoint(ScreenPoint screen, float z = 0.0f) const;
    // The ray through a screen point: it starts on the camera's plane and looks into the
    // scene along +z (orthographic: every ray is parallel).
    [[nodiscard]] Ray ScreenPointToRay(ScreenPoint screen) const;

private:
    bool _enabled = true;
    float _orthographicSize = 5.0f;
    Color _background = Color::Rgba8(32, 48, 40);
    float _depth = 0.0f;
};

}  // namespace Velmora::Runtime
