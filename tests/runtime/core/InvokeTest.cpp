// Delayed calls: a named method after some seconds, cancel by name, pending state, the
// order of calls that fall due together, and what deactivation and destruction do to them.
#include <gtest/gtest.h>

#include "CoreTestWorld.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Time.h"

namespace Velmora::Runtime::Testing {
namespace {

using Lines = std::vector<std::string>;

// Each journal line carries the frame count, so a test can tell from one text both which method
// ran and in which frame.
class Caller : public Cloneable<Caller, Behaviour> {
public:
    explicit Caller(Journal* target) : journal(target) {
        // Invoke by bare name finds a method only through this table. A name that is not in it is
        // logged as an error and leaves nothing pending.
        RegisterMethod("Ping", &Caller::Ping);
        RegisterMethod("Pong", &Caller::Pong);
    }
    void Ping() { journal->Add("Ping@" + std::to_string(Time::FrameCount())); }
    void Pong() { journal->Add("Pong@" + std::to_string(Time::FrameCount())); }

    Journal* journal;
};

class InvokeTest : public CoreTest {
protected:
    InvokeTest() {
        // Nothing ticks in the fixture, so each test starts at frame 0 and "Ping@3" means the
        // third tick of that test.
        object = world.CreateObject("caller");
        caller = object->AddComponent<Caller>(&journal);
    }
    GameObject* object;
    Caller* caller;
};

TEST_F(InvokeTest, ANamedMethodRunsOnTheFirstFrameAtOrAfterItsTime) {
    caller->Invoke("Ping", 0.25f);
    EXPECT_TRUE(caller->IsInvoking("Ping"));
    EXPECT_FALSE(caller->IsInvoking("Pong"));
    // At 0.1 s a frame, two ticks reach 0.2 s, short of the 0.25 s delay; the third reaches 0.3 s
    // and runs the call.
    world.Tick(2);
    EXPECT_TRUE(journal.Take().empty());
    world.Tick();
    EXPECT_EQ(journal.Take(), (Lines{"Ping@3"}));
    EXPECT_FALSE(caller->IsInvoking("Ping"));
    EXPECT_FALSE(caller->IsInvoking());
    world.Tick(5);
    EXPECT_TRUE(journal.Take().empty()) << "a delayed call runs once";
}

TEST_F(InvokeTest, CancelByNameLeavesTheOthers) {
    caller->Invoke("Ping", 0.2f);
    caller->Invoke("Ping", 0.4f);
    caller->Invoke("Pong", 0.2f);
    // One cancel removes both pending Pings, the one at 0.2 s and the one at 0.4 s. Five ticks
    // cover both times, so a survivor would show in the journal.
    caller->CancelInvoke("Ping");
    EXPECT_FALSE(caller->IsInvoking("Ping"));
    EXPECT_TRUE(caller->IsInvoking());
    world.Tick(5);
    EXPECT_EQ(journal.Take(), (Lines{"Pong@2"}));
}

TEST_F(InvokeTest, CancelAllStopsEveryPendingCall) {
    caller->Invoke("Ping", 0.2f);
    caller->Invoke(
        "late", [this] { journal.Add("late"); }, 0.3f);
    caller->CancelInvoke();
    world.Tick(5);
    EXPECT_TRUE(journal.Take().empty());
}

TEST_F(InvokeTest, CallsDueInOneFrameRunInTheOrderOfTheirTimes) {
    // All four delays fall inside the first 0.1 s frame and are scheduled out of order, so sorting
    // by time must produce the result. b1 and b2 share 0.07 s and keep the order in which they
    // were scheduled.
    caller->Invoke(
        "c", [this] { journal.Add("c"); }, 0.09f);
    caller->Invoke(
        "a", [this] { journal.Add("a"); }, 0.05f);
    caller->Invoke(
        "b1", [this] { journal.Add("b1"); }, 0.07f);
    caller->Invoke(
        "b2", [this] { journal.Add("b2"); }, 0.07f);
    world.Tick();
    EXPECT_EQ(journal.Take(), (Lines{"a", "b1", "b2", "c"}));
}

TEST_F(InvokeTest, AZeroDelayRunsOnTheNextFrame) {
    caller->Invoke("Ping", 0.0f);
    EXPECT_TRUE(journal.Take().empty());
    world.Tick();
    EXPECT_EQ(journal.Take(), (Lines{"Ping@1"}));
}

TEST_F(InvokeTest, ACallMayScheduleItselfAgain) {
    int count = 0;
    // A lambda held by auto could not name itself in its own initializer, hence the std::function.
    // It captures itself and count by reference, so both must live until the last call has run.
    std::function<void()> again = [&] {
        if (++count < 3) caller->Invoke("again", again, 0.1f);
    };
    caller->Invoke("again", again, 0.1f);
    world.Tick(10);
    EXPECT_EQ(count, 3);
}

TEST_F(InvokeTest, DelayedCallsOutliveDeactivationButNotDestruction) {
    caller->Invoke("Ping", 0.2f);
    object->SetActive(false);
    world.Tick(2);
    EXPECT_EQ(journal.Take(), (Lines{"Ping@2"}));

    object->SetActive(true);
    caller->Invoke("Ping", 0.3f);
    // The delay of 0.3 s is longer than the one frame the object still has. A shorter one could
    // come due before the teardown at the end of that frame.
    Destroy(object);
    world.Tick(5);
    EXPECT_TRUE(journal.Take().empty());
}

TEST_F(InvokeTest, AnUnregisteredNameIsAnError) {
    caller->Invoke("Missing", 0.1f);
    EXPECT_FALSE(caller->IsInvoking());
    ASSERT_EQ(Logged(LogType::Error).size(), 1u);
    EXPECT_NE(Logged(LogType::Error)[0].find("Missing"), std::string::npos);
}

TEST_F(InvokeTest, ACloneCallsItsOwnMethods) {
    Caller* clone = Instantiate(caller);
    Journal other;
    // Separate journals tell the two callers apart: a name still bound to the source object would
    // write its line into the fixture's journal.
    clone->journal = &other;
    clone->Invoke("Ping", 0.1f);
    world.Tick();
    EXPECT_TRUE(journal.Take().empty());
    EXPECT_EQ(other.lines, (Lines{"Ping@1"}));
}

}  // namespace
}  // namespace Velmora::Runtime::Testing
