// The order of lifecycle hooks on a small tree: creation, activation, the first frame,
// deactivation, the enabled flag, destruction at the end of the frame, pause notices.
#include <gtest/gtest.h>

#include <algorithm>

#include "CoreTestWorld.h"
#include "runtime/core/Application.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/SceneManager.h"

namespace Velmora::Runtime::Testing {
namespace {

using Lines = std::vector<std::string>;

// The tree is built on request and not in the constructor, so a test that needs another layout
// starts with an empty journal and only its own objects.
class LifecycleTest : public CoreTest {
protected:
    // root (a) -> child (b); both record per-frame hooks.
    void MakeTree() {
        root = world.CreateObject("root");
        // The object is already active, so Awake and OnEnable run inside AddComponent. That is why
        // both of a's lines come before b's.
        a = root->AddComponent<Recorder>(&journal, "a", true);
        child = world.CreateObject("child", root);
        b = child->AddComponent<Recorder>(&journal, "b", true);
    }

    GameObject* root = nullptr;
    GameObject* child = nullptr;
    Recorder* a = nullptr;
    Recorder* b = nullptr;
};

TEST_F(LifecycleTest, HooksRunInTheDocumentedOrderOnASmallTree) {
    MakeTree();
    EXPECT_EQ(journal.Take(), (Lines{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));

    // Each stage passes over all behaviours before the next stage begins: both Starts precede the
    // first Update, and both Updates precede the first LateUpdate.
    world.Tick();
    EXPECT_EQ(journal.Take(), (Lines{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                     "b.LateUpdate"}));

    root->SetActive(false);
    EXPECT_EQ(journal.Take(), (Lines{"a.OnDisable", "b.OnDisable"}));
    world.Tick();
    EXPECT_TRUE(journal.Take().empty()) << "an inactive tree gets no frame hooks";

    root->SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"a.OnEnable", "b.OnEnable"})) << "Start runs only once";

    Destroy(root);
    EXPECT_TRUE(journal.Take().empty()) << "destruction waits for the end of the frame";
    // The doomed tree still gets a whole frame of updates. Then OnDisable reaches parent and child
    // before either gets OnDestroy.
    world.Tick();
    EXPECT_EQ(journal.Take(), (Lines{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate",
                                     "a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->RootCount(), 0u);
}

TEST_F(LifecycleTest, AwakeWaitsUntilTheObjectIsFirstActive) {
    GameObject* holder = world.CreateObject("holder");
    // The holder goes inactive before inner exists, so the recorder is added under an inactive
    // ancestor. The inner object keeps its own flag set, which is why ActiveSelf and
    // ActiveInHierarchy differ below.
    holder->SetActive(false);
    GameObject* inner = world.CreateObject("inner", holder);
    auto* recorder = inner->AddComponent<Recorder>(&journal, "r");
    EXPECT_TRUE(journal.Take().empty());
    EXPECT_FALSE(inner->ActiveInHierarchy());
    EXPECT_TRUE(inner->ActiveSelf());

    holder->SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"r.Awake", "r.OnEnable"}));
    EXPECT_TRUE(recorder->IsActiveAndEnabled());
}

TEST_F(LifecycleTest, TheEnabledFlagSendsEnableAndDisableButAwakeRunsRegardless) {
    GameObject* object = world.CreateObject("object");
    auto* recorder = object->AddComponent<Recorder>(&journal, "r", true);
    // This comes before any tick, so Start is still owed. It is delivered on the first frame that
    // finds the behaviour enabled, after the other half of the test has run.
    recorder->SetEnabled(false);
    journal.Take();

    GameObject* other = world.CreateObject("other");
    // The flag has to be cleared before Awake, which only an inactive object allows; on an active
    // one, AddComponent would already have sent Awake and OnEnable.
    other->SetActive(false);
    auto* late = other->AddComponent<Recorder>(&journal, "late");
    late->SetEnabled(false);
    other->SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"late.Awake"})) << "disabled: Awake but no OnEnable";

    world.Tick();
    EXPECT_TRUE(journal.Take().empty()) << "a disabled behaviour neither starts nor updates";
    recorder->SetEnabled(true);
    EXPECT_EQ(journal.Take(), (Lines{"r.OnEnable"}));
    world.Tick();
    EXPECT_EQ(journal.Take(), (Lines{"r.Start", "r.Update", "r.LateUpdate"}));
    recorder->SetEnabled(false);
    // Setting the flag to the value it already has sends no second OnDisable.
    recorder->SetEnabled(false);
    EXPECT_EQ(journal.Take(), (Lines{"r.OnDisable"}));
}

// Adds a behaviour to its own object in Update, and records when that one starts.
class Spawner : public Cloneable<Spawner, Behaviour> {
public:
    explicit Spawner(Journal* journal) : _journal(journal) {}
    void Update() override {
        // Without this guard each Update would add one more Recorder, and the second frame would
        // show another Awake among the expected lines.
        if (!_spawned) {
            _spawned = true;
            GetGameObject()->AddComponent<Recorder>(_journal, "spawned", true);
        }
    }

private:
    Journal* _journal;
    bool _spawned = false;
};

