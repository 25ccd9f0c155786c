// The button that clicks on the press: once per half second of real time, never on release.
#include <gtest/gtest.h>

#include "runtime/ViewTestWorld.h"
#include "runtime/core/GameObject.h"
#include "runtime/widgets/Canvas.h"
#include "runtime/widgets/EventSystem.h"
#include "runtime/widgets/RectTransform.h"
#include "ui/FastButton.h"

using namespace Velmora::Runtime;
using Velmora::UI::FastButton;

namespace {

class FastButtonTest : public Testing::ViewTest {
protected:
    FastButtonTest() {
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        button = Button::Create<FastButton>("Hint", Canvas::Create("Hud")->GetGameObject());
        button->GetGameObject()->GetComponent<RectTransform>()->Place({0, 1}, {0.5f, 0.5f},
                                                                      {100, -100}, {80, 80});
        button->onClick.AddListener([this] { ++clicks; });
        // The first press of the run counts only half a second after start-up.
        for (int i = 0; i < 40; ++i) Frame();
    }

    void Press() {
        Frame([](Input& input) { input.TouchDown(1, {100, 100}); });
    }
    void Release() {
        Frame([](Input& input) { input.TouchUp(1, {100, 100}); });
    }

    FastButton* button = nullptr;
    int clicks = 0;
};

TEST_F(FastButtonTest, ClicksOnThePressNotOnTheRelease) {
    Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button->IsPressed());
    Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(FastButtonTest, APressWithinHalfASecondOfTheLastIsRefused) {
    Press();
    Release();
    Press();  // two frames after the first
    Release();
    EXPECT_EQ(clicks, 1);
    for (int i = 0; i < 30; ++i) Frame();
    Press();
    EXPECT_EQ(clicks, 2);
}

}  // namespace
