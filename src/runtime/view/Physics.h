// Rays against the colliders of the loaded scenes: a tap on the board becomes a ray from the
// camera through the touch point, and the nearest box it meets on the "board" layer gives the
// board point the nearest tile is looked for from.
//
//     RaycastHit hit;
//     if (Physics::Raycast(camera->ScreenPointToRay(touch), hit, 10000.0f, "board")) ...
#pragma once

#include <limits>
#include <string_view>

#include "runtime/core/Vector.h"
#include "runtime/input/Input.h"
#include "runtime/view/Camera.h"

namespace Velmora::Runtime {

class BoxCollider;
class World;

struct RaycastHit {
    Vector3 point;  // where the ray enters the box, world units
    float distance = 0.0f;
    BoxCollider* collider = nullptr;
};

class Physics {
public:
    // The nearest enabled collider on an active object of the current world that `ray`
    // meets within `maxDistance`; only colliders whose object is on `layer` when a layer is
    // given. A ray that starts inside a box hits it where it starts.
    static bool Raycast(const Ray& ray, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        std::string_view layer = {});
    static bool Raycast(const World& world, const Ray& ray, RaycastHit& hit, float maxDistance,
                        std::string_view layer);
    // The ray from `camera` through a screen point.
    static bool RaycastFromScreen(const Camera& camera, ScreenPoint point, RaycastHit& hit,
                                  float maxDistance, std::string_view layer = {});
};

}  // namespace Velmora::Runtime
