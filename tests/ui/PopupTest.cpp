// Popups and their stack: the order of the hooks of one showing, the stack through repeated
// showings, the current popup, refreshes, the one-shot onHide, HideSelf and its delayed call,
// the registry made from the manager's children, and the failures that change nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestScreens.h"
#include "runtime/ViewTestWorld.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/widgets/Canvas.h"
#include "support/LogCapture.h"
#include "ui/PopupManager.h"

using namespace Velmora::Runtime;
using Velmora::UI::Popup;
using Velmora::UI::PopupManager;

namespace {

// Drives the popup manager through its static calls and reads the outcome from popup activity, the
// stack and a journal. The sound hooks, the test popups and the onHide callbacks can all write to
// that one journal, so the order of events across objects can be compared as a list. Take empties
// it, which lets a test drop the entries of its preparation. The manager is added last, after the
// popups it is to register.
class PopupTest : public Testing::ViewTest {
protected:
    PopupTest() {
        PopupManager::EVENT_SOUND_OPEN = [this] { journal.push_back("open sound"); };
        PopupManager::EVENT_SOUND_CLOSE = [this] { journal.push_back("close sound"); };
        GameObject* root = Canvas::Create("Popups")->GetGameObject();
        GameObject* managerObject = GameObject::Create("PopupManager", root);
        // Children first, as a layout makes them; the manager fills its registry on waking.
        alpha = MakePopup<PopupAlpha>("Popup_Alpha", managerObject);
        beta = MakePopup<PopupBeta>("PopupBeta", managerObject);
        managerObject->AddComponent<PopupManager>();
    }
    // The hooks are static and capture this fixture, so leaving them set would let a later call
    // reach a destroyed object.
    ~PopupTest() override {
        PopupManager::EVENT_SOUND_OPEN = nullptr;
        PopupManager::EVENT_SOUND_CLOSE = nullptr;
    }

    template <class T>
    T* MakePopup(const std::string& name, GameObject* parent) {
        GameObject* object = GameObject::Create(name, parent);
        // Popups start inactive because an active one counts as current when the stack is empty.
        object->SetActive(false);
        T* popup = object->AddComponent<T>();
        popup->journal = &journal;
        return popup;
    }

    // Returns the entries and leaves the journal empty, so the next check sees only newer events.
    Journal Take() { return std::exchange(journal, {}); }
    static bool Shown(const Popup* popup) { return popup->GetGameObject()->ActiveSelf(); }

    // The errors logged so far.
    [[nodiscard]] std::vector<std::string> Errors() const { return log.Messages(LogType::Error); }

