// Per-frame input: touch phases, button and key edges, typed text.
#include <gtest/gtest.h>

#include "runtime/input/Input.h"

using namespace Velmora::Runtime;

namespace {

// BeginFrame opens every frame and the events come after it. A finger with no event in a frame
// turns Stationary, and one that was lifted stays listed as Ended until the next BeginFrame
// removes it.
TEST(Input, TouchGoesThroughItsPhasesFrameByFrame) {
    Input input;
    input.BeginFrame();
    input.TouchDown(7, {100, 200});
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.Touches()[0].position, (ScreenPoint{100, 200}));

    input.BeginFrame();
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Stationary);
    input.TouchMove(7, {110, 210});
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Moved);

    input.BeginFrame();
    input.TouchUp(7, {120, 220});
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

// A touch shows one phase per frame, so a lift that arrives in the frame of the press is held
// back. Began is seen first, then Ended at the lift position (6, 6) one frame later; reporting
// Ended at once would hide the press from code that waits for Began.
TEST(Input, QuickTapStillShowsItsBeganPhase) {
    Input input;
    input.BeginFrame();
    input.TouchDown(1, {5, 5});
    input.TouchUp(1, {6, 6});
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(input.Touches()[0].position, (ScreenPoint{6, 6}));
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

// The order is that of arrival, not of finger id: 4 comes before 2.
TEST(Input, TwoFingersInOneFrameAreListedInOrder) {
    Input input;
    input.BeginFrame();
    input.TouchDown(4, {1, 1});
    input.TouchDown(2, {2, 2});
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.Touches()[0].fingerId, 4);
    EXPECT_EQ(input.Touches()[1].fingerId, 2);
}

TEST(Input, MouseButtonEdgesLastOneFrame) {
    Input input;
    input.BeginFrame();
    input.MouseButton(0, true, {30, 40});
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_FALSE(input.GetMouseButtonUp(0));
    EXPECT_EQ(input.MousePosition(), (ScreenPoint{30, 40}));
    input.BeginFrame();
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(0));
    // The release clears the held state at once and sets the up edge for this frame.
    input.MouseButton(0, false, {31, 41});
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_FALSE(input.GetMouseButtonDown(5));  // no such button: never pressed
}

// Unlike touches, both button edges show in the same frame, and the held state is already false.
// Code that looks only at GetMouseButton would miss such a click.
TEST(Input, ClickWithinOneFrameReportsDownAndUp) {
    Input input;
    input.BeginFrame();
    input.MouseButton(0, true, {1, 1});
    input.MouseButton(0, false, {1, 1});
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));
}

TEST(Input, KeysTextAndFocusLoss) {
    Input input;
    input.BeginFrame();
    input.Key(KeyCode::LeftArrow, true);
    input.TextTyped("a");
    // Typed pieces are joined in order with their bytes unchanged, so a character of several bytes
    // arrives whole.
    input.TextTyped("\xED\x95\x9C");
    EXPECT_TRUE(input.GetKeyDown(KeyCode::LeftArrow));
    EXPECT_EQ(input.TextInput(), "a\xED\x95\x9C");
    input.BeginFrame();
    EXPECT_TRUE(input.GetKey(KeyCode::LeftArrow));
    EXPECT_FALSE(input.GetKeyDown(KeyCode::LeftArrow));
    // Text lasts one frame, while a key stays held until it is released.
    EXPECT_TRUE(input.TextInput().empty());
    // Held keys are let go with an up edge in the same frame, so code that waits for GetKeyUp is
    // not left hanging.
    input.ReleaseAll();
    EXPECT_FALSE(input.GetKey(KeyCode::LeftArrow));
    EXPECT_TRUE(input.GetKeyUp(KeyCode::LeftArrow));
}

}  // namespace
