// The base of the screens: widgets reached by the screen's enumerations, every button calling
// OnButtonEvent with its id after the click sound, and the check for widgets a layout forgot.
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
#include "runtime/widgets/Text.h"
#include "ui/UIMono.h"

using namespace Velmora::Runtime;
using Velmora::UI::UIMono;

namespace {

using Lines = std::vector<std::string>;

// A small screen and its fixture drive UIMono with simulated clicks, from the hit on a button to
// the text or object it changes. Build puts a Counter on the canvas and fills its tables; a click
// then reaches OnButtonEvent, where the base runs the sound hook before the counter writes to its
// journal. Hook and journal append to the same events list, so one comparison checks both what ran
// and in which order. The hook is static, so the fixture sets it on construction and clears it on
// destruction.
class Counter : public Cloneable<Counter, UIMono> {
public:
    enum class IMG { Icon, Max };
    enum class BTN { Plus, Minus, Max };
    enum class TXT { Max };
    enum class RT { Max };
    enum class IF { Max };
    enum class GO { Badge, Max };
    enum class TMP { Value, Max };

    // Max stands last, so its value is the number of entries: BTN has Plus 0, Minus 1 and Max 2,
    // and an enumeration with Max alone has none.
    Counter() { SizeTables<IMG, BTN, TXT, RT, IF, GO, TMP>(); }

    void OnButtonEvent(int buttonId) override {
        UIMono::OnButtonEvent(buttonId);
        if (journal) journal->push_back("button " + std::to_string(buttonId));
        // The widget checks matter because a screen may be only partly filled: the cloned panel
        // below has a Plus button but no Value text.
        if (buttonId == static_cast<int>(BTN::Plus) && Tmp(TMP::Value)) {
            Tmp(TMP::Value)->SetText("1");
        }
        if (buttonId == static_cast<int>(BTN::Minus) && Go(GO::Badge)) {
            Go(GO::Badge)->SetActive(false);
        }
    }
    Image* Icon() const { return Img(IMG::Icon); }

    // Not owned, and null until a test sets it. A clone carries the same pointer, so its lines
    // land in the same list.
    Lines* journal = nullptr;
};

class UIMonoTest : public Testing::ViewTest {
protected:
    UIMonoTest() {
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        UIMono::EVENT_SOUND_BUTTON = [this] { events.push_back("click sound"); };
    }
    // The hook's lambda captures this fixture, so it must not outlive it.
    ~UIMonoTest() override { UIMono::EVENT_SOUND_BUTTON = nullptr; }

    Button* PlaceButton(const std::string& name, ScreenPoint at) {
        Button* button = Button::Create(name, canvas->GetGameObject());
        // Anchored to the parent's top left corner with y negated, since screen y grows downwards.
        // At 80 by 80, the buttons centred on x 100 and x 300 span 60 to 140 and 260 to 340 and
        // don't overlap.
        button->GetGameObject()->GetComponent<RectTransform>()->Place({0, 1}, {0.5f, 0.5f},
                                                                      {at.x, -at.y}, {80, 80});
        return button;
    }

    Counter* Build() {
        Counter* counter = canvas->GetGameObject()->AddComponent<Counter>();
        counter->journal = &events;
        // The order of creation fixes the child indices the tests use: Plus 0, Minus 1, Value 2,
        // Icon 3, Badge 4.
        counter->SetBtn(Counter::BTN::Plus, PlaceButton("Plus", {100, 100}));
        counter->SetBtn(Counter::BTN::Minus, PlaceButton("Minus", {300, 100}));
        counter->SetTmp(Counter::TMP::Value, Text::Create("Value", canvas->GetGameObject(), "0"));
        counter->SetImg(Counter::IMG::Icon, Image::Create("Icon", canvas->GetGameObject()));
        counter->SetGo(Counter::GO::Badge, GameObject::Create("Badge", canvas->GetGameObject()));
        return counter;
    }

    Canvas* canvas = Canvas::Create("Canvas");
};

TEST_F(UIMonoTest, EachButtonCallsOnButtonEventWithItsIdAfterTheClickSound) {
    Counter* counter = Build();
    Click({100, 100});
    Click({300, 100});
    EXPECT_EQ(events, (Lines{"click sound", "button 0", "click sound", "button 1"}));
    EXPECT_EQ(canvas->GetGameObject()->Child(2)->GetComponent<Text>()->GetText(), "1");
    EXPECT_FALSE(canvas->GetGameObject()->Child(4)->ActiveSelf());
    EXPECT_EQ(counter->Icon(), canvas->GetGameObject()->Child(3)->GetComponent<Image>());
}

TEST_F(UIMonoTest, AnUnknownIdStillPlaysTheClickSoundAndAnUnsetHookPlaysNothing) {
    Counter* counter = Build();
    counter->OnButtonEvent(42);
    EXPECT_EQ(events, (Lines{"click sound", "button 42"}));
    UIMono::EVENT_SOUND_BUTTON = nullptr;
    events.clear();
    counter->OnButtonEvent(0);
    EXPECT_EQ(events, (Lines{"button 0"}));
}

TEST_F(UIMonoTest, MissingWidgetsNamesEveryEntryALayoutForgot) {
    Counter* counter = canvas->GetGameObject()->AddComponent<Counter>();
    EXPECT_EQ(counter->MissingWidgets(), (Lines{"IMG 0", "BTN 0", "BTN 1", "GO 0", "TMP 0"}));
    counter->SetBtn(Counter::BTN::Minus, PlaceButton("Minus", {300, 100}));
    // Max is one past the last valid id; the list below shows that setting it fills no entry.
    counter->SetBtn(Counter::BTN::Max, PlaceButton("Nothing", {500, 100}));
    EXPECT_EQ(counter->MissingWidgets(), (Lines{"IMG 0", "BTN 0", "GO 0", "TMP 0"}));
    EXPECT_TRUE(Build()->MissingWidgets().empty());
}

TEST_F(UIMonoTest, AClonedScreenAnswersItsOwnButtons) {
    GameObject* panel = GameObject::Create("Panel", canvas->GetGameObject());
    auto* rect = panel->AddComponent<RectTransform>();
    // Stretched over the whole canvas, so the button's corner anchor means the same screen place
    // as in the other tests.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    Counter* original = panel->AddComponent<Counter>();
    original->journal = &events;
    Button* plus = Button::Create("Plus", panel);
    plus->GetGameObject()->GetComponent<RectTransform>()->Place({0, 1}, {0.5f, 0.5f}, {100, -100},
                                                                {80, 80});
    original->SetBtn(Counter::BTN::Plus, plus);

    GameObject* copy = Instantiate(panel, canvas->GetGameObject());
    // Both buttons lie on the same spot. With the original inactive, only the copy can answer the
    // click.
    panel->SetActive(false);
    Click({100, 100});
    EXPECT_EQ(events, (Lines{"click sound", "button 0"}));
    ASSERT_NE(copy->GetComponent<Counter>(), original);
}

}  // namespace
