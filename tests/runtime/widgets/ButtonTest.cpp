// Buttons and toggles through the event system: a press and release over a button clicks
// it; a release elsewhere does not; a button under another widget, an inactive one and one
// that cannot be used never click; touches that begin in one frame arrive in their order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/ViewTestWorld.h"
#include "runtime/core/GameObject.h"
#include "runtime/widgets/Button.h"
#include "runtime/widgets/Canvas.h"
#include "runtime/widgets/EventSystem.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/RectTransform.h"
#include "runtime/widgets/Toggle.h"

using namespace Velmora::Runtime;

namespace {

// Sends touches and mouse clicks through whole frames and compares the events they cause, in
// order. MakeButton connects a button's three signals to one shared list, so a test sees both what
// fired and what came first, across several buttons too. Frame hands over the input of a single
// frame, which lets a test hold a touch between press and release; Tap and Click stand for the
// whole gesture. The last tests look at how a button is drawn, at toggles and at clones.
class ButtonTest : public Testing::ViewTest {
protected:
    ButtonTest() { GameObject::Create("EventSystem")->AddComponent<EventSystem>(); }

    // A 100 x 100 button centred at screen (cx, cy) that writes its events into `events`.
    Button* MakeButton(const std::string& name, float cx, float cy) {
        Button* button = Button::Create(name, canvas->GetGameObject());
        // The anchor is the canvas's top left corner, from which y grows upward, hence the minus.
        // A button at (200, 300) covers x 150 to 250 and y 250 to 350.
        button->GetGameObject()->GetComponent<RectTransform>()->Place({0, 1}, {0.5f, 0.5f},
                                                                      {cx, -cy}, {100, 100});
        // The name is captured by copy because the parameter is a reference, often to a temporary
        // string that is gone when the listener runs.
        button->onPress.AddListener([this, name] { events.push_back(name + ".press"); });
        button->onRelease.AddListener([this, name] { events.push_back(name + ".release"); });
        button->onClick.AddListener([this, name] { events.push_back(name + ".click"); });
        return button;
    }

