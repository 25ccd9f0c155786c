// Scenes: registration by name and build index, loads that replace every scene, additive
// loads and unloads whose callbacks come on a later frame, the active scene, objects kept
// across loads (and their routines), and reloading the active scene by name.
#include <gtest/gtest.h>

#include <memory>

#include "CoreTestWorld.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Time.h"

namespace Velmora::Runtime::Testing {
namespace {

using Lines = std::vector<std::string>;

// Records the frame in which its routine ticks, to see it run across scene changes.
class Keeper : public Cloneable<Keeper, Behaviour> {
public:
    // The counter belongs to the test, which reads it after ticking; it has to outlive every step
    // of the routine.
    explicit Keeper(int* ticks) : _ticks(ticks) {}
    // The object is moved out of the scene being loaded first, so the routine started next runs on
    // an object that later loads leave alone. The first step needs no frame: the count is already
    // 1 when a load made outside a frame returns.
    void Awake() override {
        DontDestroyOnLoad(GetGameObject());
        StartCoroutine(Co_Count());
    }
    // The loop has no exit, so the routine lasts as long as its object. It counts before it waits,
    // which gives 1 + n after n frames.
    Routine Co_Count() {
        for (;;) {
            ++*_ticks;
            co_await NextFrame();
        }
    }

private:
    int* _ticks;
};

// Gives each test four registered scenes, none of them loaded, and a journal in which their
// callbacks appear as lines such as "Title.Awake". A test picks its own starting scene, and calls
// journal.Take() to drop the lines of the setup before the step it checks.
class SceneTest : public CoreTest {
protected:
    SceneTest() {
        const char* names[] = {"Loader", "Title", "InGame", "Editor"};
        for (int index = 0; index < 4; ++index) {
            std::string name = names[index];
            // The builder runs at load time, long after this loop, so the name is captured by
            // value; a reference would dangle. The position in the array doubles as the build
            // index, so LoadScene(0) means "Loader" and reordering the names changes what an index
            // loads.
            SceneManager::Register(name, index, [this, name](Scene&) {
                GameObject* root = GameObject::Create(name + "Root");
                // The recorder sits on the child, so every scene has exactly one root and a
                // RootCount of 1 shows that nothing else landed in it.
                GameObject::Create(name + "Child", root)->AddComponent<Recorder>(&journal, name);
            });
        }
    }

    // Names come in the manager's own order, and the tests compare them as ordered lists: a scene
    // loaded additively is expected after the one that was there before.
    static std::vector<std::string> LoadedNames() {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < SceneManager::SceneCount(); ++i) {
            names.push_back(SceneManager::GetSceneAt(i)->Name());
        }
        return names;
    }
};

// No Tick is made here: outside a frame LoadScene has finished when it returns. The journal
// therefore holds Awake and OnEnable but no Start, which waits for a frame.
TEST_F(SceneTest, LoadingByIndexOutsideAFrameBuildsTheSceneAtOnce) {
    ASSERT_TRUE(SceneManager::LoadScene(0));
    Scene* active = SceneManager::GetActiveScene();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->Name(), "Loader");
    EXPECT_EQ(active->BuildIndex(), 0);
    EXPECT_TRUE(active->IsLoaded());
    ASSERT_EQ(active->RootCount(), 1u);
    EXPECT_EQ(active->Root(0)->Name(), "LoaderRoot");
    EXPECT_EQ(active->Root(0)->Child(0)->GetScene(), active);
    EXPECT_EQ(journal.Take(), (Lines{"Loader.Awake", "Loader.OnEnable"}));
    EXPECT_EQ(LoadedNames(), (Lines{"Loader"}));
}

// A component may refer to an object that its builder creates later. If Awake ran inside
// AddComponent, m_Other would still be null and the peer would record "none"; Awake is held back
// until the builder has returned, so it records "second".
TEST_F(SceneTest, ObjectsAreWiredBeforeTheFirstAwakeOfTheirScene) {
    std::string seen;
    class Peer : public Cloneable<Peer, Behaviour> {
    public:
        explicit Peer(std::string* seen) : _seen(seen) {}
        GameObject* m_Other = nullptr;
        void Awake() override { *_seen = m_Other ? m_Other->Name() : "none"; }

    private:
        std::string* _seen;
    };
    SceneManager::Register("Wired", 7, [&seen](Scene&) {
        Peer* peer = GameObject::Create("first")->AddComponent<Peer>(&seen);
        EXPECT_TRUE(seen.empty()) << "no Awake while the scene is being built";
        peer->m_Other = GameObject::Create("second");
    });
    SceneManager::LoadScene("Wired");
    EXPECT_EQ(seen, "second");
}

