// The board's sprites are drawn far to near by depth (smaller depth in front), equal depths
// by sorting order and then in the order they were made; widgets come after the world,
// canvas by canvas, parents before children.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/ViewTestWorld.h"
#include "runtime/core/GameObject.h"
#include "runtime/view/Animator.h"
#include "runtime/view/Camera.h"
#include "runtime/view/SpriteRenderer.h"
#include "runtime/widgets/Canvas.h"
#include "runtime/widgets/Image.h"

using namespace Velmora::Runtime;

namespace {

// Places sprites and widgets, lets the draw pass render them into a recording device and compares
// the names in the order they were drawn. Draw renders into that device when the picture has
// changed and reports whether it did. Tests that need finer control reset the device and call
// Render, Gather or Invalidate on the pass themselves. The later tests hold the pass to its kept
// state: after a change it must show what a redraw from nothing would show.
class DrawOrderTest : public Testing::ViewTest {
protected:
    DrawOrderTest() {
        Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->GetTransform().SetLocalPosition({0.0f, 0.0f, -100.0f});
        // An unusual colour, so that the clear can be told from one with a default colour.
        camera->SetBackgroundColor(Color::Rgba8(1, 2, 3));
    }

    // The sprite takes the name of its object, so the names recorded by the device tell which tile
    // was drawn. The position is local to the parent, or the world position when there is none.
    SpriteRenderer* Tile(const std::string& name, Vector3 position, GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent);
        object->Transform().SetLocalPosition(position);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(MakeSprite(name));
        return renderer;
    }
};

TEST_F(DrawOrderTest, SmallerDepthIsDrawnInFront) {
    // Made in an order unrelated to their depths.
    Tile("layer0", {0, 0, 0.0f});
    Tile("layer6", {0, 0, -60.0f});
    Tile("layer3", {0, 0, -30.0f});
    Tile("behind", {0, 0, 5.0f});
    // Half a unit decides: -29.5 is larger than -30, so this tile is drawn just before layer3.
    Tile("halfUp", {0, 0, -29.5f});
    ASSERT_TRUE(Draw());
    EXPECT_EQ(device.SpriteNames(),
              (std::vector<std::string>{"behind", "layer0", "halfUp", "layer3", "layer6"}));
    ASSERT_FALSE(device.Calls().empty());
    // The clear has to be the first call, or it would wipe out sprites already drawn.
    EXPECT_EQ(device.Calls().front().kind, TestRenderDevice::Kind::Clear);
    EXPECT_EQ(device.Calls().front().color, Color::Rgba8(1, 2, 3));
}

TEST_F(DrawOrderTest, EqualDepthsKeepTheOrderTheyWereMadeIn) {
    // Depth, sorting order and position are all equal here, so only the order of creation is left
    // to decide.
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) Tile(name, {0, 0, -3.0f});
    // Two tiles whose depths tie by the board's formula (column 3 row 0, column 0 row 1).
    Tile("x3y0", {2.4f, 0.0f, -3.0f});
    Tile("x0y1", {0.0f, -1.2f, -3.0f});
    ASSERT_TRUE(Draw());
    EXPECT_EQ(device.SpriteNames(),
              (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "x3y0", "x0y1"}));
    // The same picture every frame: nothing reorders on its own.
    world.Tick();
    device.Reset();
    // Nothing has changed since the last picture, so without this Render would draw nothing and
    // return false.
    pass.Invalidate();
    ASSERT_TRUE(pass.Render(world, device));
    EXPECT_EQ(device.SpriteNames(),
              (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "x3y0", "x0y1"}));
}

TEST_F(DrawOrderTest, SortingOrderLayersOneTilesSprites) {
    GameObject* tile = GameObject::Create("tile");
    tile->Transform().SetLocalPosition({0, 0, -12.0f});
    auto layer = [&](const char* name, int order) {
        // A local depth of 0 puts the four sprites at the tile's own depth of -12, where only
        // their sorting orders tell them apart.
        auto* renderer = Tile(name, {0, 0, 0}, tile);
        renderer->SetSortingOrder(order);
    };
    // Made first but drawn last, so the order of creation has no say once sorting orders differ.
    layer("hint", 5);
    layer("face", 0);
    layer("picture", 1);
    layer("shade", 4);
    ASSERT_TRUE(Draw());
    EXPECT_EQ(device.SpriteNames(), (std::vector<std::string>{"face", "picture", "shade", "hint"}));
}

