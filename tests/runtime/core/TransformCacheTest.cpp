// World positions are kept between reads: these tests read every object's world position
// and scale first (so any kept value is warm), then move, scale, re-parent, clone or
// destroy something higher up and check that what is read again follows the new tree. The
// check recomputes the world values from the local ones through the parents, by hand.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CoreTestWorld.h"
#include "runtime/core/GameObject.h"

namespace Velmora::Runtime::Testing {
namespace {

// The world values worked out afresh from the local ones: each parent scales, then offsets.
void Recompute(const GameObject& object, Vector3& position, Vector3& scale) {
    // Reads local values only and climbs to the root on every call, so it neither uses nor warms
    // the kept world values it is compared with. For the fixture's face: the tile lies at 10 + 2 *
    // 3 = 16 and 20 + 2 * 4 = 28 with world scale 2 * 0.5 = 1, so the face lies at 16 + 2 = 18 and
    // 28 - 2 = 26.
    const Transform& t = object.Transform();
    if (!object.Parent()) {
        position = t.LocalPosition();
        scale = t.LocalScale();
        return;
    }
    Vector3 parentPosition;
    Vector3 parentScale;
    Recompute(*object.Parent(), parentPosition, parentScale);
    position = parentPosition + parentScale.Scaled(t.LocalPosition());
    scale = parentScale.Scaled(t.LocalScale());
}

// Visits a parent before its children and reads ChildCount anew at each step, so a visitor must
// not add or remove children.
void ForSubtree(GameObject& object, const std::function<void(GameObject&)>& visit) {
    visit(object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) ForSubtree(*object.Child(i), visit);
}

class TransformCacheTest : public CoreTest {
protected:
    // board (at 10, 20, 0; scale 2) > layer (0, 0, -1) > tile (3, 4, 0; scale 0.5) > face.
    TransformCacheTest() {
        board = world.CreateObject("board");
        board->Transform().SetLocalPosition({10.0f, 20.0f, 0.0f});
        board->Transform().SetLocalScale({2.0f, 2.0f, 1.0f});
        layer = world.CreateObject("layer", board);
        layer->Transform().SetLocalPosition({0.0f, 0.0f, -1.0f});
        tile = world.CreateObject("tile", layer);
        tile->Transform().SetLocalPosition({3.0f, 4.0f, 0.0f});
        tile->Transform().SetLocalScale({0.5f, 0.5f, 1.0f});
        face = world.CreateObject("face", tile);
        face->Transform().SetLocalPosition({2.0f, -2.0f, -0.5f});
        tray = world.CreateObject("tray");
        tray->Transform().SetLocalPosition({-100.0f, 50.0f, 0.0f});
        tray->Transform().SetLocalScale({4.0f, 4.0f, 1.0f});
        // WarmAll and ExpectFresh reach objects only through this list. A test that makes a new
        // root has to add it, or its subtree goes unchecked.
        roots = {board, tray};
        WarmAll();
    }

    // Tests that create objects later must call this again: an object never read has no kept value
    // that could be stale, so a missed update would go unnoticed.
    void WarmAll() {
        for (GameObject* root : roots) {
            ForSubtree(*root, [](GameObject& object) {
                (void)object.Transform().Position();
                (void)object.Transform().LossyScale();
            });
        }
    }

    // Every object reads what the tree says now; then all are warm again for the next step.
    void ExpectFresh(const std::string& step) {
        // Plain equality is enough because the coordinates and scales are whole numbers or binary
        // fractions such as 0.5, which float holds exactly. Reading both values here is also what
        // leaves each object warm for the next step.
        for (GameObject* root : roots) {
            ForSubtree(*root, [&step](GameObject& object) {
                Vector3 position;
                Vector3 scale;
                Recompute(object, position, scale);
                EXPECT_EQ(object.Transform().Position(), position) << step << ": " << object.Name();
                EXPECT_EQ(object.Transform().LossyScale(), scale) << step << ": " << object.Name();
            });
        }
    }