TEST_F(LifecycleTest, ABehaviourMadeDuringUpdateStartsAndUpdatesFromTheNextFrame) {
    GameObject* object = world.CreateObject("object");
    object->AddComponent<Spawner>(&journal);
    // The recorder is added in the Update stage, with LateUpdate of the same frame still to come.
    // It gets Awake and OnEnable at once but joins no stage of this frame, not even that later
    // one.
    world.Tick();
    EXPECT_EQ(journal.Take(), (Lines{"spawned.Awake", "spawned.OnEnable"}));
    world.Tick();
    EXPECT_EQ(journal.Take(), (Lines{"spawned.Start", "spawned.Update", "spawned.LateUpdate"}));
}

TEST_F(LifecycleTest, UpdatesFollowCreationOrderWhateverTheHierarchy) {
    GameObject* second = world.CreateObject("second");
    GameObject* first = world.CreateObject("first");
    second->AddComponent<Recorder>(&journal, "1", true);
    first->AddComponent<Recorder>(&journal, "2", true);
    GameObject* nested = world.CreateObject("nested", second);
    nested->AddComponent<Recorder>(&journal, "3", true);
    // Walking the tree would now give 2, 1, 3, and before this move 1, 3, 2. Neither matches the
    // expected 1, 2, 3, so only creation order can pass.
    second->SetAsLastSibling();
    journal.Take();
    world.Tick();
    // The first frame also holds the Start lines, so it is dropped and the loop compares plain
    // frames only.
    journal.Take();
    for (int frame = 0; frame < 3; ++frame) {
        world.Tick();
        EXPECT_EQ(journal.Take(), (Lines{"1.Update", "2.Update", "3.Update", "1.LateUpdate",
                                         "2.LateUpdate", "3.LateUpdate"}));
    }
}

TEST_F(LifecycleTest, DestroyingAChildAndItsParentInOneFrameTearsEachDownOnce) {
    MakeTree();
    world.Tick();
    journal.Take();
    // The child can be reached twice, through its own request and through its parent's, and the
    // root is requested twice as well. IsDestroyed answers true at once, although the teardown
    // waits for the tick.
    Destroy(child);
    Destroy(root);
    Destroy(root);
    EXPECT_TRUE(root->IsDestroyed());
    world.Tick();
    const Lines lines = journal.Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "a.OnDestroy"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "b.OnDestroy"), 1);
}

TEST_F(LifecycleTest, ANeverActiveBehaviourGetsNoOnDestroy) {
    GameObject* object = world.CreateObject("object");
    object->SetActive(false);
    object->AddComponent<Recorder>(&journal, "r");
    // Awake never ran here, so there is nothing for OnDisable or OnDestroy to undo and the
    // teardown stays silent.
    Destroy(object);
    world.Tick();
    EXPECT_TRUE(journal.Take().empty());
}

TEST_F(LifecycleTest, PauseAndResumeReachActiveEnabledBehavioursOnce) {
    MakeTree();
    // Each recorder stands for one case: a is active and enabled, b is disabled on an active
    // object, and c is enabled on an inactive one. Only a may hear the notices.
    b->SetEnabled(false);
    GameObject* asleep = world.CreateObject("asleep");
    asleep->AddComponent<Recorder>(&journal, "c");
    asleep->SetActive(false);
    journal.Take();

    Application::NotifyPause(true);
    // A notice that repeats the current state reaches nobody, so two calls give one Pause line.
    Application::NotifyPause(true);
    EXPECT_TRUE(Application::IsPaused());
    EXPECT_EQ(journal.Take(), (Lines{"a.Pause"}));
    Application::NotifyPause(false);
    EXPECT_EQ(journal.Take(), (Lines{"a.Resume"}));
    EXPECT_FALSE(Application::IsPaused());
}

TEST_F(LifecycleTest, TheWorldTearsEverythingDownWhenItGoes) {
    // The journal is declared outside the block because the inner world writes its last lines
    // while it is being destroyed. The clock stands before the world for the same reason: locals
    // go in reverse order, so it outlives the world that uses it.
    Journal own;
    {
        VirtualClock other(0.1);
        World inner(other);
        GameObject* object = inner.CreateObject("object");
        object->AddComponent<Recorder>(&own, "x");
        EXPECT_EQ(World::Current(), &inner);
    }
    // The inner world took over as the current one while it lived; its end hands the place back to
    // the fixture's world.
    EXPECT_EQ(World::Current(), &world);
    EXPECT_EQ(own.lines, (Lines{"x.Awake", "x.OnEnable", "x.OnDisable", "x.OnDestroy"}));
}

}  // namespace
}  // namespace Velmora::Runtime::Testing