TEST_F(DrawOrderTest, DepthIsTheWorldDepthThroughParents) {
    GameObject* board = GameObject::Create("board");
    board->Transform().SetLocalPosition({0, 0, -50.0f});
    Tile("onBoard", {0, 0, 10.0f}, board);  // world depth -40
    Tile("loose", {0, 0, -45.0f});
    ASSERT_TRUE(Draw());
    // World depth -40 lies behind -45, so the tile on the board is drawn first.
    EXPECT_EQ(device.SpriteNames(), (std::vector<std::string>{"onBoard", "loose"}));
}

TEST_F(DrawOrderTest, HiddenDisabledAndOffscreenSpritesAreNotDrawn) {
    Tile("shown", {0, 0, 0});
    Tile("disabled", {0, 0, 0})->SetEnabled(false);
    Tile("inactive", {0, 0, 0})->GetGameObject()->SetActive(false);
    Tile("noSprite", {0, 0, 0})->SetSprite(SpriteHandle{});
    Tile("farAway", {100.0f, 0, 0});
    ASSERT_TRUE(Draw());
    EXPECT_EQ(device.SpriteNames(), (std::vector<std::string>{"shown"}));
    // Only the sprite out of view counts as culled. The disabled, inactive and empty ones are left
    // out without being counted.
    EXPECT_EQ(pass.CulledSprites(), 1);
}

TEST_F(DrawOrderTest, SpriteSizeFollowsCameraScaleAndFlip) {
    // Ortho size 6.4: 100 screen units per world unit, so an 80 x 120 sprite at 100 pixels
    // per unit is 80 x 120 on screen.
    Camera::Main()->SetOrthographicSize(6.4f);
    SpriteRenderer* tile = Tile("tile", {1.0f, 2.0f, 0.0f});
    tile->GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
    tile->SetFlipX(true);
    ASSERT_TRUE(Draw());
    const auto* call = device.LastSprite("tile");
    ASSERT_NE(call, nullptr);
    // Centre at (360 + 100, 640 - 200), half size.
    EXPECT_FLOAT_EQ(call->rect.x, 460.0f - 20.0f);
    EXPECT_FLOAT_EQ(call->rect.y, 440.0f - 30.0f);
    EXPECT_FLOAT_EQ(call->rect.w, 40.0f);
    EXPECT_FLOAT_EQ(call->rect.h, 60.0f);
    // The flip is a negative draw scale, while the rectangle keeps a positive width. The object's
    // own scale of 0.5 is already in the rectangle, so it does not show up here.
    EXPECT_FLOAT_EQ(call->draw.scaleX, -1.0f);
    EXPECT_FLOAT_EQ(call->draw.scaleY, 1.0f);
}

TEST_F(DrawOrderTest, CanvasesComeAfterTheWorldBySortOrderAndChildrenAfterParents) {
    Tile("board", {0, 0, 0});
    // Made before the Hud but with the higher sort order, so its widgets must still come last.
    Canvas* popups = Canvas::Create("Popups", 10);
    Canvas* hud = Canvas::Create("Hud", 0);
    Image* panel = Image::Create("panel", popups->GetGameObject());
    panel->SetSprite(MakeSprite("panel"));
    Image* child = Image::Create("panelChild", panel->GetGameObject());
    child->SetSprite(MakeSprite("panelChild"));
    Image* sibling = Image::Create("hudIcon", hud->GetGameObject());
    sibling->SetSprite(MakeSprite("hudIcon"));
    Image* later = Image::Create("hudLater", hud->GetGameObject());
    later->SetSprite(MakeSprite("hudLater"));
    ASSERT_TRUE(Draw());
    EXPECT_EQ(device.SpriteNames(),
              (std::vector<std::string>{"board", "hudIcon", "hudLater", "panel", "panelChild"}));
    // Moving a widget to the last place brings it to the top of its canvas.
    sibling->GetGameObject()->SetAsLastSibling();
    ASSERT_TRUE(Draw());
    EXPECT_EQ(device.SpriteNames(),
              (std::vector<std::string>{"board", "hudLater", "hudIcon", "panel", "panelChild"}));
}

