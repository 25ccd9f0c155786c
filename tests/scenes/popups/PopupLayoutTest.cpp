// The popup layouts: every widget table filled, every popup hidden under the manager and
// registered by its class name, every button inside the frame and bound to its popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/ViewTestWorld.h"
#include "runtime/widgets/Button.h"
#include "runtime/widgets/Canvas.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/RectTransform.h"
#include "runtime/widgets/Text.h"
#include "scenes/popups/InGamePopups.h"
#include "scenes/popups/PopupPreview.h"

using namespace Velmora::Runtime;
using Velmora::UI::Popup;
using Velmora::UI::PopupManager;

namespace {

// Builds the whole set of in-game popups afresh for each test and checks them through the manager
// that shows and hides them. Tests go over the set with All and, where layout or visibility
// matters, show one popup, inspect it and hide it before the next. Buttons and badges are found by
// walking the object tree, so the checks follow the built layout and not a separate list.
class PopupLayoutTest : public Testing::ViewTest {
protected:
    // Built by a member initializer, which runs after the ViewTest base is constructed, so the
    // base's set-up is already done when the canvas is created.
    Mosslight::Scenes::InGamePopups popups =
        Mosslight::Scenes::BuildPopups(Canvas::Create("Popups")->GetGameObject());

    // A popup added to InGamePopups has to be added here too, or the tests that loop over this
    // list pass it by.
    std::vector<Popup*> All() const {
        return {popups.mission, popups.pause,   popups.noMatch, popups.success,    popups.fail,
                popups.itemBuy, popups.coinBuy, popups.reward,  popups.itemConfirm};
    }
};

TEST_F(PopupLayoutTest, EveryPopupHasEveryWidgetItsTablesName) {
    for (Popup* popup : All()) {
        ASSERT_NE(popup, nullptr);
        // Comparing with an empty list, and not just asking whether it is empty, makes a failure
        // print the missing names.
        EXPECT_EQ(popup->MissingWidgets(), std::vector<std::string>{}) << popup->Name();
    }
}

TEST_F(PopupLayoutTest, ThePopupsAreHiddenAndRegisteredUnderTheirClassNames) {
    // The singleton must be the manager built for this test, since the static lookups below are
    // meant to find these popups.
    ASSERT_EQ(PopupManager::Singleton(), popups.manager);
    EXPECT_EQ(popups.manager->PopupNameList(), Mosslight::Scenes::PreviewPopupKeys());
    for (Popup* popup : All()) {
        EXPECT_FALSE(popup->GetGameObject()->ActiveSelf()) << popup->Name();
        EXPECT_EQ(PopupManager::GetPopup(popup->Name()), popup);
    }
    EXPECT_EQ(PopupManager::GetPopup<PopupSuccess>(), popups.success);
}

TEST_F(PopupLayoutTest, EveryButtonLiesInsideTheFrame) {
    for (Popup* popup : All()) {
        PopupManager::ShowPopup(popup->Name());
        std::vector<Button*> buttons;
        // Walks the tree with an explicit stack and does not ask whether an object is active, so
        // buttons hidden at the moment are checked as well.
        std::vector<GameObject*> open{popup->GetGameObject()};
        while (!open.empty()) {
            GameObject* object = open.back();
            open.pop_back();
            if (auto* button = object->GetComponent<Button>()) buttons.push_back(button);
            for (std::size_t i = 0; i < object->ChildCount(); ++i) open.push_back(object->Child(i));
        }
        // Without this, a popup with no buttons would pass the loop below unchecked.
        EXPECT_FALSE(buttons.empty()) << popup->Name();
        for (Button* button : buttons) {
            const Rect rect = button->GetGameObject()->GetComponent<RectTransform>()->ScreenRect();
            EXPECT_GE(rect.x, 0.0f) << popup->Name() << " " << button->Name();
            EXPECT_GE(rect.y, 0.0f) << popup->Name() << " " << button->Name();
            EXPECT_LE(rect.x + rect.w, 720.0f) << popup->Name() << " " << button->Name();
            EXPECT_LE(rect.y + rect.h, 1280.0f) << popup->Name() << " " << button->Name();
            // Exactly one listener: none would leave the button dead, and two would run its action
            // twice per press.
            EXPECT_EQ(button->onClick.ListenerCount(), 1u)
                << popup->Name() << " " << button->Name();
        }
        PopupManager::HidePopup();
    }
}

TEST_F(PopupLayoutTest, TheNoMatchUndoShowsEitherItsCountBadgeOrItsPlusNeverBoth) {
    // The Undo button, and the badge pictures on its corner: the plus, and the count's.
    const GameObject* undo = nullptr;
    std::vector<const GameObject*> open{popups.noMatch->GetGameObject()};
    while (!open.empty() && !undo) {
        const GameObject* object = open.back();
        open.pop_back();
        // Both the name and a Button are required, so a mere picture or label called Undo is
        // passed over.
        if (object->Name() == "Undo" && object->GetComponent<Button>()) undo = object;
        for (std::size_t i = 0; i < object->ChildCount(); ++i) open.push_back(object->Child(i));
    }
    ASSERT_NE(undo, nullptr);
    const auto isBadge = [](const GameObject& child) {
        // The argument true includes inactive children, so a hidden badge is still recognised as
        // one; whether it can be seen is asked separately below.
        const Text* text = child.GetComponentInChildren<Text>(true);
        return child.GetComponent<Image>() &&
               (child.Name() == "Add" || (text && text->GetGameObject()->Name() == "Count"));
    };
    for (const int undos : {0, 2}) {
        SCOPED_TRACE(undos);
        // Set before the popup is shown. The count is captured by value because this static
        // function outlives the loop turn.
        PopupNoMatch::Param::getUndoCount = [undos] { return undos; };
        PopupManager::ShowPopup<PopupNoMatch>();
        int shown = 0;
        for (std::size_t i = 0; i < undo->ChildCount(); ++i) {
            const GameObject* child = undo->Child(i);
            if (child->ActiveInHierarchy() && isBadge(*child)) ++shown;
        }
        // With 0 undos left or with 2, the sum must be 1: a sum of 0 would mean no badge at all,
        // and 2 would mean both on the same corner.
        EXPECT_EQ(shown, 1);
        PopupManager::HidePopup();
    }
}

}  // namespace
