// Which rectangles a frame must redraw: the places a sprite left and took, both sprites
// whose drawing order swapped, a label's spill past its box; nothing for the same picture;
// the whole frame for a new background or a picture changed almost everywhere.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/null/TestRenderDevice.h"
#include "runtime/render/DrawDamage.h"

namespace Velmora::Runtime {
namespace {

// Compares two recorded draw lists and checks the resulting rectangles: they must cover what
// changed and leave the rest alone, unless the whole frame is due. Each table case builds its
// picture from the same three sprites, and Compare returns true when a partial redraw is enough,
// with the areas then in Rects. The last test passes such a result on to Redraw and reads the
// calls from the recording device.
Sprite MakeSprite(std::uint64_t id) {
    Sprite sprite;
    // Name and id come from the same number, so sprite 3 is found as "s3" in the device's record.
    sprite.name = "s" + std::to_string(id);
    sprite.id = id;
    return sprite;
}

SpriteDraw At(float x, float y, float w = 50, float h = 50) {
    SpriteDraw draw;
    draw.dest = {x, y, w, h};
    return draw;
}

// One rectangle has to contain the area by itself; an area covered only by several together gives
// false. Shared edges count as inside.
bool Covers(const std::vector<Rect>& rects, const Rect& area) {
    for (const Rect& r : rects) {
        if (r.x <= area.x && r.y <= area.y && r.x + r.w >= area.x + area.w &&
            r.y + r.h >= area.y + area.h) {
            return true;
        }
    }
    return false;
}

// The comparisons are strict, so rectangles that merely share an edge do not touch: {100, 100, 50,
// 50} and {150, 100, 50, 50} give false.
bool Touches(const std::vector<Rect>& rects, const Rect& area) {
    for (const Rect& r : rects) {
        if (r.x < area.x + area.w && area.x < r.x + r.w && r.y < area.y + area.h &&
            area.y < r.y + r.h) {
            return true;
        }
    }
    return false;
}

struct Case {
    const char* name;
    std::function<void(DrawList&)> now;  // changes from the base picture
    bool partial;                        // false: the whole frame is drawn
    std::vector<Rect> covered;           // areas the damage must cover
    std::vector<Rect> untouched;         // areas it must leave alone
};

TEST(DrawDamageTest, DamageCoversWhatChangedAndOnlyThat) {
    const Sprite a = MakeSprite(1), b = MakeSprite(2), c = MakeSprite(3);
    const Color background = Color::Rgba8(20, 60, 30);
    // Sprites a and b overlap in the square from (120, 120) to (150, 150), so their order shows in
    // the picture; c lies far from both.
    auto base = [&](DrawList& list) {
        list.Clear(background);
        list.AddSprite(a, At(100, 100));
        list.AddSprite(b, At(120, 120));
        list.AddSprite(c, At(500, 900));
    };
    const Rect aArea{100, 100, 50, 50}, bArea{120, 120, 50, 50}, cArea{500, 900, 50, 50};
    const std::vector<Case> cases = {
        {"same picture", [&](DrawList& l) { base(l); }, true, {}, {aArea, bArea, cArea}},
        {"a sprite moves",
         [&](DrawList& l) {
             l.Clear(background);
             l.AddSprite(a, At(100, 100));
             l.AddSprite(b, At(120, 120));
             l.AddSprite(c, At(300, 700));
         },
         true,
         {cArea, {300, 700, 50, 50}},
         {aArea}},
        {"sprites move at both ends and the one between them stays",
         [&](DrawList& l) {
             l.Clear(background);
             // One box round all the changes would span (100, 100) to (650, 1050) and touch the
             // probe at 156 to 168, so the damage has to stay in separate areas.
             l.AddSprite(a, At(300, 300));
             l.AddSprite(b, At(120, 120));
             l.AddSprite(c, At(600, 1000));
         },
         true,
         {aArea, {300, 300, 50, 50}, cArea, {600, 1000, 50, 50}},
         {{156, 156, 12, 12}}},  // the part of b that a's old place does not reach
        {"two overlapping sprites swap order",
         [&](DrawList& l) {
             l.Clear(background);
             // The draws are the same as in the base picture, only in another order. Sprite a now
             // paints over the corner of b, so matching sprites without regard to order would miss
             // the change.
             l.AddSprite(b, At(120, 120));
             l.AddSprite(a, At(100, 100));
             l.AddSprite(c, At(500, 900));
         },
         true,
         {bArea},
         {cArea}},
        {"a sprite goes",
         [&](DrawList& l) {
             l.Clear(background);
             l.AddSprite(a, At(100, 100));
             l.AddSprite(b, At(120, 120));
         },
         true,
         {cArea},
         {aArea}},
        {"a sprite scales about its pivot",
         [&](DrawList& l) {
             base(l);
             SpriteDraw big = At(500, 900);
             // Scaled by 1.5 about its centre at (525, 925), the sprite is 75 wide and spans 487.5
             // to 562.5. The expected area, 488 to 562, fits just inside that, whereas dest alone
             // ends at 550.
             big.scaleX = big.scaleY = 1.5f;
             l.AddSprite(a, big);
         },
         true,
         {{488, 888, 74, 74}},
         {aArea}},
        {"a label spills past its box",
         [&](DrawList& l) {
             base(l);
             TextStyle style;
             style.size = 20;
             style.wrap = false;
             style.align = TextAlign::Center;
             l.AddText("a label far wider than its box", {300, 400, 40, 20}, style);
         },
         true,
         {{250, 400, 140, 20}},
         {aArea}},
        {"another background",
         [&](DrawList& l) {
             base(l);
             // The background shows wherever no sprite lies, so a new colour cannot be confined to
             // a few rectangles.
             l.Clear(Color::Black());
             l.AddSprite(a, At(100, 100));
         },
         false,
         {},
         {}},
        {"changed almost everywhere",
         [&](DrawList& l) {
             base(l);
             l.AddRect({0, 0, 720, 1000}, Color::White());
         },
         false,
         {},
         {}},
    };
    TestRenderDevice device;
    for (const Case& test : cases) {
        // Lists and damage are new for each case, so no rectangle carries over from the one
        // before.
        DrawList before, now;
        base(before);
        test.now(now);
        DrawDamage damage;
        EXPECT_EQ(damage.Compare(before, now, device), test.partial) << test.name;
        // The rectangles have a meaning here only after a true result; for a whole frame they are
        // not looked at.
        if (!test.partial) continue;
        for (const Rect& area : test.covered) {
            EXPECT_TRUE(Covers(damage.Rects(), area)) << test.name;
        }
        for (const Rect& area : test.untouched) {
            EXPECT_FALSE(Touches(damage.Rects(), area)) << test.name;
        }
        // Nothing to cover means the pictures are equal, and then even a stray rectangle elsewhere
        // is an error.
        if (test.covered.empty()) {
            EXPECT_TRUE(damage.Rects().empty()) << test.name;
        }
    }
}

TEST(DrawDamageTest, RedrawClipsToEachRectangleOverTheBackground) {
    const Sprite a = MakeSprite(1), c = MakeSprite(3);
    DrawList before, now;
    before.Clear(Color::Black());
    before.AddSprite(a, At(100, 100));
    before.AddSprite(c, At(500, 900));
    now.Clear(Color::Black());
    now.AddSprite(a, At(100, 100));
    // A shift of 20 makes the old place (500 to 550) and the new one (520 to 570) overlap, which
    // is why a single rectangle is expected. The exact call count below depends on that, as the
    // clip and background are drawn for each rectangle.
    now.AddSprite(c, At(520, 900));
    TestRenderDevice device;
    DrawDamage damage;
    ASSERT_TRUE(damage.Compare(before, now, device));
    ASSERT_EQ(damage.Rects().size(), 1u);
    damage.Redraw(now, device);
    // Clip, background, the moved sprite; the one far away is not drawn.
    const auto& calls = device.Calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, TestRenderDevice::Kind::PushClip);
    EXPECT_EQ(calls[1].kind, TestRenderDevice::Kind::Rect);
    // The background is filled as a rectangle equal to the clip, not by a Clear call.
    EXPECT_EQ(calls[1].rect, calls[0].rect);
    EXPECT_EQ(calls[2].sprite, "s3");
    EXPECT_EQ(calls[3].kind, TestRenderDevice::Kind::PopClip);
}

}  // namespace
}  // namespace Velmora::Runtime