    GameObject* board;
    GameObject* layer;
    GameObject* tile;
    GameObject* face;
    GameObject* tray;
    std::vector<GameObject*> roots;
};

// The changes add up: each one works on the tree left by the one before, so the expected values
// hold only in this order.
TEST_F(TransformCacheTest, TheGrandchildFollowsEveryChangeAbove) {
    EXPECT_EQ(face->Transform().Position(), (Vector3{18.0f, 26.0f, -1.5f}));

    struct Change {
        std::string name;
        std::function<void()> apply;
        Vector3 facePosition;
        Vector3 faceScale;
    };
    const std::vector<Change> changes = {
        {"board moved",
         [&] {
             // The tile comes to 2 * 3 = 6 and 2 * 4 = 8 with world scale 1, so the face is at 6 +
             // 2 = 8 and 8 - 2 = 6.
             board->Transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
         },
         {8.0f, 6.0f, -1.5f},
         {1.0f, 1.0f, 1.0f}},
        {"board scaled",
         [&] {
             // The tile moves out to 12 and 16, and its world scale doubles to 2, which puts the
             // face at 12 + 4 and 16 - 4.
             board->Transform().SetLocalScale({4.0f, 4.0f, 1.0f});
         },
         {16.0f, 12.0f, -1.5f},
         {2.0f, 2.0f, 1.0f}},
        {"layer placed in the world",
         [&] {
             // A world position is given, so the layer's local one has to be worked out through
             // the board's scale of 4. The tile then lies at 4 + 12 = 16 and 8 + 16 = 24.
             layer->Transform().SetPosition({4.0f, 8.0f, -2.0f});
         },
         {20.0f, 20.0f, -2.5f},
         {2.0f, 2.0f, 1.0f}},
        {"tile scaled",
         [&] {
             // The tile stays at 16 and 24; only the face's offset grows, from 2 * 2 to 4 * 2.
             tile->Transform().SetLocalScale({1.0f, 1.0f, 1.0f});
         },
         {24.0f, 16.0f, -2.5f},
         {4.0f, 4.0f, 1.0f}},
        {"tile placed in the world",
         [&] {
             tile->Transform().SetPosition({0.0f, 0.0f, 0.0f});
         },
         {8.0f, -8.0f, -0.5f},
         {4.0f, 4.0f, 1.0f}},
    };
    for (const Change& change : changes) {
        change.apply();
        // The face is read before ExpectFresh walks the tree from the top. The other way round,
        // reading the ancestors first could refresh them and hide a change that does not reach a
        // grandchild.
        EXPECT_EQ(face->Transform().Position(), change.facePosition) << change.name;
        EXPECT_EQ(face->Transform().LossyScale(), change.faceScale) << change.name;
        ExpectFresh(change.name);
    }
}

TEST_F(TransformCacheTest, ReparentingKeepingTheWorldPlaceThenFollowsTheNewParent) {
    const Vector3 before = face->Transform().Position();
    // Keeping the world place under a parent at (-100, 50) with scale 4 gives the tile new local
    // values: (16 + 100) / 4 = 29 and (28 - 50) / 4 = -5.5. Its local scale must become 0.25 as
    // well, or the face would shift.
    tile->SetParent(tray, true);
    EXPECT_EQ(tile->Transform().Position(), (Vector3{16.0f, 28.0f, -1.0f}));
    EXPECT_EQ(face->Transform().Position(), before);
    ExpectFresh("moved to the tray");

    board->Transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(face->Transform().Position(), before) << "the old parent no longer moves it";
    tray->Transform().SetLocalPosition({-96.0f, 50.0f, 0.0f});
    EXPECT_EQ(face->Transform().Position(), (before + Vector3{4.0f, 0.0f, 0.0f}));
    ExpectFresh("tray moved");
}

TEST_F(TransformCacheTest, ReparentingKeepingTheLocalPlaceMovesTheSubtree) {
    // Local values are kept, so the world ones change: the tile goes to -100 + 4 * 3 = -88 and 50
    // + 4 * 4 = 66, and its world scale becomes 4 * 0.5 = 2.
    tile->SetParent(tray, false);
    EXPECT_EQ(tile->Transform().LocalPosition(), (Vector3{3.0f, 4.0f, 0.0f}));
    EXPECT_EQ(tile->Transform().Position(), (Vector3{-88.0f, 66.0f, 0.0f}));
    EXPECT_EQ(face->Transform().Position(), (Vector3{-84.0f, 62.0f, -0.5f}));
    EXPECT_EQ(face->Transform().LossyScale(), (Vector3{2.0f, 2.0f, 1.0f}));
    ExpectFresh("moved to the tray");

    tile->Transform().SetParent(nullptr, false);
    // As a root the tile is under neither board nor tray, so the walks would miss it without this
    // entry.
    roots.push_back(tile);
    EXPECT_EQ(face->Transform().Position(), (Vector3{4.0f, 3.0f, -0.5f}));
    ExpectFresh("made a root");

    // Under a parent whose own kept values are stale at that moment.
    board->Transform().SetLocalPosition({1.0f, 1.0f, 0.0f});
    // The layer is now at (1, 1, -1) with scale 2, so the tile lands at 7 and 9 and the face at 9
    // and 7. The tile stays listed in roots and is visited twice from here on, which does no harm
    // because Recompute climbs through its parent either way.
    tile->SetParent(layer, false);
    EXPECT_EQ(face->Transform().Position(), (Vector3{9.0f, 7.0f, -1.5f}));
    ExpectFresh("back under the moved layer");
}

TEST_F(TransformCacheTest, AMovedSubtreeClonesWhereItIsAndMovesOnItsOwn) {
    board->Transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    // The copy keeps the layer's local place, not its world place: under the tray it sits at
    // (-100, 50, -1), its tile at (-88, 66, -1) and its face at (-84, 62, -1.5).
    GameObject* copy = Instantiate(layer, tray);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->ChildCount(), 1u);
    GameObject* copiedTile = copy->Child(0);
    ASSERT_EQ(copiedTile->ChildCount(), 1u);
    GameObject* copiedFace = copiedTile->Child(0);
    EXPECT_EQ(copiedFace->Transform().Position(), (Vector3{-84.0f, 62.0f, -1.5f}));
    EXPECT_EQ(copiedFace->Transform().LossyScale(), (Vector3{2.0f, 2.0f, 1.0f}));
    ExpectFresh("cloned");

