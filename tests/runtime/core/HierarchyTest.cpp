// The scene tree and transforms: world placement through parents, re-parenting with and
// without keeping the world position, sibling order, refused cycles, searches by component,
// and Ref, which tells when a destroyed object has gone.
#include <gtest/gtest.h>

#include "CoreTestWorld.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/SceneManager.h"

namespace Velmora::Runtime::Testing {
namespace {

// Has no data; it exists to be found by type.
class Marker : public Cloneable<Marker, Component> {};

// A scaled and shifted parent with one child, chosen so that a mistake in either offset or scale
// changes the numbers.
class HierarchyTest : public CoreTest {
protected:
    HierarchyTest() {
        pivot = world.CreateObject("pivot");
        pivot->Transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
        pivot->Transform().SetLocalScale({2.0f, 2.0f, 1.0f});
        tile = world.CreateObject("tile", pivot);
        tile->Transform().SetLocalPosition({1.0f, 1.0f, -10.0f});
    }
    GameObject* pivot;
    GameObject* tile;
};

TEST_F(HierarchyTest, WorldPositionFollowsTheParentsOffsetAndScale) {
    // Parent position plus parent scale times local position: 1 + 2*1 = 3, 2 + 2*1 = 4, 3 +
    // 1*(-10) = -7.
    EXPECT_EQ(tile->Transform().Position(), (Vector3{3.0f, 4.0f, -7.0f}));
    EXPECT_EQ(tile->Transform().LossyScale(), (Vector3{2.0f, 2.0f, 1.0f}));
    // Setting a world position solves the same sum backwards: (5 - 1) / 2 = 2, (0 - 2) / 2 = -1,
    // (-90 - 3) / 1 = -93.
    tile->Transform().SetPosition({5.0f, 0.0f, -90.0f});
    EXPECT_EQ(tile->Transform().LocalPosition(), (Vector3{2.0f, -1.0f, -93.0f}));
    EXPECT_EQ(tile->Transform().Position(), (Vector3{5.0f, 0.0f, -90.0f}));
}

TEST_F(HierarchyTest, ReparentingKeepsTheWorldOrTheLocalPlacement) {
    GameObject* other = world.CreateObject("other");
    // By default the world placement is kept. The new parent has no offset or scale, so the tile's
    // local scale must take over the (2, 2, 1) it used to inherit.
    tile->SetParent(other);
    EXPECT_EQ(tile->Transform().Position(), (Vector3{3.0f, 4.0f, -7.0f}));
    EXPECT_EQ(tile->Transform().LocalScale(), (Vector3{2.0f, 2.0f, 1.0f}));
    EXPECT_EQ(pivot->ChildCount(), 0u);

    // With false the local numbers are kept instead: (3, 4, -7) is now read relative to the pivot,
    // so the tile moves in the world.
    tile->SetParent(pivot, false);
    EXPECT_EQ(tile->Transform().LocalPosition(), (Vector3{3.0f, 4.0f, -7.0f}));
    EXPECT_EQ(tile->Parent(), pivot);

    // A null parent makes the tile a root, which then belongs to the active scene.
    tile->Transform().SetParent(nullptr);
    EXPECT_EQ(tile->Parent(), nullptr);
    EXPECT_EQ(tile->GetScene(), SceneManager::GetActiveScene());
}

TEST_F(HierarchyTest, ASubtreeCannotMoveUnderItself) {
    GameObject* inner = world.CreateObject("inner", tile);
    // Both moves, under a descendant and under itself, are refused with one error each and leave
    // the tree as it was.
    pivot->SetParent(inner);
    pivot->SetParent(pivot);
    EXPECT_EQ(pivot->Parent(), nullptr);
    EXPECT_EQ(Logged(LogType::Error).size(), 2u);
    EXPECT_TRUE(inner->IsChildOf(*pivot));
    EXPECT_FALSE(pivot->IsChildOf(*inner));
}

TEST_F(HierarchyTest, SiblingOrderPutsTheLastSiblingOnTop) {
    // The children are now tile, a, b, in order of creation.
    GameObject* a = world.CreateObject("a", pivot);
    GameObject* b = world.CreateObject("b", pivot);
    EXPECT_EQ(pivot->Child(0), tile);
    tile->SetAsLastSibling();
    EXPECT_EQ(pivot->Child(0), a);
    EXPECT_EQ(pivot->Child(1), b);
    EXPECT_EQ(pivot->Child(2), tile);
    EXPECT_EQ(tile->SiblingIndex(), 2u);
    tile->SetAsFirstSibling();
    EXPECT_EQ(pivot->Child(0), tile);
    // An index past the end is clamped to the last place, here 2 of three children. Reading past
    // the end gives null instead.
    b->SetSiblingIndex(99);
    EXPECT_EQ(pivot->Child(2), b);
    EXPECT_EQ(pivot->Child(3), nullptr);
}

TEST_F(HierarchyTest, ActiveInHierarchyNeedsEveryParentActive) {
    GameObject* inner = world.CreateObject("inner", tile);
    pivot->SetActive(false);
    // An object's own flag is not touched by its parents; only the combined state changes.
    EXPECT_TRUE(inner->ActiveSelf());
    EXPECT_FALSE(inner->ActiveInHierarchy());
    GameObject* lateChild = world.CreateObject("late", inner);
    EXPECT_FALSE(lateChild->ActiveInHierarchy());
    // Leaving the inactive branch is enough to make both active, since their own flags were on all
    // along. No SetActive is needed.
    inner->SetParent(nullptr);
    EXPECT_TRUE(inner->ActiveInHierarchy());
    EXPECT_TRUE(lateChild->ActiveInHierarchy());
}

TEST_F(HierarchyTest, ComponentSearchesSkipInactiveObjectsUnlessAsked) {
    GameObject* inner = world.CreateObject("inner", tile);
    Marker* marker = inner->AddComponent<Marker>();
    Marker* second = tile->AddComponent<Marker>();
    // The marker on the inner object was added first, yet the one on the tile is found: position
    // in the tree decides, not age.
    EXPECT_EQ(pivot->GetComponentInChildren<Marker>(), second) << "self and depth first";
    EXPECT_EQ(pivot->GetComponentsInChildren<Marker>().size(), 2u);
    EXPECT_EQ(inner->GetComponentInParent<Marker>(), marker);
    // Switching off the tile also hides the marker on its child, so the plain searches find
    // nothing until inactive objects are asked for.
    tile->SetActive(false);
    EXPECT_EQ(pivot->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(pivot->GetComponentInChildren<Marker>(true), second);
    EXPECT_EQ(pivot->GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(world.FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Marker>(true), second);
    EXPECT_EQ(marker->GetComponent<Marker>(), marker);
    EXPECT_EQ(marker->Name(), "inner");
}

TEST_F(HierarchyTest, ARefReadsNullOnceItsObjectIsGone) {
    Marker* marker = tile->AddComponent<Marker>();
    const Ref<GameObject> object(tile);
    const Ref<Marker> component(marker);
    // Destroying the parent marks the whole subtree at once, but the objects stay in memory until
    // the frame ends.
    Destroy(pivot);
    EXPECT_EQ(object.Get(), tile) << "still there until the end of the frame";
    EXPECT_TRUE(tile->IsDestroyed()) << "children go with their parent";
    world.Tick();
    // From here on the raw tile and marker pointers must not be followed; the Refs read null
    // instead of dangling.
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_EQ(component.Get(), nullptr);
    EXPECT_FALSE(Ref<GameObject>());
}

TEST_F(HierarchyTest, KeepingAChildKeepsItsRoot) {
    // Scenes hold whole trees, so the request on a child moves its root as well. The tile
    // therefore stays under the pivot and is not cut loose.
    DontDestroyOnLoad(tile);
    EXPECT_EQ(pivot->GetScene(), &world.KeptScene());
    EXPECT_EQ(tile->GetScene(), &world.KeptScene());
    EXPECT_EQ(tile->Parent(), pivot);
}

}  // namespace
}  // namespace Velmora::Runtime::Testing
