// Widget layout: anchors, pivot and size give a widget's rectangle on the canvas; its
// transform follows the layout and a move through the transform is taken into the layout;
// a board point converts to the canvas so a tray slot can start over a tile.
#include <gtest/gtest.h>

#include "runtime/ViewTestWorld.h"
#include "runtime/core/GameObject.h"
#include "runtime/view/Camera.h"
#include "runtime/widgets/Canvas.h"
#include "runtime/widgets/RectTransform.h"

using namespace Velmora::Runtime;

namespace {

class LayoutTest : public Testing::ViewTest {
protected:
    Canvas* canvas = Canvas::Create("Canvas");
    GameObject* root = canvas->GetGameObject();
};

struct PlaceCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Rect screen;
};

TEST_F(LayoutTest, AnchorsPivotAndSizeGiveTheScreenRectangle) {
    const PlaceCase cases[] = {
        // Centred 100 x 50 box: pivot at the frame's centre (360, 640).
        {"centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {310, 615, 100, 50}},
        // Top-left anchor, top-left pivot, 20 right and 30 down.
        {"topLeft", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {200, 100}, {20, 30, 200, 100}},
        // Bottom-right corner, pivot bottom-right.
        {"bottomRight", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {60, 40}, {650, 1230, 60, 40}},
        // Stretched across the top, 80 high, 10 in from each side.
        {"topBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-20, 80}, {10, 0, 700, 80}},
        // Filling the frame.
        {"fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 720, 1280}},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rect = RectTransform::Create(c.name, root);
        rect->SetAnchors(c.anchorMin, c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetSizeDelta(c.sizeDelta);
        rect->SetAnchoredPosition(c.anchored);
        EXPECT_EQ(rect->ScreenRect(), c.screen);
    }
}

TEST_F(LayoutTest, ChildrenFollowTheirParentsSizeAndScale) {
    RectTransform* tray = RectTransform::Create("tray", root);
    tray->Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0, 100}, {550, 100});
    // A slot pinned to the tray's top-left at (55, -50) from it, as the tray's home places.
    RectTransform* slot = RectTransform::Create("slot", tray->GetGameObject());
    slot->Place({0, 1}, {0.5f, 0.5f}, {55, -50}, {54, 81});
    // The tray spans x 85..635 and y 1080..1180 on screen; the slot centres at (140, 1130).
    EXPECT_EQ(tray->ScreenRect(), (Rect{85, 1080, 550, 100}));
    EXPECT_EQ(slot->ScreenRect(), (Rect{113, 1089.5f, 54, 81}));
    // A wider tray moves the top-left anchor, and the slot with it.
    tray->SetSizeDelta({650, 100});
    EXPECT_EQ(slot->ScreenRect(), (Rect{63, 1089.5f, 54, 81}));
    // Scaling the tray scales the slot about the tray's pivot.
    tray->GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
    const Rect scaled = slot->ScreenRect();
    EXPECT_FLOAT_EQ(scaled.w, 27.0f);
    EXPECT_FLOAT_EQ(scaled.h, 40.5f);
    EXPECT_FLOAT_EQ(scaled.x + scaled.w / 2, 360.0f + (55.0f - 325.0f) * 0.5f);
}

TEST_F(LayoutTest, AMoveThroughTheTransformIsTakenIntoTheAnchoredPosition) {
    RectTransform* tray = RectTransform::Create("tray", root);
    tray->Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0, 100}, {550, 100});
    RectTransform* slot = RectTransform::Create("slot", tray->GetGameObject());
    slot->Place({0, 1}, {0.5f, 0.5f}, {55, -50}, {54, 81});
    // The world position of a widget is its pivot in canvas space.
    const Vector3 home = slot->GetTransform().Position();
    EXPECT_FLOAT_EQ(home.x, 140.0f);
    EXPECT_FLOAT_EQ(home.y, 150.0f);
    slot->GetTransform().SetPosition({400.0f, 600.0f, 0.0f});
    // In the tray's units: 400 - 85 = 315 across, 600 - 200 = 400 above the top edge.
    EXPECT_EQ(slot->AnchoredPosition(), (Vector2{315.0f, 400.0f}));
    EXPECT_EQ(slot->CanvasPosition(), (Vector2{400.0f, 600.0f}));
    slot->SetAnchoredPosition({55, -50});
    EXPECT_EQ(slot->CanvasPosition(), (Vector2{140.0f, 150.0f}));
}

TEST_F(LayoutTest, ScreenPointsConvertToLocalUnits) {
    RectTransform* cell = RectTransform::Create("cell", root);
    cell->Place({0, 1}, {0.5f, 0.5f}, {100, -100}, {28, 38});
    // The cell's pivot is at screen (100, 100); y grows upwards in local units.
    EXPECT_EQ(cell->ScreenToLocal({100, 100}), (Vector2{0, 0}));
    EXPECT_EQ(cell->ScreenToLocal({110, 90}), (Vector2{10, 10}));
    EXPECT_TRUE(cell->ContainsScreenPoint({87, 82}));
    EXPECT_FALSE(cell->ContainsScreenPoint({115, 100}));
}

TEST_F(LayoutTest, WorldToCanvasPutsAWidgetOverABoardTile) {
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->Transform().SetLocalPosition({3.6f, -5.4f, -100.0f});
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(8.0f);  // 80 screen units per world unit
    const Vector3 tile{4.6f, -4.4f, -26.5f};
    const ScreenPoint onScreen = camera->WorldToScreenPoint(tile);
    EXPECT_FLOAT_EQ(onScreen.x, 360.0f + 80.0f);
    EXPECT_FLOAT_EQ(onScreen.y, 640.0f - 80.0f);
    const Vector3 canvasPoint = WorldToCanvas(*camera, tile);
    EXPECT_FLOAT_EQ(canvasPoint.x, 440.0f);
    EXPECT_FLOAT_EQ(canvasPoint.y, 1280.0f - 560.0f);
    EXPECT_FLOAT_EQ(canvasPoint.z, 0.0f);
    // Round trip through the screen.
    const Vector3 back = camera->ScreenToWorldPoint(onScreen, tile.z);
    EXPECT_NEAR(back.x, tile.x, 1e-4);
    EXPECT_NEAR(back.y, tile.y, 1e-4);

    RectTransform* tray = RectTransform::Create("tray", root);
    tray->Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0, 100}, {550, 100});
    RectTransform* slot = RectTransform::Create("slot", tray->GetGameObject());
    slot->Place({0, 1}, {0.5f, 0.5f}, {55, -50}, {54, 81});
    slot->GetTransform().SetPosition(canvasPoint);
    const Rect r = slot->ScreenRect();
    EXPECT_FLOAT_EQ(r.x + r.w / 2, onScreen.x);
    EXPECT_FLOAT_EQ(r.y + r.h / 2, onScreen.y);
}

TEST_F(LayoutTest, AClonedWidgetKeepsItsLayout) {
    RectTransform* tray = RectTransform::Create("tray", root);
    tray->Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0, 100}, {550, 100});
    RectTransform* slot = RectTransform::Create("slot", tray->GetGameObject());
    slot->Place({0, 1}, {0.5f, 0.5f}, {55, -50}, {54, 81});
    GameObject* copy = Instantiate(slot->GetGameObject(), tray->GetGameObject());
    RectTransform* copied = copy->GetComponent<RectTransform>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, slot);
    EXPECT_EQ(copied->ScreenRect(), slot->ScreenRect());
    copied->SetAnchoredPosition({110, -50});
    EXPECT_FLOAT_EQ(copied->ScreenRect().x, slot->ScreenRect().x + 55.0f);
}

}  // namespace