    copiedTile->Transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(face->Transform().Position(), (Vector3{8.0f, 6.0f, -1.5f}))
        << "moving the copy leaves the original";
    tile->Transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(copiedFace->Transform().Position(), (Vector3{-96.0f, 46.0f, -1.5f}));
    ExpectFresh("copy and original moved");

    // The original tile is at z -1 in the world because of the layer, while the copy is at z 0:
    // the parent's part is not carried over.
    GameObject* rootCopy = Instantiate(tile);
    ASSERT_NE(rootCopy, nullptr);
    roots.push_back(rootCopy);
    EXPECT_EQ(rootCopy->Transform().Position(), (Vector3{0.0f, 0.0f, 0.0f}))
        << "a root copy sits at the original's local position";
    EXPECT_EQ(rootCopy->Child(0)->Transform().Position(), (Vector3{1.0f, -1.0f, -0.5f}));
    ExpectFresh("cloned as a root");
}

TEST_F(TransformCacheTest, DestroyingPartOfTheTreeLeavesTheRestInPlace) {
    GameObject* second = world.CreateObject("second", layer);
    second->Transform().SetLocalPosition({-3.0f, 0.0f, 0.0f});
    GameObject* mark = world.CreateObject("mark", second);
    mark->Transform().SetLocalPosition({1.0f, 1.0f, 0.0f});
    // The two new objects were not there when the constructor warmed the tree.
    WarmAll();

    // Removal is checked only after the Tick. From then on tile and face point to destroyed
    // objects and must not be used.
    Destroy(tile);
    world.Tick();
    ASSERT_EQ(layer->ChildCount(), 1u);
    board->Transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    // The second object is at 2 * -3 = -6, so the mark is at -6 + 2 * 1 = -4 and 2 * 1 = 2.
    EXPECT_EQ(mark->Transform().Position(), (Vector3{-4.0f, 2.0f, -1.0f}));
    ExpectFresh("tile destroyed, board moved");
}

}  // namespace
}  // namespace Velmora::Runtime::Testing