TEST_F(SceneTest, ALoadAskedInAFrameReplacesEverySceneAtTheEndOfIt) {
    SceneManager::LoadScene("Loader");
    journal.Take();
    const int hook = world.AddFrameHook([] { SceneManager::LoadScene("Title"); });
    world.Tick();
    // Without this the hook would ask for Title again in the second Tick, and the journal would
    // show another teardown and rebuild.
    world.RemoveFrameHook(hook);
    EXPECT_EQ(journal.Take(), (Lines{"Loader.Start", "Loader.OnDisable", "Loader.OnDestroy",
                                     "Title.Awake", "Title.OnEnable"}));
    EXPECT_EQ(LoadedNames(), (Lines{"Title"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Title");
    world.Tick();
    EXPECT_EQ(journal.Take(), (Lines{"Title.Start"}));
}

TEST_F(SceneTest, AdditiveLoadAndUnloadCompleteOnLaterFrames) {
    SceneManager::LoadScene("Title");
    world.Tick();
    journal.Take();

    std::vector<long> loadedAt;
    std::vector<long> unloadedAt;
    std::shared_ptr<AsyncOperation> load;
    std::shared_ptr<AsyncOperation> unload;
    // The frame number the next Tick will have. With one frame already run it is 2, so the load
    // callback is due in frame 3 and the unload callback in frame 4.
    const long asked = Time::FrameCount() + 1;
    const int hook = world.AddFrameHook([&] {
        // The hook stays installed for all three frames, so this check keeps it from loading
        // InGame again in the later ones.
        if (Time::FrameCount() != asked) return;
        load = SceneManager::LoadSceneAsync("InGame", LoadSceneMode::Additive);
        // Attaching the callback after the request is early enough, because completion is reported
        // in a later frame at the soonest. The lambdas hold references to the locals above, so the
        // frames that call them must run inside this test.
        load->OnCompleted([&] {
            loadedAt.push_back(Time::FrameCount());
            unload = SceneManager::UnloadSceneAsync("Title");
            unload->OnCompleted([&] { unloadedAt.push_back(Time::FrameCount()); });
        });
        EXPECT_FALSE(load->IsDone());
    });

    world.Tick();  // asked; carried out at the end of this frame
    EXPECT_EQ(LoadedNames(), (Lines{"Title", "InGame"}));
    EXPECT_TRUE(loadedAt.empty()) << "the callback never runs in the frame that asked";
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Title") << "additive keeps the active";

    world.Tick();  // load callback, which asks for the unload
    EXPECT_EQ(loadedAt, (std::vector<long>{asked + 1}));
    EXPECT_TRUE(load->IsDone());
    // The unload asked by the callback is carried out at the end of the same frame, so Title is
    // already gone here while its own callback is still one frame away.
    EXPECT_EQ(LoadedNames(), (Lines{"InGame"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "InGame")
        << "unloading the active scene hands the part to the next loaded one";
    EXPECT_TRUE(unloadedAt.empty());

    world.Tick();
    EXPECT_EQ(unloadedAt, (std::vector<long>{asked + 2}));
    world.RemoveFrameHook(hook);
    // InGame starts in the second frame, before the unload at its end takes Title down; for that
    // one frame both scenes are live.
    EXPECT_EQ(journal.Take(), (Lines{"InGame.Awake", "InGame.OnEnable", "InGame.Start",
                                     "Title.OnDisable", "Title.OnDestroy"}));
}

TEST_F(SceneTest, KeptObjectsAndTheirRoutinesSurviveLoads) {
    int ticks = 0;
    SceneManager::Register(
        "Boot", 9, [&ticks](Scene&) { GameObject::Create("App")->AddComponent<Keeper>(&ticks); });
    SceneManager::LoadScene("Boot");
    // Boot was loaded outside a frame, so the routine has made its first step and no other.
    ASSERT_EQ(ticks, 1);
    GameObject* app = world.KeptScene().Root(0);
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->Name(), "App");
    // Boot's only object moved itself to the kept scene in Awake, which leaves the active scene
    // loaded but without roots.
    EXPECT_EQ(SceneManager::GetActiveScene()->RootCount(), 0u);

    const Ref<GameObject> kept(app);
    // The hook is never removed, so each request is tied to one frame number. Title replaces Boot
    // at the end of frame 2, and InGame replaces Title at the end of frame 4; LoadSceneAsync
    // without a mode replaces too, as the single name left at the end shows.
    world.AddFrameHook([] {
        if (Time::FrameCount() == 2) SceneManager::LoadScene("Title");
        if (Time::FrameCount() == 4) SceneManager::LoadSceneAsync("InGame");
    });
    world.Tick(6);
    EXPECT_EQ(kept.Get(), app);
    // One step at the load plus six frames makes 7; a routine stopped by either load would leave a
    // smaller count.
    EXPECT_EQ(ticks, 7) << "one step per frame, through both loads";
    EXPECT_EQ(LoadedNames(), (Lines{"InGame"}));
}

// The title's play button: a routine on the kept application object loads the game next to
// the title, waits for the load, then unloads the title.
class App : public Cloneable<App, Behaviour> {
public:
    void Awake() override { DontDestroyOnLoad(GetGameObject()); }
    // The flag lives in the coroutine's own frame and the callback writes to it by reference, so
    // the routine must still be suspended when the load completes. Its object is in the kept
    // scene, and the load is additive, so nothing ends the routine in between.
    Routine Co_LoadInGame() {
        bool waiting = true;
        SceneManager::LoadSceneAsync("InGame", LoadSceneMode::Additive)->OnCompleted([&waiting] {
            waiting = false;
        });
        co_await WaitWhile([&waiting] { return waiting; });
        SceneManager::UnloadSceneAsync("Title");
        // Set when the unload has been asked for, not when it is complete. A caller that checks
        // after the frame has ended finds Title gone all the same.
        done = true;
    }
    bool done = false;
};

TEST_F(SceneTest, TheTitleHandsOverToTheGameThroughARoutineOnTheKeptApp) {
    SceneManager::LoadScene("Title");
    App* app = world.CreateObject("App")->AddComponent<App>();
    world.Tick();
    app->StartCoroutine(app->Co_LoadInGame());
    std::vector<Lines> scenesPerFrame;
    // The condition is read after each Tick, so the list gets one entry per frame; it has no entry
    // for the state before the first one, which would be Title alone.
    ASSERT_TRUE(world.TickUntil(
        [&] {
            scenesPerFrame.push_back(LoadedNames());
            return app->done;
        },
        10));
    // Asked outside a frame: loaded at the end of the first, called back in the second, whose
    // routine step asks for the unload, carried out at the end of that frame.
    EXPECT_EQ(scenesPerFrame, (std::vector<Lines>{{"Title", "InGame"}, {"InGame"}}));
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "InGame");
    EXPECT_EQ(app->GetGameObject()->GetScene(), &world.KeptScene());
}

TEST_F(SceneTest, ReloadingTheActiveSceneByNameMakesFreshObjects) {
    SceneManager::LoadScene("InGame");
    // The handle does not keep the object alive and turns false once it is destroyed. Comparing
    // addresses would prove less, since a new object may be given the old one's memory.
    const Ref<GameObject> before(SceneManager::GetActiveScene()->Root(0));
    world.AddFrameHook([] {
        if (Time::FrameCount() == 1) {
            SceneManager::LoadScene(SceneManager::GetActiveScene()->Name());
        }
    });
    world.Tick();
    EXPECT_FALSE(before);
    ASSERT_EQ(SceneManager::GetActiveScene()->RootCount(), 1u);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "InGame");
    // The old objects still get their Start in the frame that asks for the reload. The fresh ones
    // stop at OnEnable, because no further frame runs.
    EXPECT_EQ(journal.Take(),
              (Lines{"InGame.Awake", "InGame.OnEnable", "InGame.Start", "InGame.OnDisable",
                     "InGame.OnDestroy", "InGame.Awake", "InGame.OnEnable"}));
}

TEST_F(SceneTest, ObjectsMadeWhileAnAdditiveSceneIsBuiltBelongToIt) {
    SceneManager::LoadScene("Editor");
    // Unlike LoadScene, the async form waits for the Tick even when it is asked outside a frame.
    SceneManager::LoadSceneAsync("InGame", LoadSceneMode::Additive);
    world.Tick();
    Scene* editor = SceneManager::GetSceneByName("Editor");
    Scene* inGame = SceneManager::GetSceneByName("InGame");
    ASSERT_NE(inGame, nullptr);
    EXPECT_EQ(inGame->Root(0)->Name(), "InGameRoot");
    // The builder names no scene when it creates its objects. Had they gone to the active scene,
    // Editor would have two roots here instead of one.
    EXPECT_EQ(editor->RootCount(), 1u);
    EXPECT_EQ(GameObject::Create("later")->GetScene(), editor) << "new objects: active scene";
}

// A refusal is false from LoadScene and null from the async calls, and each of the four calls logs
// one error. Title is registered but was never loaded, so unloading it is refused as well.
TEST_F(SceneTest, UnknownScenesAreRefusedWithAnError) {
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_FALSE(SceneManager::LoadScene(42));
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Title"), nullptr) << "not loaded";
    EXPECT_EQ(Logged(LogType::Error).size(), 4u);
}

// There is an active scene even after the last one is unloaded, so callers may use GetActiveScene
// without a null check at this point, and new objects still have a scene to belong to.
TEST_F(SceneTest, UnloadingTheLastSceneLeavesAnEmptyActiveOne) {
    SceneManager::LoadScene("Title");
    SceneManager::UnloadSceneAsync("Title");
    world.Tick();
    ASSERT_NE(SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->RootCount(), 0u);
    EXPECT_EQ(GameObject::Create("orphan")->GetScene(), SceneManager::GetActiveScene());
}

}  // namespace
}  // namespace Velmora::Runtime::Testing
