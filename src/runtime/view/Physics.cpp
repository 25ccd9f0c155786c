// Ray tests against boxes; see Physics.h.
#include "runtime/view/Physics.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/GameObject.h"
#include "runtime/core/World.h"
#include "runtime/view/BoxCollider.h"

namespace Velmora::Runtime {

namespace {

// Finds the nearest box a ray meets by testing the listed colliders one by one. Raycast brings the
// ray to length 1, skips colliders of other worlds, inactive ones and those on other layers, then
// passes the world bounds of the rest to Enter. Enter narrows the stretch of the ray inside the
// box axis by axis through the Axis helper.
float Axis(const Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// Slab test: the distance along the ray at which it enters the box, if it meets it.
bool Enter(const Ray& ray, const Vector3& min, const Vector3& max, float& distance) {
    // Starting at 0 rules out boxes behind the origin and gives distance 0 when the ray starts
    // inside.
    float tEnter = 0.0f;
    float tLeave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = Axis(ray.origin, axis);
        const float direction = Axis(ray.direction, axis);
        const float lo = Axis(min, axis);
        const float hi = Axis(max, axis);
        // A ray parallel to this pair of faces never crosses them, so it must already lie between
        // them. This also avoids dividing by zero.
        if (direction == 0.0f) {
            if (origin < lo || origin > hi) return false;
            continue;
        }
        float t0 = (lo - origin) / direction;
        float t1 = (hi - origin) / direction;
        if (t0 > t1) std::swap(t0, t1);
        tEnter = std::max(tEnter, t0);
        tLeave = std::min(tLeave, t1);
        // The ray has left one slab before entering another, so it misses. From z = -10 along +z,
        // a box from z = 2 to 4 gives 12 and 14, a hit at 12 if the other axes agree.
        if (tEnter > tLeave) return false;
    }
    distance = tEnter;
    return true;
}

Ray Normalised(Ray ray) {
    const Vector3& d = ray.direction;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (length > 0.0f) ray.direction = d * (1.0f / length);
    return ray;
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::string_view layer) {
    const World* world = World::Current();
    return world && Raycast(*world, ray, hit, maxDistance, layer);
}

bool Physics::Raycast(const World& world, const Ray& rawRay, RaycastHit& hit, float maxDistance,
                      std::string_view layer) {
    // With length 1, distances are world units and compare with `maxDistance`; a direction of (0,
    // 0, 2) would halve them. A zero direction stays zero and is refused next.
    const Ray ray = Normalised(rawRay);
    if (ray.direction == Vector3{}) return false;
    bool found = false;
    RaycastHit best;
    for (std::size_t i = 0; i < BoxCollider::ListedCount(); ++i) {
        BoxCollider* collider = BoxCollider::ListedAt(i);
        const GameObject* object = collider->GetGameObject();
        if (!object || &object->GetWorld() != &world || !collider->IsActiveAndEnabled()) continue;
        if (!layer.empty() && object->Layer() != layer) continue;
        Vector3 min;
        Vector3 max;
        collider->WorldBounds(min, max);
        float distance = 0.0f;
        if (!Enter(ray, min, max, distance) || distance > maxDistance) continue;
        // Nearest first; among equals the collider made first.
        if (!found || distance < best.distance ||
            (distance == best.distance && collider->ListedOrder() < best.collider->ListedOrder())) {
            best = RaycastHit{ray.GetPoint(distance), distance, collider};
            found = true;
        }
    }
    // On a miss the caller's `hit` keeps its old contents.
    if (found) hit = best;
    return found;
}

bool Physics::RaycastFromScreen(const Camera& camera, ScreenPoint point, RaycastHit& hit,
                                float maxDistance, std::string_view layer) {
    if (!camera.GetGameObject()) return false;
    // Tests the camera's own world, which need not be the current one.
    return Raycast(camera.GetGameObject()->GetWorld(), camera.ScreenPointToRay(point), hit,
                   maxDistance, layer);
}

}  // namespace Velmora::Runtime
