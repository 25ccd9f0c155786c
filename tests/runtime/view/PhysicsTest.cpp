// Rays from the camera through a screen point against box colliders: the nearest box is
// hit, only on the layer asked for, never an inactive or disabled one.
#include <gtest/gtest.h>

#include "runtime/ViewTestWorld.h"
#include "runtime/core/GameObject.h"
#include "runtime/view/BoxCollider.h"
#include "runtime/view/Camera.h"
#include "runtime/view/Physics.h"

using namespace Velmora::Runtime;

namespace {

// Casts rays at box colliders and checks which collider comes back, where it was struck and how
// far away. The fixture places an orthographic camera at depth -100, and Box builds one object
// with one collider on a named layer. A test turns a screen point into a ray itself or lets
// RaycastFromScreen do it, then reads the RaycastHit it passed in. No frame is ticked here, so a
// change to a box has to count in the very next cast.
class PhysicsTest : public Testing::ViewTest {
protected:
    PhysicsTest() {
        GameObject* object = GameObject::Create("Camera");
        object->Transform().SetLocalPosition({0.0f, 0.0f, -100.0f});
        camera = object->AddComponent<Camera>();
        camera->SetOrthographicSize(6.4f);  // 100 screen units per world unit
    }

    BoxCollider* Box(const char* name, const char* layer, Vector3 position, Vector3 size) {
        GameObject* object = GameObject::Create(name);
        object->SetLayer(layer);
        object->Transform().SetLocalPosition(position);
        auto* collider = object->AddComponent<BoxCollider>();
        // The size is the full extent: a depth of 1 around z 0 puts the near face at -0.5.
        collider->SetSize(size);
        return collider;
    }

    Camera* camera = nullptr;
};

// The ray meets the near face at z -0.5, which is 99.5 from the camera at -100. The miss at (10,
// 10) is world (-3.5, 6.3): within the half width of 4 but above the half height of 6.
TEST_F(PhysicsTest, TheBoardLayerIsHitWhereTheTouchLands) {
    BoxCollider* board = Box("Board", "board", {0, 0, 0}, {8.0f, 12.0f, 1.0f});
    RaycastHit hit;
    // Screen (460, 440) is world (1, 2).
    ASSERT_TRUE(Physics::RaycastFromScreen(*camera, {460, 440}, hit, 10000.0f, "board"));
    EXPECT_EQ(hit.collider, board);
    EXPECT_NEAR(hit.point.x, 1.0f, 1e-4);
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-4);
    EXPECT_NEAR(hit.point.z, -0.5f, 1e-4);
    EXPECT_NEAR(hit.distance, 99.5f, 1e-3);
    // Outside the box: no hit.
    EXPECT_FALSE(Physics::RaycastFromScreen(*camera, {10, 10}, hit, 10000.0f, "board"));
}

TEST_F(PhysicsTest, OnlyTheNamedLayerIsTested) {
    // The popup stands between the camera and the board, so a cast that chose the nearest box
    // before looking at the layer would miss the board.
    Box("Popup", "UI", {0, 0, -50.0f}, {8.0f, 12.0f, 1.0f});
    BoxCollider* board = Box("Board", "board", {0, 0, 0}, {8.0f, 12.0f, 1.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay({360, 640}), hit, 10000.0f, "board"));
    EXPECT_EQ(hit.collider, board);
    // Without a layer the nearest box of any layer is hit.
    ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay({360, 640}), hit));
    EXPECT_EQ(hit.collider->GetGameObject()->Name(), "Popup");
    // A layer that no box is on hits nothing; it is not taken to mean any layer.
    EXPECT_FALSE(Physics::Raycast(camera->ScreenPointToRay({360, 640}), hit, 10000.0f, "water"));
}

TEST_F(PhysicsTest, InactiveDisabledAndDistantBoxesAreMissed) {
    BoxCollider* board = Box("Board", "board", {0, 0, 0}, {8.0f, 12.0f, 1.0f});
    RaycastHit hit;
    const Ray ray = camera->ScreenPointToRay({360, 640});
    EXPECT_FALSE(Physics::Raycast(ray, hit, 50.0f, "board"));  // 99.5 away
    board->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(ray, hit, 10000.0f, "board"));
    board->SetEnabled(true);
    board->GetGameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ray, hit, 10000.0f, "board"));
    board->GetGameObject()->SetActive(true);
    // The same ray hits once both switches are back on, so the misses above came from the
    // switches.
    EXPECT_TRUE(Physics::Raycast(ray, hit, 10000.0f, "board"));
}

TEST_F(PhysicsTest, TheBoxFollowsItsObjectsScaleAndCentre) {
    GameObject* pivot = GameObject::Create("Pivot");
    pivot->Transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    BoxCollider* board = Box("Board", "board", {0, 0, 0}, {1.0f, 1.0f, 1.0f});
    // With false the box keeps its local values, so the pivot's scale of 2 doubles both its size
    // and its centre offset.
    board->GetGameObject()->SetParent(pivot, false);
    board->SetCenter({1.0f, 0.0f, 0.0f});  // world centre (2, 0), 2 x 2
    RaycastHit hit;
    // The box spans world x 1 to 3. The offsets of 290, 310 and 90 are x 2.9, 3.1 and 0.9: inside,
    // just past the right edge and just short of the left one.
    EXPECT_TRUE(Physics::RaycastFromScreen(*camera, {360 + 290, 640}, hit, 1e4f, "board"));
    EXPECT_FALSE(Physics::RaycastFromScreen(*camera, {360 + 310, 640}, hit, 1e4f, "board"));
    EXPECT_FALSE(Physics::RaycastFromScreen(*camera, {360 + 90, 640}, hit, 1e4f, "board"));
}

}  // namespace
