// Input fields: a click gives the focus, typed text is added up to the limit, Backspace
// takes the last character, Return or a press elsewhere ends the editing; the events tell
// every change and the end; the placeholder shows while empty and the caret while editing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/ViewTestWorld.h"
#include "runtime/core/GameObject.h"
#include "runtime/widgets/Canvas.h"
#include "runtime/widgets/EventSystem.h"
#include "runtime/widgets/InputField.h"
#include "runtime/widgets/RectTransform.h"
#include "runtime/widgets/Text.h"

using namespace Velmora::Runtime;

namespace {

// Drives one input field through simulated frames and checks its text, its focus and the events it
// sends. Typed text and key changes each go in through a frame of their own, so the field has
// handled one step before the next arrives. Two listeners record the change and end-of-editing
// events in order, and the tests compare whole lists, so an event sent once too often fails as
// surely as a missing one. The drawing case instead counts what the test device was handed.
class InputFieldTest : public Testing::ViewTest {
protected:
    InputFieldTest() {
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        field = InputField::Create("OUTPUT_FN", canvas->GetGameObject(), "file name");
        // Anchored at the top left with a centred pivot, the field is centred on screen point
        // (360, 200) and covers x 210 to 510 and y 175 to 225. The taps rely on these numbers.
        field->GetGameObject()->GetComponent<RectTransform>()->Place({0, 1}, {0.5f, 0.5f},
                                                                     {360, -200}, {300, 50});
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
    }

    // The world ends the editing when it goes, after these members are gone.
    ~InputFieldTest() override {
        field->onValueChanged.RemoveAllListeners();
        field->onEndEdit.RemoveAllListeners();
    }

    void Type(const std::string& text) {
        Frame([&](Input& input) { input.TextTyped(text); });
    }
    void Press(KeyCode key) {
        // Down and up go in separate frames, so the same key pressed twice in a row arrives as two
        // presses.
        Frame([&](Input& input) { input.Key(key, true); });
        Frame([&](Input& input) { input.Key(key, false); });
    }

    // Member initialisers run before the constructor's body, so the canvas exists when the field
    // is created under it.
    Canvas* canvas = Canvas::Create("Canvas");
    InputField* field = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, TypingNeedsTheFocusAClickGives) {
    Type("ignored");
    EXPECT_EQ(field->GetText(), "");
    EXPECT_FALSE(Input::Main().TextInputWanted());
    Tap({360, 200});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(Input::Main().TextInputWanted());
    // The text typed before the tap was dropped, not kept for later. Each call here is one change,
    // however many characters it brings.
    Type("level");
    Type("_007");
    EXPECT_EQ(field->GetText(), "level_007");
    EXPECT_EQ(field->TextComponent()->GetText(), "level_007");
    EXPECT_EQ(changes, (std::vector<std::string>{"level", "level_007"}));
}

TEST_F(InputFieldTest, BackspaceTakesTheLastCharacterWhole) {
    Tap({360, 200});
    // The first character takes three bytes in UTF-8, so removing a single byte would leave a
    // broken string. The fourth Backspace meets an empty field and adds no change: one typing and
    // three deletions are recorded.
    Type("맵ab");
    Press(KeyCode::Backspace);
    EXPECT_EQ(field->GetText(), "맵a");
    Press(KeyCode::Backspace);
    Press(KeyCode::Backspace);
    EXPECT_EQ(field->GetText(), "");
    Press(KeyCode::Backspace);
    EXPECT_EQ(field->GetText(), "");
    EXPECT_EQ(changes, (std::vector<std::string>{"맵ab", "맵a", "맵", ""}));
}

TEST_F(InputFieldTest, TheCharacterLimitCountsCharacters) {
    field->SetCharacterLimit(3);
    Tap({360, 200});
    Type("12345");
    EXPECT_EQ(field->GetText(), "123");
    // This leaves "12" and room for one character, so only the first of the next two fits. Counted
    // in bytes, "12한" would be 5 long and over the limit.
    Press(KeyCode::Backspace);
    Type("한글");
    EXPECT_EQ(field->GetText(), "12한");
    // Control characters never enter a one-line field.
    field->SetCharacterLimit(0);
    // A limit of 0 means no limit: a fourth character now fits.
    Type("\n\t4");
    EXPECT_EQ(field->GetText(), "12한4");
}

TEST_F(InputFieldTest, ReturnEndsTheEditingWithTheText) {
    Tap({360, 200});
    Type("42");
    Press(KeyCode::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(Input::Main().TextInputWanted());
    EXPECT_EQ(ends, (std::vector<std::string>{"42"}));
    Type("9");
    EXPECT_EQ(field->GetText(), "42");
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEditing) {
    Tap({360, 200});
    Type("abc");
    Tap({100, 1000});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"abc"}));
}

