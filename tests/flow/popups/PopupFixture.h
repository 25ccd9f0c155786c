// The in-game popups as the game lays them out, on the test backend: a world with the event
// system and the popup canvas, popups shown through the manager and pressed by tapping
// their buttons where they are drawn. Every holder is emptied before and after each case
// (they live for the process), and the click sound is counted.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "runtime/ViewTestWorld.h"
#include "runtime/core/GameObject.h"
#include "runtime/widgets/Button.h"
#include "runtime/widgets/Canvas.h"
#include "runtime/widgets/EventSystem.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/RectTransform.h"
#include "runtime/widgets/Text.h"
#include "scenes/popups/InGamePopups.h"
#include "ui/PopupManager.h"
#include "ui/UIMono.h"

namespace PopupTests {

namespace Runtime = Velmora::Runtime;

// Puts the real in-game popups on a canvas and gives tests the means to read and press them by
// widget name. The popups take their numbers and actions from static Param holders, so ClearParams
// resets those before the popups are built and again when the fixture ends; a callback left behind
// would point into a finished test. A test fills the holders, shows a popup through PopupManager,
// then uses LabelText, Shown and Press on it, with Seconds to let timed guards run out. A new
// Param field needs a line in ClearParams too.
inline void ClearParams() {
    PopupMission::Param::level = 0;
    PopupMission::Param::missionCount = 0;
    PopupMission::Param::onClose = nullptr;
    PopupPause::Param::getSoundOnOff = nullptr;
    PopupPause::Param::onHome = nullptr;
    PopupPause::Param::onRetry = nullptr;
    PopupPause::Param::onContinue = nullptr;
    PopupPause::Param::onSoundOn = nullptr;
    PopupPause::Param::onSoundOff = nullptr;
    PopupNoMatch::Param::getUndoCount = nullptr;
    PopupNoMatch::Param::onClose = nullptr;
    PopupNoMatch::Param::onUseUndo = nullptr;
    PopupNoMatch::Param::onBuyUndo = nullptr;
    PopupSuccess::Param::rewardCoin = 0;
    PopupSuccess::Param::starCount = 0;
    PopupSuccess::Param::prvStarCount = 0;
    PopupSuccess::Param::curStarCount = 0;
    PopupSuccess::Param::rewardStarCount = 0;
    PopupSuccess::Param::onHome = nullptr;
    PopupSuccess::Param::onNext = nullptr;
    PopupSuccess::Param::onGiftReward = nullptr;
    PopupFail::Param::onHome = nullptr;
    PopupFail::Param::onRetry = nullptr;
    PopupItemBuy::Param::hintCost = 0;
    PopupItemBuy::Param::shuffleCost = 0;
    PopupItemBuy::Param::undoCost = 0;
    PopupItemBuy::Param::undoCount = 0;
    PopupItemBuy::Param::hintCount = 0;
    PopupItemBuy::Param::shuffleCount = 0;
    PopupItemBuy::Param::onClose = nullptr;
    PopupItemBuy::Param::onBuyHint = nullptr;
    PopupItemBuy::Param::onBuyUndo = nullptr;
    PopupItemBuy::Param::onBuyShuffle = nullptr;
    PopupCoinBuy::Param::rewardCoin = 0;
    PopupCoinBuy::Param::onClose = nullptr;
    PopupCoinBuy::Param::onAds = nullptr;
    PopupReward::Param::rewardCoin = 0;
    PopupReward::Param::rewardHint = 0;
    PopupReward::Param::rewardShuffle = 0;
    PopupReward::Param::onSkip = nullptr;
    PopupReward::Param::onReward = nullptr;
    // An enum has no empty value, so Hint serves as the resting state.
    PopupItemConfirm::Param::itemType = PopupItemConfirm::ItemType::Hint;
    PopupItemConfirm::Param::count = 0;
    PopupItemConfirm::Param::onClose = nullptr;
}

class PopupFixture : public Runtime::Testing::ViewTest {
protected:
    PopupFixture() {
        ClearParams();
        // Captures this fixture, so the destructor must clear it before clickSounds goes away.
        Velmora::UI::UIMono::EVENT_SOUND_BUTTON = [this] { ++clickSounds; };
        Runtime::GameObject::Create("EventSystem")->AddComponent<Runtime::EventSystem>();
        popups =
            Mosslight::Scenes::BuildPopups(Runtime::Canvas::Create("Popups", 10)->GetGameObject());
    }
    ~PopupFixture() override {
        ClearParams();
        Velmora::UI::UIMono::EVENT_SOUND_BUTTON = nullptr;
    }

    // The first object named `name` under `root`, depth first.
    static Runtime::GameObject* Find(Runtime::GameObject* root, std::string_view name) {
        // The root itself is not tested. A child is compared before its own subtree, and that
        // subtree is searched before the next sibling, so with duplicate names the earliest branch
        // wins, even over a shallower match further on. Null means no match.
        for (std::size_t i = 0; i < root->ChildCount(); ++i) {
            Runtime::GameObject* child = root->Child(i);
            if (child->Name() == name) return child;
            if (Runtime::GameObject* found = Find(child, name)) return found;
        }
        return nullptr;
    }
    template <class P>
    static std::string LabelText(P* popup, std::string_view name) {
        // A missing object and an object without a Text both end in the marker string, so a failed
        // comparison prints the name that was looked for.
        Runtime::GameObject* object = Find(popup->GetGameObject(), name);
        Runtime::Text* text = object ? object->template GetComponent<Runtime::Text>() : nullptr;
        return text ? text->GetText() : "<no label " + std::string(name) + ">";
    }
    template <class P>
    static bool Shown(P* popup, std::string_view name) {
        // False covers a missing object as well as a hidden one; an active object under an
        // inactive parent also counts as hidden.
        Runtime::GameObject* object = Find(popup->GetGameObject(), name);
        return object && object->ActiveInHierarchy();
    }
    // Taps the button `name` of `popup` where it is drawn, as a player would.
    template <class P>
    void Press(P* popup, std::string_view name) {
        Runtime::GameObject* object = Find(popup->GetGameObject(), name);
        // Leaves Press without tapping; the calling test carries on, so its later checks may fail
        // as well.
        ASSERT_NE(object, nullptr) << name;
        const Runtime::Rect rect =
            object->template GetComponent<Runtime::RectTransform>()->ScreenRect();
        // The tap lands in the middle of the drawn rectangle: x 100 with width 40 is tapped at
        // 120.
        Tap({rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f});
    }
    void Seconds(float seconds) {
        // Steps by a sixtieth of a second per frame, so 2.0 runs about 120 frames; float rounding
        // may shift that by one. Zero or less runs none.
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) Frame();
    }

    // Kept from BuildPopups, for tests that need the built set itself.
    Mosslight::Scenes::InGamePopups popups;
    int clickSounds = 0;
};

}  // namespace PopupTests