    // Member initialisers run after the ViewTest base is built and before the constructor's body,
    // so the canvas is made before the event system.
    Canvas* canvas = Canvas::Create("Canvas");
};

// Down and up share the id 7, which ties them to one touch. The two points differ but both lie on
// the button, and the release is told before the click.
TEST_F(ButtonTest, PressAndReleaseOverTheButtonClicks) {
    MakeButton("play", 200, 300);
    Frame([](Input& input) { input.TouchDown(7, {210, 290}); });
    EXPECT_EQ(events, (std::vector<std::string>{"play.press"}));
    Frame([](Input& input) { input.TouchUp(7, {205, 295}); });
    EXPECT_EQ(events, (std::vector<std::string>{"play.press", "play.release", "play.click"}));
}

TEST_F(ButtonTest, AMouseClickClicksToo) {
    MakeButton("play", 200, 300);
    Click({200, 300});
    EXPECT_EQ(events, (std::vector<std::string>{"play.press", "play.release", "play.click"}));
}

// The button that was pressed still gets its release, though the touch ends far away from it; the
// click alone depends on where the touch ends.
TEST_F(ButtonTest, ReleasingAwayFromTheButtonDoesNotClick) {
    MakeButton("play", 200, 300);
    Frame([](Input& input) { input.TouchDown(1, {200, 300}); });
    Frame([](Input& input) { input.TouchMove(1, {500, 700}); });
    Frame([](Input& input) { input.TouchUp(1, {500, 700}); });
    EXPECT_EQ(events, (std::vector<std::string>{"play.press", "play.release"}));
}

TEST_F(ButtonTest, TouchesMissingEveryButtonPressNothing) {
    MakeButton("play", 200, 300);
    Tap({600, 1000});
    Tap({251, 300});  // just right of the button's edge
    EXPECT_TRUE(events.empty());
}

TEST_F(ButtonTest, AWidgetDrawnOverTheButtonCatchesTheTouch) {
    MakeButton("play", 200, 300);
    // A popup's shade, made after the button, covers the whole frame.
    Image* shade = Image::Create("shade", canvas->GetGameObject());
    shade->GetRectTransform().Stretch();
    // The shade is half transparent and has no sprite, yet it catches touches.
    shade->SetColor(Color{0, 0, 0, 0.5f});
    Tap({200, 300});
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(EventSystem::RaycastWidget(world, {200, 300}), shade);
    // A shade that does not catch touches lets them through.
    shade->SetRaycastTarget(false);
    // The same tap at the same point now reaches the button, with the shade still drawn over it.
    Tap({200, 300});
    EXPECT_EQ(events, (std::vector<std::string>{"play.press", "play.release", "play.click"}));
}

TEST_F(ButtonTest, TheTopMostOfOverlappingButtonsWins) {
    MakeButton("under", 200, 300);
    // This button covers x 190 to 290 and the first one 150 to 250, so a tap at 230 lies on both
    // and goes to the one made later.
    MakeButton("over", 240, 300);
    Tap({230, 300});
    EXPECT_EQ(events, (std::vector<std::string>{"over.press", "over.release", "over.click"}));
    // Emptied so that the next comparison holds just the second tap.
    events.clear();
    // A canvas with a higher sort order is drawn over, so it is on top.
    Canvas* popups = Canvas::Create("Popups", 5);
    Button* popupButton = Button::Create("popup", popups->GetGameObject());
    popupButton->GetGameObject()->GetComponent<RectTransform>()->Place({0, 1}, {0.5f, 0.5f},
                                                                       {220, -300}, {40, 40});
    // The popup's button covers x 200 to 240, which takes in 230 as well. It records its click
    // alone, so no press or release is expected in the list.
    popupButton->onClick.AddListener([this] { events.push_back("popup.click"); });
    Tap({230, 300});
    EXPECT_EQ(events, (std::vector<std::string>{"popup.click"}));
}

TEST_F(ButtonTest, InactiveOrUnusableButtonsDoNotClick) {
    Button* play = MakeButton("play", 200, 300);
    play->GetGameObject()->SetActive(false);
    Tap({200, 300});
    play->GetGameObject()->SetActive(true);
    // The button is active again here, so this second tap fails only because the button cannot be
    // used.
    play->SetInteractable(false);
    Tap({200, 300});
    EXPECT_TRUE(events.empty());
    // Its parent going inactive also takes it away.
    play->SetInteractable(true);
    // The button's own active flag stays on; it is out of reach through its parent.
    canvas->GetGameObject()->SetActive(false);
    Tap({200, 300});
    EXPECT_TRUE(events.empty());
    canvas->GetGameObject()->SetActive(true);
    Tap({200, 300});
    EXPECT_EQ(events, (std::vector<std::string>{"play.press", "play.release", "play.click"}));
}

TEST_F(ButtonTest, AButtonHiddenWhilePressedDoesNotClick) {
    Button* play = MakeButton("play", 200, 300);
    Frame([](Input& input) { input.TouchDown(1, {200, 300}); });
    play->GetGameObject()->SetActive(false);
    Frame([](Input& input) { input.TouchUp(1, {200, 300}); });
    // Hiding the button ends the press without a word: neither a release nor a click follows, and
    // the button must not stay pressed.
    EXPECT_EQ(events, (std::vector<std::string>{"play.press"}));
    EXPECT_FALSE(play->IsPressed());
}

TEST_F(ButtonTest, TwoTouchesThatBeginInOneFrameArriveInOrder) {
    MakeButton("left", 150, 300);
    MakeButton("right", 550, 300);
    Frame([](Input& input) {
        // The ids run against the order of arrival, so handling touches sorted by id would put
        // left first.
        input.TouchDown(21, {550, 300});
        input.TouchDown(20, {150, 300});
    });
    EXPECT_EQ(events, (std::vector<std::string>{"right.press", "left.press"}));
    Frame([](Input& input) {
        // Left is lifted first here, yet right's events come first: lifts within one frame follow
        // the order in which the touches began. The release and click of one touch stay together.
        input.TouchUp(20, {150, 300});
        input.TouchUp(21, {550, 300});
    });
    EXPECT_EQ(events, (std::vector<std::string>{"right.press", "left.press", "right.release",
                                                "right.click", "left.release", "left.click"}));
}

TEST_F(ButtonTest, PressedButtonsLookPressed) {
    Button* play = MakeButton("play", 200, 300);
    play->GetImage()->SetSprite(MakeSprite("button"));
    ASSERT_TRUE(Draw());
    EXPECT_EQ(device.LastSprite("button")->color, Color::White());
    Frame([](Input& input) { input.TouchDown(1, {200, 300}); });
    ASSERT_TRUE(Draw());
    const Color pressed = device.LastSprite("button")->color;
    // The tint darkens the sprite; the test asks for less than white and leaves the exact shade
    // open.
    EXPECT_LT(pressed.r, 1.0f);
    // A button that shrinks instead of darkening.
    play->SetTransition(SelectableTransition::Scale);
    ASSERT_TRUE(Draw());
    // The touch is still held while the transition changes, so the tint must go and the shrink
    // must appear without a new press.
    EXPECT_EQ(device.LastSprite("button")->color, Color::White());
    EXPECT_LT(device.LastSprite("button")->draw.scaleX, 1.0f);
    Frame([](Input& input) { input.TouchUp(1, {200, 300}); });
    ASSERT_TRUE(Draw());
    EXPECT_FLOAT_EQ(device.LastSprite("button")->draw.scaleX, 1.0f);
    // Back to tinting, because the look of an unusable button is checked through the colour's
    // alpha.
    play->SetTransition(SelectableTransition::ColorTint);
    play->SetInteractable(false);
    ASSERT_TRUE(Draw());
    EXPECT_LT(device.LastSprite("button")->color.a, 1.0f);
}

TEST_F(ButtonTest, ToggleFlipsOnClickAndShowsItsGraphicWhileOn) {
    // The last argument is the starting state, so the first tap turns the toggle off.
    Toggle* sound = Toggle::Create("sound", canvas->GetGameObject(), true);
    sound->GetGameObject()->GetComponent<RectTransform>()->Place({0, 1}, {0.5f, 0.5f}, {300, -300},
                                                                 {60, 60});
    std::vector<bool> changes;
    sound->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    ASSERT_NE(sound->GetGraphic(), nullptr);
    EXPECT_TRUE(sound->GetGraphic()->Enabled());
    Tap({300, 300});
    EXPECT_FALSE(sound->IsOn());
    EXPECT_FALSE(sound->GetGraphic()->Enabled());
    Tap({300, 300});
    EXPECT_TRUE(sound->IsOn());
    // Listeners get the new value, once for each tap.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    // Setting the state quietly still updates the graphic, but the list of changes stays at two.
    sound->SetIsOnWithoutNotify(false);
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_FALSE(sound->GetGraphic()->Enabled());
}

TEST_F(ButtonTest, AClonedButtonClicksOnItsOwnListeners) {
    Button* play = MakeButton("play", 200, 300);
    GameObject* copy = Instantiate(play->GetGameObject(), canvas->GetGameObject());
    // The clone starts exactly over the original, so it is moved away to give each its own place
    // to tap.
    copy->GetComponent<RectTransform>()->SetAnchoredPosition({500, -300});
    Button* copied = copy->GetComponent<Button>();
    ASSERT_NE(copied, nullptr);
    // Listeners added in code do not go along with a clone, so a tap on it cannot write the
    // original's events.
    EXPECT_EQ(copied->onClick.ListenerCount(), 0u);
    // The clone tints its own image, not the original's.
    EXPECT_EQ(copied->TargetGraphic(), copy->GetComponent<Image>());
    copied->onClick.AddListener([this] { events.push_back("copy.click"); });
    Tap({500, 300});
    EXPECT_EQ(events, (std::vector<std::string>{"copy.click"}));
}

}  // namespace