TEST_F(InputFieldTest, ClickingAnotherFieldMovesTheFocus) {
    InputField* other = InputField::Create("INPUT_FN", canvas->GetGameObject());
    other->GetGameObject()->GetComponent<RectTransform>()->Place({0, 1}, {0.5f, 0.5f}, {360, -400},
                                                                 {300, 50});
    // The two fields cover y 175 to 225 and 375 to 425, so each tap hits just one. Only the first
    // field has listeners, hence the single recorded end.
    Tap({360, 200});
    Type("a");
    Tap({360, 400});
    Type("b");
    EXPECT_EQ(field->GetText(), "a");
    EXPECT_EQ(other->GetText(), "b");
    EXPECT_TRUE(other->IsFocused());
    EXPECT_EQ(InputField::Focused(), other);
    EXPECT_EQ(ends, (std::vector<std::string>{"a"}));
}

TEST_F(InputFieldTest, PlaceholderWhileEmptyCaretWhileEditing) {
    ASSERT_TRUE(Draw());
    EXPECT_EQ(device.Texts(), (std::vector<std::string>{"file name"}));
    const auto rectCount = [&] {
        int rects = 0;
        for (const auto& call : device.Calls()) rects += call.kind == TestRenderDevice::Kind::Rect;
        return rects;
    };
    const int background = rectCount();  // the field's own plain background
    Tap({360, 200});
    Type("map");
    ASSERT_TRUE(Draw());
    EXPECT_EQ(device.Texts(), (std::vector<std::string>{"map"}));
    EXPECT_EQ(rectCount(), background + 1);
    // The caret stands right after the text (the test device measures half the size per
    // character), inside the field.
    const auto& caret = device.Calls().back();
    ASSERT_EQ(caret.kind, TestRenderDevice::Kind::Rect);
    const Rect box = field->TextComponent()->GetRectTransform().ScreenRect();
    // Three characters at 14 each, half of a text size of 28, put the caret 43 to the right of the
    // box's edge.
    EXPECT_NEAR(caret.rect.x, box.x + 3 * 14.0f + 1.0f, 0.01);
    EXPECT_GT(caret.rect.y, box.y - 1.0f);
    Press(KeyCode::Return);
    ASSERT_TRUE(Draw());
    EXPECT_EQ(rectCount(), background);
}

TEST_F(InputFieldTest, SettingTheTextTellsTheChangeOnce) {
    field->SetText("stage");
    // Setting an equal text sends nothing. The quiet setter sends nothing either, yet still
    // updates the label and hides the placeholder.
    field->SetText("stage");
    field->SetTextWithoutNotify("quiet");
    EXPECT_EQ(changes, (std::vector<std::string>{"stage"}));
    EXPECT_EQ(field->TextComponent()->GetText(), "quiet");
    EXPECT_FALSE(field->Placeholder()->Enabled());
}

TEST_F(InputFieldTest, AFieldThatGoesInactiveEndsItsEditing) {
    Tap({360, 200});
    Type("x");
    // No frame runs after this, so the editing must end within the call itself.
    field->GetGameObject()->SetActive(false);
    EXPECT_EQ(InputField::Focused(), nullptr);
    EXPECT_EQ(ends, (std::vector<std::string>{"x"}));
    EXPECT_FALSE(Input::Main().TextInputWanted());
}

}  // namespace
