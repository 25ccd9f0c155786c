// The loader scene waits for the application's start-up and only then opens the title.
#include <gtest/gtest.h>

#include "data/DataBase.h"
#include "data/Helper.h"
#include "flow/Loader.h"
#include "profile/User.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/SceneManager.h"
#include "services/App.h"
#include "services/ServicesFixture.h"

namespace {

using Velmora::Runtime::SceneManager;

// Runs a two-scene game, a loader scene holding the App and the Loader and an empty scene after
// it, and checks frame by frame that the change waits for App::IsInitialized. The static tables,
// the helper and the profile are shared by the process, so the fixture drops them on both sides of
// the test.
class LoaderTest : public Velmora::Core::Testing::ServicesTest {
protected:
    LoaderTest() {
        Velmora::Statics::DataBase::Clear();
        Velmora::Statics::Helper::Shutdown();
        Velmora::Core::User::Unload();
    }
    ~LoaderTest() override {
        Velmora::Statics::Helper::Shutdown();
        Velmora::Statics::DataBase::Clear();
        Velmora::Core::User::Unload();
    }
};

TEST_F(LoaderTest, OpensTheNextSceneOnceTheAppIsInitialised) {
    SceneManager::Register("LoaderUnderTest", 0, [](Velmora::Runtime::Scene&) {
        Velmora::Runtime::GameObject::Create("App")->AddComponent<Velmora::Core::App>();
        Velmora::Runtime::GameObject::Create("Loader")->AddComponent<Loader>();
    });
    // The index must be Loader::NextSceneIdx, the one the loader opens; the name is there for the
    // checks below.
    SceneManager::Register("NextUnderTest", Loader::NextSceneIdx, [](Velmora::Runtime::Scene&) {});
    ASSERT_TRUE(SceneManager::LoadScene(0));
    // The scene stays the loader on every frame that starts before start-up has finished.
    for (int frame = 0; frame < 30; ++frame) {
        const Velmora::Runtime::Scene* before = SceneManager::GetActiveScene();
        ASSERT_NE(before, nullptr);
        if (before->Name() == "NextUnderTest") break;
        EXPECT_EQ(before->Name(), "LoaderUnderTest");
        world.Tick();
        // Checked after the tick as well, to catch a change made within a frame that ends with
        // start-up unfinished.
        if (!Velmora::Core::App::IsInitialized()) {
            EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "LoaderUnderTest") << frame;
        }
    }
    ASSERT_NE(SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "NextUnderTest");
    EXPECT_TRUE(Velmora::Core::App::IsInitialized());
    // The application object was kept across the change.
    EXPECT_NE(Velmora::Core::App::singleton(), nullptr);
}

}  // namespace
