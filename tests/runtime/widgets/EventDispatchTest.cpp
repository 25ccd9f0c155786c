// One dispatcher for the whole run: with two scenes loaded, each with its own event system,
// a press is routed once; when the current dispatcher's scene goes, the other takes over
// without routing the same frame again; a scene's UI input can be switched off while it
// stays on screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/ViewTestWorld.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/SceneManager.h"
#include "runtime/widgets/Button.h"
#include "runtime/widgets/Canvas.h"
#include "runtime/widgets/EventSystem.h"
#include "runtime/widgets/RectTransform.h"

using namespace Velmora::Runtime;

namespace {

using Lines = std::vector<std::string>;

constexpr ScreenPoint TITLE_BUTTON{200, 300};
constexpr ScreenPoint GAME_BUTTON{500, 900};

class EventDispatchTest : public Testing::ViewTest {
protected:
    EventDispatchTest() {
        // Each scene is complete on its own: its own event system, canvas and button. The
        // game's canvas sorts below the title's, as the game loads under the title.
        RegisterScene("Title", 1, TITLE_BUTTON, 10);
        RegisterScene("InGame", 2, GAME_BUTTON, 0);
    }

    void RegisterScene(const std::string& name, int index, ScreenPoint at, int sortOrder) {
        SceneManager::Register(name, index, [this, name, at, sortOrder](Scene&) {
            GameObject::Create("EventSystem")->AddComponent<EventSystem>();
            Canvas* canvas = Canvas::Create("Canvas", sortOrder);
            Button* button = Button::Create("Play", canvas->GetGameObject());
            button->GetGameObject()->GetComponent<RectTransform>()->Place(
                {0, 1}, {0.5f, 0.5f}, {at.x, -at.y}, {100, 100});
            button->onClick.AddListener([this, name] {
                events.push_back(name + ".click");
                if (onClick) onClick(name);
            });
        });
    }

    void LoadBoth() {
        SceneManager::LoadScene("Title");
        SceneManager::LoadSceneAsync("InGame", LoadSceneMode::Additive);
        Frame();
        Frame();
        ASSERT_NE(SceneManager::GetSceneByName("InGame"), nullptr);
    }

    std::function<void(const std::string&)> onClick;
};

TEST_F(EventDispatchTest, TwoLoadedScenesRouteAPressOnce) {
    LoadBoth();
    Click(TITLE_BUTTON);
    Tap(TITLE_BUTTON);
    Click(GAME_BUTTON);
    EXPECT_EQ(events, (Lines{"Title.click", "Title.click", "InGame.click"}));
}

TEST_F(EventDispatchTest, TheOtherSceneTakesOverWhenTheCurrentOneUnloads) {
    LoadBoth();
    EventSystem* first = EventSystem::Current(world);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject()->GetScene()->Name(), "Title");

    SceneManager::UnloadSceneAsync("Title");
    Frame();
    EventSystem* next = EventSystem::Current(world);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetGameObject()->GetScene()->Name(), "InGame");
    Click(GAME_BUTTON);
    EXPECT_EQ(events, (Lines{"InGame.click"}));
}

TEST_F(EventDispatchTest, ASuccessorDoesNotRouteTheFrameItsPredecessorRouted) {
    LoadBoth();
    // The title's press switches its dispatcher off at once (its scene is left).
    onClick = [](const std::string& name) {
        if (name != "Title") return;
        Scene* title = SceneManager::GetSceneByName("Title");
        title->Root(0)->SetActive(false);
    };
    Click(TITLE_BUTTON);
    EXPECT_EQ(events, (Lines{"Title.click"}));
    Click(TITLE_BUTTON);
    EXPECT_EQ(events, (Lines{"Title.click", "Title.click"})) << "the next frame is routed again";
}

TEST_F(EventDispatchTest, ASceneWithInputOffStaysOnScreenButTakesNoPress) {
    LoadBoth();
    Scene* title = SceneManager::GetSceneByName("Title");
    EventSystem::SetSceneInputEnabled(*title, false);
    EXPECT_FALSE(EventSystem::SceneInputEnabled(*title));
    Click(TITLE_BUTTON);
    Tap(TITLE_BUTTON);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(EventSystem::IsPointerOverWidget(world, TITLE_BUTTON));
    ASSERT_TRUE(Draw());
    EXPECT_TRUE(title->Root(1)->ActiveInHierarchy()) << "switched off, not hidden";

    Click(GAME_BUTTON);
    EXPECT_EQ(events, (Lines{"InGame.click"})) << "the other scene still takes presses";

    EventSystem::SetSceneInputEnabled(*title, true);
    Click(TITLE_BUTTON);
    EXPECT_EQ(events, (Lines{"InGame.click", "Title.click"}));
}

TEST_F(EventDispatchTest, AReloadedSceneStartsWithInputOn) {
    SceneManager::LoadScene("Title");
    Frame();
    EventSystem::SetSceneInputEnabled(*SceneManager::GetSceneByName("Title"), false);
    SceneManager::LoadScene("Title");
    Frame();
    EXPECT_TRUE(EventSystem::SceneInputEnabled(*SceneManager::GetSceneByName("Title")));
    Click(TITLE_BUTTON);
    EXPECT_EQ(events, (Lines{"Title.click"}));
}

}  // namespace
