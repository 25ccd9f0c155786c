// When the main loop may sleep: never while a behaviour, routine or hook needs the next
// frame; until the soonest timed wait or delayed call; for ever when nothing is scheduled.
// Time slept passes on the game clock, so a timer comes due on time after one long sleep.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CoreTestWorld.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Routine.h"

namespace Velmora::Runtime::Testing {
namespace {

constexpr double NEVER = std::numeric_limits<double>::infinity();

class Waiter : public Cloneable<Waiter, Behaviour> {
public:
    explicit Waiter(bool needsFrames = false) : _needsFrames(needsFrames) {}

    Routine Co_Seconds(float seconds) {
        co_await WaitForSeconds(seconds);
        done = true;
    }
    Routine Co_Frames() {
        for (;;) co_await NextFrame();
    }
    [[nodiscard]] bool NeedsFrames() const override { return _needsFrames; }
    void Update() override { ++updates; }
    using Behaviour::Rest;

    bool done = false;
    int updates = 0;

private:
    bool _needsFrames;
};

class IdleTest : public CoreTest {
protected:
    IdleTest() {
        object = GameObject::Create("Waiter");
        world.Tick();
    }
    GameObject* object = nullptr;
};

TEST_F(IdleTest, TheLoopSleepsUntilTheSoonestThingScheduled) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> schedule;
        double seconds;  // NEVER: sleep until input
    };
    const std::vector<Case> cases = {
        {"nothing scheduled", [](GameObject&) {}, NEVER},
        {"a routine waits 2 s",
         [](GameObject& o) {
             auto* w = o.AddComponent<Waiter>();
             w->StartCoroutine(w->Co_Seconds(2.0f));
         },
         2.0},
        {"a call is due in 0.5 s and a routine in 2 s",
         [](GameObject& o) {
             auto* w = o.AddComponent<Waiter>();
             w->StartCoroutine(w->Co_Seconds(2.0f));
             w->Invoke(
                 "later", [] {}, 0.5f);
         },
         0.5},
        {"a routine runs every frame",
         [](GameObject& o) {
             auto* w = o.AddComponent<Waiter>();
             w->StartCoroutine(w->Co_Frames());
         },
         0.0},
        {"a behaviour needs frames", [](GameObject& o) { o.AddComponent<Waiter>(true); }, 0.0},
    };
    for (const Case& test : cases) {
        GameObject* host = GameObject::Create(test.name);
        test.schedule(*host);
        world.Tick();  // starts what was added
        const double seconds = world.SecondsUntilNextFrame();
        if (std::isinf(test.seconds)) {
            EXPECT_TRUE(std::isinf(seconds)) << test.name << ": " << seconds;
        } else {
            // The frame just run took one step of the wait.
            EXPECT_NEAR(seconds, std::max(0.0, test.seconds - 0.1), 1e-6) << test.name;
        }
        Destroy(host);
        world.Tick();
    }
}

TEST_F(IdleTest, ABusyHookKeepsTheLoopAwake) {
    bool busy = true;
    const int hook = world.AddFrameHook([] {}, [&busy] { return busy; });
    EXPECT_EQ(world.SecondsUntilNextFrame(), 0.0);
    busy = false;
    EXPECT_TRUE(std::isinf(world.SecondsUntilNextFrame()));
    world.RemoveFrameHook(hook);
}

TEST_F(IdleTest, ARestingBehaviourNeitherUpdatesNorKeepsTheLoopAwake) {
    auto* waiter = object->AddComponent<Waiter>(true);
    world.Tick();
    const int before = waiter->updates;
    EXPECT_EQ(world.SecondsUntilNextFrame(), 0.0);
    waiter->Rest(true);
    world.Tick(3);
    EXPECT_EQ(waiter->updates, before);
    EXPECT_TRUE(std::isinf(world.SecondsUntilNextFrame()));
    waiter->Rest(false);
    world.Tick(2);
    EXPECT_EQ(waiter->updates, before + 2);
    EXPECT_EQ(world.SecondsUntilNextFrame(), 0.0);
}

TEST_F(IdleTest, TimeSleptComesDueOnTheNextFrameNotAsALongStep) {
    auto* waiter = object->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->Co_Seconds(5.0f));
    world.Tick();
    // The loop sleeps the whole wait: the clock jumps, the game clock follows at once.
    clock.SetFrameSeconds(world.SecondsUntilNextFrame());
    clock.BeginFrame();
    clock.SetFrameSeconds(0.1);
    world.PassIdleTime(0.0);
    world.Tick();
    EXPECT_TRUE(waiter->done);
    EXPECT_NEAR(world.DeltaTime(), 0.1, 1e-6);  // the frame's own step, not a stall's 1/3 s
}

}  // namespace
}  // namespace Velmora::Runtime::Testing