TEST_F(DrawOrderTest, AnUnchangedPictureIsNotDrawnAgain) {
    SpriteRenderer* tile = Tile("tile", {0, 0, 0});
    ASSERT_TRUE(Draw());
    Frame();
    EXPECT_FALSE(Draw());
    // Not even the clear is sent when the picture stands still.
    EXPECT_TRUE(device.Calls().empty());
    tile->GetTransform().SetLocalPosition({0.1f, 0, 0});
    Frame();
    EXPECT_TRUE(Draw());
    Frame();
    EXPECT_FALSE(Draw());
    tile->SetColor(Color::Rgba8(255, 0, 0));
    EXPECT_TRUE(Draw());
    tile->GetGameObject()->SetActive(false);
    // A sprite that disappears is a change too: the picture has to be drawn once more without it.
    EXPECT_TRUE(Draw());
    EXPECT_TRUE(device.SpriteNames().empty());
}

}  // namespace

// The draw pass keeps the shown sprites and their order from one frame to the next; every
// change to a renderer, its object or a parent shows in the very next picture, drawn in the
// same frame as the change.
TEST_F(DrawOrderTest, ChangesShowInThePictureOfTheSameFrame) {
    // One row of the table: a change made to a fresh board, then the names expected in drawing
    // order. A case gives its own ax when the change moves or resizes "a" on screen.
    struct Case {
        const char* what;
        std::function<void(std::map<std::string, SpriteRenderer*>&)> change;
        std::vector<std::string> names;
        float ax = 320.0f;  // the left edge of "a"
    };
    // 100 screen units per world unit: an 80 x 120 sprite at the origin starts at x 320.
    Camera::Main()->SetOrthographicSize(6.4f);
    const std::vector<Case> cases = {
        {"unchanged", [](auto&) {}, {"a", "b", "c", "face"}},
        {"disabled", [](auto& r) { r["b"]->SetEnabled(false); }, {"a", "c", "face"}},
        {"enabled again",
         [](auto& r) {
             // Off and on again within one frame must leave "b" in its old place, not move it
             // behind sprites made later.
             r["b"]->SetEnabled(false);
             r["b"]->SetEnabled(true);
         },
         {"a", "b", "c", "face"}},
        {"parent inactive", [](auto& r) { r["c"]->GetGameObject()->SetActive(false); }, {"a", "b"}},
        {"without a sprite",
         [](auto& r) { r["a"]->SetSprite(SpriteHandle{}); },
         {"b", "c", "face"}},
        {"another sprite",
         [](auto& r) { r["b"]->SetSprite(MakeSprite("b2")); },
         {"a", "b2", "c", "face"}},
        {"moved behind",
         [](auto& r) {
             // The face is a child of "c" and goes behind with it. At their shared depth of 1 its
             // sorting order of 1 still keeps it after "c".
             r["c"]->GetTransform().SetLocalPosition({0, 0, 1.0f});
         },
         {"c", "face", "a", "b"}},
        {"sorted in front of an equal depth",
         [](auto& r) { r["a"]->SetSortingOrder(1); },
         {"b", "a", "c", "face"}},
        {"moved with its parent",
         [](auto& r) {
             // One world unit is 100 on screen, so the left edge goes from 320 to 420.
             r["a"]->GetGameObject()->Parent()->Transform().SetLocalPosition({1, 0, 0});
         },
         {"a", "b", "c", "face"},
         420.0f},
        {"scaled",
         [](auto& r) {
             // At half size the sprite is 40 wide around x 360, so it starts at 340. Zooming out
             // to twice the orthographic size halves it too and gives the same edge.
             r["a"]->GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
         },
         {"a", "b", "c", "face"},
         340.0f},
        {"the camera moved",
         [](auto&) {
             // The camera goes one unit right, so the whole picture shifts 100 to the left: 320
             // becomes 220.
             Camera::Main()->GetTransform().SetLocalPosition({1.0f, 0, -100.0f});
         },
         {"a", "b", "c", "face"},
         220.0f},
        {"the camera zoomed out",
         [](auto&) { Camera::Main()->SetOrthographicSize(12.8f); },
         {"a", "b", "c", "face"},
         340.0f},
        {"added",
         [&](auto&) {
             // Made without a parent, so it stands beside the board, and its depth of -5 puts it
             // in front of everything else.
             Tile("d", {0, 0, -5.0f});
         },
         {"a", "b", "c", "face", "d"}},
        {"cloned",
         [](auto& r) { Instantiate(r["c"]->GetGameObject()); },
         {"a", "b", "c", "c", "face", "face"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* board = GameObject::Create("board");
        std::map<std::string, SpriteRenderer*> r;
        r["a"] = Tile("a", {0, 0, 0}, board);
        r["b"] = Tile("b", {0, 0, 0}, board);
        r["c"] = Tile("c", {0, 0, -2.0f}, board);
        // A local depth of 0 under "c" means world depth -2, the same as "c".
        r["face"] = Tile("face", {0, 0, 0}, r["c"]->GetGameObject());
        r["face"]->SetSortingOrder(1);
        // Lets the pass collect and keep its sprites first, so the change below meets a kept order
        // and not an empty pass.
        ASSERT_TRUE(Draw());
        world.Tick();
        // Made after the tick and drawn before the next one, so the pass has to notice it without
        // a frame in between.
        c.change(r);
        device.Reset();
        // With true the pass draws even if nothing has changed; the "unchanged" case needs this to
        // have any names to compare.
        pass.Render(world, device, true);
        // In the cloned case both "c" sprites come before both faces, since sorting order counts
        // across tiles at one depth before the order of creation does.
        EXPECT_EQ(device.SpriteNames(), c.names);
        // There is no "a" to measure in the case that takes its sprite away.
        if (const auto* a = device.LastSprite("a")) {
            EXPECT_FLOAT_EQ(a->rect.x, c.ax);
        }
        // The next frame, drawn whole, shows the same.
        world.Tick();
        device.Reset();
        // Throws away the belief that the picture is up to date, as no change since the last
        // render would make the pass draw.
        pass.Invalidate();
        ASSERT_TRUE(pass.Render(world, device));
        EXPECT_EQ(device.SpriteNames(), c.names);
        // Walking by index counts on Destroy leaving the list of roots as it is for now; a list
        // that shrank at once would make the loop skip the next root.
        for (std::size_t i = 0; i < world.ActiveScene()->RootCount(); ++i) {
            GameObject* root = world.ActiveScene()->Root(i);
            if (!root->GetComponent<Camera>()) Destroy(root);
        }
        // The camera outlives the cases, so what the camera cases changed is put back for the next
        // one.
        Camera::Main()->GetTransform().SetLocalPosition({0, 0, -100.0f});
        Camera::Main()->SetOrthographicSize(6.4f);
        // The old board has to be gone before the next case draws, or its sprites would turn up
        // among the names.
        world.Tick();
    }
}

TEST_F(DrawOrderTest, AColourChangeShowsTheSameFrame) {
    SpriteRenderer* tile = Tile("tile", {0, 0, 0});
    ASSERT_TRUE(Draw());
    tile->SetColor(Color{1.0f, 0.5f, 0.25f, 1.0f});
    ASSERT_TRUE(Draw());
    ASSERT_NE(device.LastSprite("tile"), nullptr);
    // The sprite's colour reaches the device unchanged as the colour of the draw.
    EXPECT_EQ(device.LastSprite("tile")->draw.color, (Color{1.0f, 0.5f, 0.25f, 1.0f}));
    tile->SetAlpha(0.0f);
    ASSERT_TRUE(Draw());
    // A fully transparent sprite is left out of the picture, though losing it still counts as a
    // change.
    EXPECT_EQ(device.LastSprite("tile"), nullptr);
}

// The draw pass keeps what it gathered between frames and gathers anew only from the first
// sprite that changed; frame after frame it must gather exactly what a new pass gathers.
TEST_F(DrawOrderTest, AKeptPassGathersWhatANewPassGathersFrameAfterFrame) {
    Camera::Main()->SetOrthographicSize(6.4f);
    std::vector<SpriteRenderer*> tiles;
    for (int i = 0; i < 24; ++i) {
        const auto x = static_cast<float>(i % 6) - 2.5f;
        const auto y = static_cast<float>(i / 6) - 1.5f;
        // A grid of 6 by 4 with three depths, so eight tiles share each depth and ties are common.
        // Tile 9, for example, stands at (0.5, -0.5) with depth 0.
        tiles.push_back(Tile("t" + std::to_string(i), {x, y, -0.5f * static_cast<float>(i % 3)}));
    }
    auto* animator = tiles[9]->GetGameObject()->AddComponent<Animator>();
    AnimationClip lift("Lift");
    // The lift takes 0.05 s and then holds, which gives frames where the pose moves and possibly
    // frames where it rests.
    lift.Key(AnimatedProperty::OffsetY, 0.0f, 0.0f).Key(AnimatedProperty::OffsetY, 0.05f, 0.5f);
    animator->AddClip(lift);
    // Each step disturbs a different part of what the pass keeps, and the empty ones check that
    // nothing changes by itself. The steps take turns, one per frame, and get the frame number so
    // that a move or colour differs from round to round.
    const std::vector<std::function<void(int)>> steps = {
        [&](int) {},
        [&](int f) {
            tiles[17]->GetTransform().SetLocalPosition({0.1f * f, 0.0f, -1.0f});
        },
        [&](int f) {
            tiles[3]->SetColor(Color{1.0f, 0.1f * f, 0.0f, 1.0f});
        },
        [&](int) { animator->SetTrigger("Lift"); },
        [&](int) {},
        [&](int) { animator->Stop(); },
        [&](int) {
            // At 40 units the tile is far out of view, so it must leave the gathered sprites and
            // be counted as culled; the next step brings it back.
            tiles[20]->GetTransform().SetLocalPosition({40.0f, 0.0f, 0.0f});
        },  // off
        [&](int) {
            tiles[20]->GetTransform().SetLocalPosition({1.0f, 1.0f, 0.0f});
        },
        [&](int) {
            // Moving the camera shifts every sprite on screen at once, so nothing gathered for the
            // old view can be kept.
            Camera::Main()->GetTransform().SetLocalPosition({0.5f, 0.0f, -100.0f});
        },
        [&](int) { tiles[0]->SetAlpha(0.0f); },
        [&](int) { tiles[0]->SetAlpha(1.0f); },
        [&](int f) {
            // Depth -1.5 is in front of the grid's nearest depth of -1, so this tile moves to the
            // end of the order.
            tiles[23]->GetTransform().SetLocalPosition({-0.1f * f, 2.0f, -1.5f});
        },
        [&](int) { tiles[5]->GetGameObject()->SetActive(false); },
    };
    // Three rounds repeat steps whose effect is already in place, such as hiding tile 5, so a
    // change that changes nothing is covered too.
    for (int f = 0; f < 3 * static_cast<int>(steps.size()); ++f) {
        SCOPED_TRACE(f);
        steps[static_cast<std::size_t>(f) % steps.size()](f);
        world.Tick();
        // Drawn on some frames only, as the game draws only what changed.
        if (f % 4 == 1) {
            // Gathers without drawing, so the kept state moves on while the device still has an
            // older picture. Thirteen steps do not divide by 4, so the first step is drawn at
            // frame 0 but only gathered at frame 13.
            pass.Gather(world, device);
        } else {
            device.Reset();
            // The result is not checked, because some steps leave the picture as it was and then
            // nothing is drawn.
            pass.Render(world, device);
        }
        // A new pass has nothing kept and must gather everything, which makes it the measure for
        // the kept one.
        DrawPass fresh;
        fresh.Gather(world, device);
        EXPECT_TRUE(pass.Gathered().SameAs(fresh.Gathered()));
        // The count has to agree as well: sprites out of view are not in the gathered list, so
        // comparing the lists alone could miss a wrong count.
        EXPECT_EQ(pass.CulledSprites(), fresh.CulledSprites());
    }
}
