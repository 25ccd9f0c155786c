// Timed routines: first step at once, waits on game time, frames and predicates, nesting,
// restart and stop by name, stop on deactivation and destruction, and frames that are
// freed whenever a routine ends early.
#include <gtest/gtest.h>

#include <stdexcept>

#include "CoreTestWorld.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Routine.h"
#include "runtime/core/Time.h"

namespace Velmora::Runtime::Testing {
namespace {

using Lines = std::vector<std::string>;

// A behaviour whose routines write into a journal, with a sentinel in every frame.
class Host : public Cloneable<Host, Behaviour> {
public:
    // The counter tells how many routine frames are alive. A Sentinel is a local of the coroutine,
    // so destroying the frame destroys it too, even when the routine is suspended halfway and
    // never reaches its end.
    Host(Journal* target, int* counter) : journal(target), alive(counter) {
        // Only this routine can be started by its bare name. The others are passed to
        // StartCoroutine as a routine object, with or without a name beside it.
        RegisterRoutine("Co_Ticker", &Host::Co_Ticker);
    }

    Routine Co_Wait(float seconds) {
        Sentinel sentinel(alive);
        journal->Add("begin@" + std::to_string(Time::FrameCount()));
        co_await WaitForSeconds(seconds);
        journal->Add("end@" + std::to_string(Time::FrameCount()));
    }

    Routine Co_Ticker() {
        Sentinel sentinel(alive);
        for (int i = 0;; ++i) {
            journal->Add("tick" + std::to_string(i));
            co_await NextFrame();
        }
    }

    // The tag is taken by value so that it lives in the routine's own frame across both waits; a
    // reference would depend on the caller's string lasting that long.
    Routine Co_Inner(std::string tag) {
        Sentinel sentinel(alive);
        journal->Add(tag + ".begin");
        co_await NextFrame();
        co_await NextFrame();
        journal->Add(tag + ".end@" + std::to_string(Time::FrameCount()));
    }

    Routine Co_Outer() {
        Sentinel sentinel(alive);
        journal->Add("outer.begin");
        // Awaiting a routine runs its first step right here, inside the outer step. The outer one
        // goes on in the same frame in which the inner one ends.
        co_await Co_Inner("inner");
        journal->Add("outer.after@" + std::to_string(Time::FrameCount()));
        co_await Co_Inner("second");
        journal->Add("outer.end");
    }

    Routine Co_Until() {
        Sentinel sentinel(alive);
        // The condition reads the member through this each time it is asked, so a test can change
        // flag between frames.
        co_await WaitUntil([this] { return flag; });
        journal->Add("until@" + std::to_string(Time::FrameCount()));
    }

    Routine Co_Throw() {
        Sentinel sentinel(alive);
        // The wait moves the throw into a later tick, so the exception arises in the frame loop
        // and not inside StartCoroutine.
        co_await NextFrame();
        throw std::runtime_error("broken step");
    }

    Routine Co_StopSelf() {
        Sentinel sentinel(alive);
        journal->Add("self.begin");
        // A coroutine's frame must not be destroyed while its body is running. The stop therefore
        // lets this step finish and takes effect at the next co_await.
        StopCoroutine("Co_StopSelf");
        journal->Add("self.rest-of-step");
        co_await NextFrame();
        journal->Add("self.never");
    }

    Routine Co_Restart(int generation) {
        Sentinel sentinel(alive);
        journal->Add("gen" + std::to_string(generation));
        // StartCoroutine runs the new routine's first step before it returns, so the next
        // generation runs nested inside this one. The shared name also stops this routine while it
        // is still in the middle of its step.
        if (generation < 2) StartCoroutine("Co_Restart", Co_Restart(generation + 1));
        journal->Add("gen" + std::to_string(generation) + ".rest");
        co_await NextFrame();
        journal->Add("gen" + std::to_string(generation) + ".next");
    }

    Routine Co_HideSelf() {
        Sentinel sentinel(alive);
        // Deactivation ends the object's routines, this running one included. As with a stop from
        // inside, the step runs on to its next wait.
        GetGameObject()->SetActive(false);
        journal->Add("hidden");
        co_await NextFrame();
        journal->Add("never");
    }

    // There is no Sentinel here, so alive does not count this routine; its test goes by the
    // journal alone.
    Routine Co_Realtime(float seconds) {
        co_await WaitForSecondsRealtime(seconds);
        journal->Add("real@" + std::to_string(Time::FrameCount()));
    }

    Journal* journal;
    int* alive;
    bool flag = false;
};

class RoutineTest : public CoreTest {
protected:
    RoutineTest() {
        object = world.CreateObject("host");
        host = object->AddComponent<Host>(&journal, &alive);
    }

