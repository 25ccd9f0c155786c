// The order of one frame: hooks, scene completions, Start, Update, routines, delayed calls,
// LateUpdate, destruction, scene changes. One behaviour takes part in every phase.
#include <gtest/gtest.h>

#include "CoreTestWorld.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Time.h"

namespace Velmora::Runtime::Testing {
namespace {

using Lines = std::vector<std::string>;

// Writes a line from each phase it takes part in, and in the second frame destroys itself and asks
// for a scene, so that a single run shows where both take effect.
class Player : public Cloneable<Player, Behaviour> {
public:
    explicit Player(Journal* journal) : _journal(journal) {}

    void Start() override {
        _journal->Add("Start");
        // The routine writes nothing before its first wait, so its first line belongs to the
        // second frame.
        StartCoroutine(Co_Step());
        // A delay of 0 still does not mean at once: the call is first due in the frame after
        // Start, behind that frame's routines.
        Invoke(
            "call", [this] { _journal->Add("delayed call"); }, 0.0f);
    }
    void Update() override {
        _journal->Add("Update");
        if (Time::FrameCount() == 2) {
            // Destroy only marks the object. The routine, the delayed call and LateUpdate of this
            // same frame still run, and OnDestroy comes after them.
            Destroy(GetGameObject());
            // The callback captures the journal pointer and not this, because the load completes
            // in the third frame, when the player is already gone.
            SceneManager::LoadSceneAsync("Next", LoadSceneMode::Additive)
                ->OnCompleted([journal = _journal] { journal->Add("load completed"); });
        }
    }
    void LateUpdate() override { _journal->Add("LateUpdate"); }
    void OnDestroy() override { _journal->Add("OnDestroy"); }
    Routine Co_Step() {
        // Has no exit of its own; it ends with its object, which is why the third frame shows no
        // routine line.
        for (;;) {
            co_await NextFrame();
            _journal->Add("routine");
        }
    }

private:
    Journal* _journal;
};

class FrameOrderTest : public CoreTest {};

TEST_F(FrameOrderTest, PhasesRunInTheDocumentedOrder) {
    SceneManager::Register("Next", 5, [this](Scene&) { journal.Add("scene built"); });
    world.AddFrameHook([this] { journal.Add("hook"); });
    world.CreateObject("player")->AddComponent<Player>(&journal);

    world.Tick();
    EXPECT_EQ(journal.Take(), (Lines{"hook", "Start", "Update", "LateUpdate"}));
    world.Tick();
    EXPECT_EQ(journal.Take(), (Lines{"hook", "Update", "routine", "delayed call", "LateUpdate",
                                     "OnDestroy", "scene built"}));
    world.Tick();
    EXPECT_EQ(journal.Take(), (Lines{"hook", "load completed"}));
}

TEST_F(FrameOrderTest, CompletionsRunAfterHooksAndBeforeStart) {
    // The scene is built at the end of the first frame, so its object wakes there but gets Start
    // only in the second, after the completion callback.
    SceneManager::Register("Next", 5, [this](Scene&) {
        GameObject::Create("late")->AddComponent<Recorder>(&journal, "late");
    });
    world.AddFrameHook([this] { journal.Add("hook"); });
    SceneManager::LoadSceneAsync("Next", LoadSceneMode::Additive)->OnCompleted([this] {
        journal.Add("completed");
    });
    world.Tick();
    EXPECT_EQ(journal.Take(), (Lines{"hook", "late.Awake", "late.OnEnable"}));
    world.Tick();
    EXPECT_EQ(journal.Take(), (Lines{"hook", "completed", "late.Start"}));
}

TEST_F(FrameOrderTest, AHookMayRemoveItselfOrAddAnother) {
    int id = 0;
    // The id is captured by reference because it is assigned only after AddFrameHook returns; the
    // hook first reads it during Tick. The hook added from inside already runs in the same frame,
    // hence two "added" lines in two frames.
    id = world.AddFrameHook([&] {
        journal.Add("once");
        world.RemoveFrameHook(id);
        world.AddFrameHook([&] { journal.Add("added"); });
    });
    world.Tick(2);
    EXPECT_EQ(journal.Take(), (Lines{"once", "added", "added"}));
}

TEST_F(FrameOrderTest, TickInsideAFrameIsRefused) {
    // The inner call must return with an error logged and without counting a frame; otherwise the
    // hook would call itself without end.
    world.AddFrameHook([this] { world.Tick(); });
    world.Tick();
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_EQ(Logged(LogType::Error).size(), 1u);
}

}  // namespace
}  // namespace Velmora::Runtime::Testing