    Mosslight::Testing::LogCapture log;
    Journal journal;
    PopupAlpha* alpha = nullptr;
    PopupBeta* beta = nullptr;
};

TEST_F(PopupTest, OneShowingRunsOpenRefreshCloseAndOnHideInThatOrder) {
    PopupAlpha* shown = PopupManager::ShowPopup<PopupAlpha>();
    ASSERT_EQ(shown, alpha);
    shown->onHide = [this] { journal.push_back("onHide"); };
    PopupManager::HidePopup();
    // The journal shows object names with their underscore, unlike the registry keys. The close
    // sound comes before onHide.
    EXPECT_EQ(Take(), (Journal{"open sound", "Popup_Alpha.refresh", "close sound", "onHide"}));
    EXPECT_FALSE(Shown(alpha));
}

TEST_F(PopupTest, TheRegistryIsMadeFromTheChildrenWithUnderscoresRemoved) {
    PopupManager* manager = PopupManager::Singleton();
    ASSERT_NE(manager, nullptr);
    // The object name "Popup_Alpha" loses its underscore and so equals the key made from the type
    // PopupAlpha. That match is what lets the typed calls find the object.
    EXPECT_EQ(manager->PopupNameList(), (std::vector<std::string>{"PopupAlpha", "PopupBeta"}));
    EXPECT_EQ(manager->PopupList(), (std::vector<Popup*>{alpha, beta}));
    EXPECT_EQ(PopupManager::KeyOf<PopupAlpha>(), "PopupAlpha");
    EXPECT_EQ(PopupManager::GetPopup<PopupBeta>(), beta);
    EXPECT_EQ(PopupManager::GetPopupCount(), 0) << "looking up changes nothing";
    EXPECT_FALSE(Shown(beta));
}

TEST_F(PopupTest, ShowingABAKeepsThreeEntriesAndThreeHidesUnwindThem) {
    PopupManager::ShowPopup<PopupAlpha>();
    PopupManager::ShowPopup<PopupBeta>();
    PopupManager::ShowPopup<PopupAlpha>();
    EXPECT_EQ(PopupManager::Singleton()->Stack(),
              (std::vector<std::string>{"PopupAlpha", "PopupBeta", "PopupAlpha"}));
    // Three showings give three sounds but two refreshes, since alpha is still active at its
    // second one.
    EXPECT_EQ(Take(), (Journal{"open sound", "Popup_Alpha.refresh", "open sound",
                               "PopupBeta.refresh", "open sound"}))
        << "the second showing of an active popup does not refresh it";
    int hides = 0;
    alpha->onHide = [&hides] { ++hides; };

    // Takes off the upper alpha entry and deactivates alpha, although its key is still at the
    // bottom of the stack.
    PopupManager::HidePopup();
    EXPECT_FALSE(Shown(alpha));
    EXPECT_TRUE(Shown(beta));
    PopupManager::HidePopup();
    EXPECT_FALSE(Shown(beta));
    // Takes off the last alpha entry. Showing beta's hide did not bring alpha back, so the popup
    // is already inactive here.
    PopupManager::HidePopup();
    EXPECT_EQ(hides, 1) << "onHide ran at the first hide and was cleared";
    EXPECT_EQ(PopupManager::GetPopupCount(), 0);
    // Drops the sounds of the three hides, so the journal records only the hide on an empty stack.
    Take();
    PopupManager::HidePopup();
    EXPECT_TRUE(Take().empty()) << "hiding with an empty stack makes no sound";
}

TEST_F(PopupTest, ShowingThePopupOnTopAgainOnlyBringsItToTheFront) {
    PopupManager::ShowPopup<PopupAlpha>();
    PopupManager::ShowPopup<PopupBeta>();
    // Puts beta behind alpha, so that the next showing has an order to correct.
    beta->GetGameObject()->SetAsFirstSibling();
    Take();
    EXPECT_EQ(PopupManager::ShowPopup<PopupBeta>(), beta);
    EXPECT_EQ(Take(), (Journal{"open sound"}));
    // A key already on top is not pushed again, whereas in the A, B, A case alpha was below beta
    // and got a second entry.
    EXPECT_EQ(PopupManager::GetPopupCount(), 2);
    EXPECT_EQ(beta->GetGameObject()->SiblingIndex(), 1u) << "drawn above the others";
}

TEST_F(PopupTest, TheCurrentPopupFollowsTheStackThenTheFirstActiveOne) {
    EXPECT_EQ(PopupManager::GetCurrentPopup(), nullptr);
    PopupManager::ShowPopup<PopupAlpha>();
    PopupManager::ShowPopup<PopupBeta>();
    EXPECT_EQ(PopupManager::GetCurrentPopup(), beta);
    // Deactivates alpha but keeps its key. Once beta is taken off, the top key names an inactive
    // popup, which still counts as current.
    alpha->HideSelf();
    PopupManager::HidePopup();
    EXPECT_EQ(PopupManager::GetCurrentPopup(), alpha) << "the top key, though made inactive";
    PopupManager::HidePopup();
    // Activated directly, without the manager, so no key is pushed and only the fallback can find
    // it.
    beta->GetGameObject()->SetActive(true);
    EXPECT_EQ(PopupManager::GetCurrentPopup(), beta) << "no stack: the first active one";
}

TEST_F(PopupTest, RefreshServesTheCurrentPopupAndRefreshAllEveryOne) {
    PopupManager::ShowPopup<PopupAlpha>();
    Take();
    PopupManager::Refresh();
    EXPECT_EQ(Take(), (Journal{"Popup_Alpha.refresh"}));
    // Reaches beta as well, though it was never shown, and goes in registry order.
    PopupManager::RefreshAll();
    EXPECT_EQ(Take(), (Journal{"Popup_Alpha.refresh", "PopupBeta.refresh"}));
}

TEST_F(PopupTest, HideSelfRunsOnHideButLeavesTheStackAndShowingCancelsItsDelayedCall) {
    PopupManager::ShowPopup<PopupAlpha>();
    int hides = 0;
    alpha->onHide = [&hides] { ++hides; };
    alpha->Invoke("HideSelf", 1.0f);
    Frame();
    // Alpha is still active and on top, so even a showing that pushes nothing has to cancel the
    // delayed call.
    PopupManager::ShowPopup<PopupAlpha>();
    // The frames must outlast the 1.0 second delay; with fewer, the popup would still be shown
    // even if the call had not been cancelled.
    for (int i = 0; i < 90; ++i) Frame();
    EXPECT_TRUE(Shown(alpha)) << "showing again cancelled the pending HideSelf";

    // The counterpart: with no showing in between, the delayed call runs and hides the popup.
    alpha->Invoke("HideSelf", 0.5f);
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_FALSE(Shown(alpha));
    // One call in total, so the cancelled HideSelf did not run onHide either.
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(PopupManager::GetPopupCount(), 1) << "HideSelf does not touch the stack";
}

TEST_F(PopupTest, OnCloseHidesTheTopPopupWhoeverCallsIt) {
    PopupManager::ShowPopup<PopupAlpha>();
    PopupManager::ShowPopup<PopupBeta>();
    // Called on alpha, which lies below beta: the stack decides what closes, not the popup that
    // was called.
    alpha->OnClose();
    EXPECT_TRUE(Shown(alpha));
    EXPECT_FALSE(Shown(beta));
}

TEST_F(PopupTest, AnUnknownTypeLogsItsKeyAndChangesNothing) {
    PopupManager::ShowPopup<PopupAlpha>();
    Take();
    // No child of the manager carries this key, so the lookup fails.
    EXPECT_EQ(PopupManager::ShowPopup<PopupGamma>(), nullptr);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"PopupGamma"}));
    // The sound plays before the lookup, so a failed showing is still heard, but nothing is
    // refreshed or pushed.
    EXPECT_EQ(Take(), (Journal{"open sound"})) << "the open sound has already played";
    EXPECT_EQ(PopupManager::GetPopupCount(), 1);
    EXPECT_EQ(PopupManager::GetPopup<PopupGamma>(), nullptr);
}

TEST_F(PopupTest, WithoutAManagerTheCountIsZeroAndNothingBreaks) {
    Destroy(PopupManager::Singleton()->GetGameObject());
    // The singleton is read only after a frame has passed, when the destruction has taken effect.
    Frame();
    EXPECT_EQ(PopupManager::Singleton(), nullptr);
    EXPECT_EQ(PopupManager::GetPopupCount(), 0);
    // The static calls have to cope with a null singleton: hiding does nothing, and showing
    // returns null.
    PopupManager::HidePopup();
    EXPECT_EQ(PopupManager::ShowPopup<PopupAlpha>(), nullptr);
    EXPECT_EQ(PopupManager::GetCurrentPopup(), nullptr);
}

}  // namespace