    GameObject* object;
    Host* host;
    int alive = 0;
};

TEST_F(RoutineTest, TheFirstStepRunsInsideStart) {
    // One tick0 is already written when StartCoroutine returns, with no tick of the world yet.
    host->StartCoroutine(host->Co_Ticker());
    EXPECT_EQ(journal.Take(), (Lines{"tick0"}));
    world.Tick();
    world.Tick();
    EXPECT_EQ(journal.Take(), (Lines{"tick1", "tick2"}));
}

// The step is the length of one frame in seconds, and expectedFrame is the frame in which a 0.5 s
// wait must end.
struct WaitCase {
    double step;
    int expectedFrame;
};

class WaitForSecondsTiming : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

// A 0.5 s wait started at time 0 ends on the first frame whose time is at or after 0.5 s.
TEST_P(WaitForSecondsTiming, EndsOnTheFirstFrameAtOrAfterTheWait) {
    clock.SetFrameSeconds(GetParam().step);
    host->StartCoroutine(host->Co_Wait(0.5f));
    // The Sentinel goes with the frame, so alive reaching 0 marks the end of the routine without
    // reading the journal.
    world.TickUntil([&] { return alive == 0; }, 100);
    EXPECT_EQ(journal.Take(),
              (Lines{"begin@0", "end@" + std::to_string(GetParam().expectedFrame)}));
    // The two checks pin the frame from both sides: this one has reached 0.5 s and the one before
    // it had not. With 0.3 s steps the wait ends at 0.6 s, and taking off the last step gives 0.3
    // s. The 1e-9 absorbs the rounding of summed steps.
    EXPECT_GE(Time::GameTimeAsDouble() + 1e-9, 0.5);
    EXPECT_LT(Time::GameTimeAsDouble() - Time::DeltaTime(), 0.5 - 1e-9);
}

// Some steps land on 0.5 s, such as 5 x 0.1 or 30 x 1/60, where a rounding error could cost a
// whole extra frame. Others step over it: 7 x 0.07 is 0.49, still short, so the wait ends on frame
// 8 at 0.56 s.
INSTANTIATE_TEST_SUITE_P(FixedSteps, WaitForSecondsTiming,
                         ::testing::Values(WaitCase{0.1, 5}, WaitCase{1.0 / 60.0, 30},
                                           WaitCase{1.0 / 30.0, 15}, WaitCase{0.3, 2},
                                           WaitCase{0.02, 25}, WaitCase{0.125, 4},
                                           WaitCase{0.07, 8}));

TEST_F(RoutineTest, AWaitCountsFromTheFrameItBeganIn) {
    world.Tick(3);  // time 0.3
    // The wait begins at 0.3 s and is due at 0.8 s, which is frame 8. Counted from time 0 it would
    // have ended on frame 5.
    host->StartCoroutine(host->Co_Wait(0.5f));
    world.Tick(10);
    EXPECT_EQ(journal.Take(), (Lines{"begin@3", "end@8"}));
}

TEST_F(RoutineTest, AZeroWaitStillLastsUntilTheNextFrame) {
    host->StartCoroutine(host->Co_Wait(0.0f));
    EXPECT_EQ(journal.Take(), (Lines{"begin@0"}));
    world.Tick();
    EXPECT_EQ(journal.Take(), (Lines{"end@1"}));
}

TEST_F(RoutineTest, NestedRoutinesRunInsideTheOuterAndHandBack) {
    host->StartCoroutine(host->Co_Outer());
    EXPECT_EQ(journal.Take(), (Lines{"outer.begin", "inner.begin"}));
    EXPECT_EQ(alive, 2);
    // The inner routine waits two frames. On the second it ends, the outer one resumes and
    // "second" begins, all within frame 2.
    world.Tick(2);
    EXPECT_EQ(journal.Take(), (Lines{"inner.end@2", "outer.after@2", "second.begin"}));
    EXPECT_EQ(alive, 2) << "the first inner frame is gone, the second one lives";
    world.Tick(2);
    EXPECT_EQ(journal.Take(), (Lines{"second.end@4", "outer.end"}));
    EXPECT_EQ(alive, 0);
}

TEST_F(RoutineTest, StoppingAnOuterRoutineFreesTheInnerOneToo) {
    host->StartCoroutine("Co_Outer", host->Co_Outer());
    world.Tick();
    EXPECT_EQ(alive, 2);
    // The name belongs to the outer routine only. The inner one was started by co_await and has no
    // name or handle here, so it must go together with the routine that awaits it.
    host->StopCoroutine("Co_Outer");
    EXPECT_EQ(alive, 0);
    world.Tick(5);
    journal.Take();
    EXPECT_FALSE(host->IsRunning("Co_Outer"));
}

TEST_F(RoutineTest, StartingANameAgainStopsTheRunningOne) {
    host->StartCoroutine("Co_Ticker");
    world.Tick();
    EXPECT_EQ(journal.Take(), (Lines{"tick0", "tick1"}));
    // The new ticker writes its tick0 inside this call and tick1 on the next tick. Had the old one
    // survived, its tick2 would appear as well.
    host->StartCoroutine("Co_Ticker");
    EXPECT_EQ(alive, 1) << "the first ticker's frame was destroyed";
    world.Tick();
    EXPECT_EQ(journal.Take(), (Lines{"tick0", "tick1"})) << "only the new one runs";
    EXPECT_TRUE(host->IsRunning("Co_Ticker"));
}

TEST_F(RoutineTest, AnUnnamedStartDoesNotStopNamedOnes) {
    host->StartCoroutine("Co_Ticker", host->Co_Ticker());
    host->StartCoroutine(host->Co_Ticker());
    EXPECT_EQ(alive, 2);
    // Both run the same routine, but only the first was started under the name, so the stop leaves
    // the other one alive.
    host->StopCoroutine("Co_Ticker");
    EXPECT_EQ(alive, 1);
    host->StopAllCoroutines();
    EXPECT_EQ(alive, 0);
}

TEST_F(RoutineTest, StopByHandle) {
    const RoutineHandle first = host->StartCoroutine(host->Co_Ticker());
    const RoutineHandle second = host->StartCoroutine(host->Co_Ticker());
    // Both routines come from the same function and have no name, so the handle is all that tells
    // them apart.
    host->StopCoroutine(first);
    EXPECT_FALSE(host->IsRunning(first));
    EXPECT_TRUE(host->IsRunning(second));
    EXPECT_EQ(alive, 1);
}

TEST_F(RoutineTest, AnUnknownNameIsAnErrorAndStartsNothing) {
    // A start that fails returns a handle that tests false.
    EXPECT_FALSE(host->StartCoroutine("Co_Missing"));
    ASSERT_EQ(Logged(LogType::Error).size(), 1u);
    EXPECT_NE(Logged(LogType::Error)[0].find("Co_Missing"), std::string::npos);
}

TEST_F(RoutineTest, DeactivatingTheObjectOrAParentEndsItsRoutines) {
    GameObject* parent = world.CreateObject("parent");
    object->SetParent(parent);
    host->StartCoroutine(host->Co_Ticker());
    host->StartCoroutine(host->Co_Wait(1.0f));
    EXPECT_EQ(alive, 2);
    // The object's own flag does not change; losing an active ancestor is enough. The frames are
    // gone as soon as SetActive returns, without a tick.
    parent->SetActive(false);
    EXPECT_EQ(alive, 0);
    parent->SetActive(true);
    journal.Take();
    // Twenty ticks are 2 s, past the 1 s wait, so a wait that had survived would have written its
    // end line by now.
    world.Tick(20);
    EXPECT_TRUE(journal.Take().empty()) << "reactivation does not bring them back";
}

TEST_F(RoutineTest, DisablingTheBehaviourLeavesItsRoutinesRunning) {
    host->StartCoroutine(host->Co_Ticker());
    // Routines depend on the object being active and not on the behaviour's flag, so the ticker
    // goes on here, unlike under SetActive(false).
    host->SetEnabled(false);
    world.Tick();
    EXPECT_EQ(journal.Take(), (Lines{"tick0", "tick1"}));
}

TEST_F(RoutineTest, ARoutineCannotStartOnAnInactiveObject) {
    object->SetActive(false);
    // The refusal gives an empty handle and a warning, whereas an unknown name is logged as an
    // error.
    EXPECT_FALSE(host->StartCoroutine(host->Co_Ticker()));
    EXPECT_EQ(alive, 0) << "the refused routine's frame is freed";
    EXPECT_EQ(Logged(LogType::Warning).size(), 1u);
}

TEST_F(RoutineTest, DestroyingTheObjectEndsItsRoutinesAtTheEndOfTheFrame) {
    host->StartCoroutine(host->Co_Ticker());
    Destroy(object);
    EXPECT_EQ(alive, 1);
    // The ticker still takes its step in this frame, and its frame is freed in the teardown that
    // follows.
    world.Tick();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(journal.Take(), (Lines{"tick0", "tick1"})) << "it still ran in its last frame";
}

TEST_F(RoutineTest, WaitUntilGoesOnAtOnceOrOnTheFrameAfterTheConditionHolds) {
    host->flag = true;
    host->StartCoroutine(host->Co_Until());
    // The condition held when it was first asked, so the routine did not suspend and finished
    // inside StartCoroutine, on frame 0.
    EXPECT_EQ(journal.Take(), (Lines{"until@0"}));

    host->flag = false;
    host->StartCoroutine(host->Co_Until());
    world.Tick(3);
    EXPECT_TRUE(journal.Take().empty());
    // The flag changes between frames 3 and 4, so frame 4 is the first to find it true.
    host->flag = true;
    world.Tick();
    EXPECT_EQ(journal.Take(), (Lines{"until@4"}));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutineAndIsLogged) {
    host->StartCoroutine(host->Co_Throw());
    // This routine starts after the throwing one, so its tick1 and tick2 show that the exception
    // on frame 1 stopped neither the rest of that frame nor the next.
    host->StartCoroutine(host->Co_Ticker());
    world.Tick(2);
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(journal.Take(), (Lines{"tick0", "tick1", "tick2"}));
    const auto errors = Logged(LogType::Exception);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken step"), std::string::npos);
}

TEST_F(RoutineTest, ARoutineThatStopsItselfFinishesItsStepAndIsFreed) {
    host->StartCoroutine("Co_StopSelf", host->Co_StopSelf());
    EXPECT_EQ(journal.Take(), (Lines{"self.begin", "self.rest-of-step"}));
    // The routine reaches its co_await within the first step, so its frame is already freed when
    // StartCoroutine returns.
    EXPECT_EQ(alive, 0);
    world.Tick(2);
    EXPECT_TRUE(journal.Take().empty());
}

TEST_F(RoutineTest, ARoutineThatRestartsItsOwnNameHandsOverToTheNewOne) {
    // Each generation starts the next before finishing its own step, so the ".rest" lines come
    // back in reverse order. gen0 and gen1 have been stopped by then and end at their NextFrame;
    // only gen2 gets to wait.
    host->StartCoroutine("Co_Restart", host->Co_Restart(0));
    EXPECT_EQ(journal.Take(),
              (Lines{"gen0", "gen1", "gen2", "gen2.rest", "gen1.rest", "gen0.rest"}));
    EXPECT_EQ(alive, 1) << "only the newest frame is left";
    world.Tick(2);
    EXPECT_EQ(journal.Take(), (Lines{"gen2.next"}));
    EXPECT_EQ(alive, 0);
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsObjectEndsAtItsNextWait) {
    host->StartCoroutine(host->Co_HideSelf());
    EXPECT_EQ(journal.Take(), (Lines{"hidden"}));
    EXPECT_EQ(alive, 0);
    // Making the object active again does not revive the routine, so "never" stays out of the
    // journal.
    object->SetActive(true);
    world.Tick(2);
    EXPECT_TRUE(journal.Take().empty());
}

TEST_F(RoutineTest, RealTimeWaitsFollowTheClockEvenWhenGameTimeIsCapped) {
    host->StartCoroutine(host->Co_Realtime(2.0f));
    clock.Advance(5.0);  // a stall: game time moves 1/3 s at most, real time all of it
    // The 2 s wait is over within this single frame because it is measured on the real clock. Game
    // time has moved only 1/3 s, so a WaitForSeconds of the same length would still be pending.
    world.Tick();
    EXPECT_EQ(journal.Take(), (Lines{"real@1"}));
    EXPECT_NEAR(Time::GameTime(), 1.0 / 3.0, 1e-6);
}

// Starts a routine from Update: its first step runs there, its next on the next frame.
class Starter : public Cloneable<Starter, Behaviour> {
public:
    explicit Starter(Journal* journal) : _journal(journal) {}
    void Update() override {
        // Update runs every frame, so without this flag each frame would start another routine and
        // add further step lines.
        if (_done) return;
        _done = true;
        StartCoroutine(Co_Steps());
    }
    Routine Co_Steps() {
        _journal->Add("step@" + std::to_string(Time::FrameCount()));
        co_await NextFrame();
        _journal->Add("step@" + std::to_string(Time::FrameCount()));
    }

private:
    Journal* _journal;
    bool _done = false;
};

TEST_F(RoutineTest, ARoutineStartedInUpdateWaitsForTheNextFrame) {
    object->AddComponent<Starter>(&journal);
    // Frame 1 runs the first step inside Update and must not resume the routine again, or "step@1"
    // would appear twice. The third tick shows that nothing follows the second step.
    world.Tick(3);
    EXPECT_EQ(journal.Take(), (Lines{"step@1", "step@2"}));
}

}  // namespace
}  // namespace Velmora::Runtime::Testing
