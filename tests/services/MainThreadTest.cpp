// Work handed to the main thread from other threads runs at the start of the next frame,
// on the main thread, in the order it was posted, and that frame comes without waiting.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "runtime/core/LoopWake.h"
#include "services/MainThread.h"
#include "services/ServicesFixture.h"

namespace Velmora::Core {
namespace {

class MainThreadTest : public Testing::ServicesTest {};

TEST_F(MainThreadTest, TasksFromAnotherThreadRunInTheNextFrameOnTheMainThread) {
    MainThread::Attach();
    const std::thread::id main = std::this_thread::get_id();
    std::vector<int> order;
    std::vector<std::thread::id> ranOn;
    std::thread worker([&] {
        EXPECT_FALSE(MainThread::IsMainThread());
        for (int i = 0; i < 3; ++i) {
            MainThread::Post([&, i] {
                order.push_back(i);
                ranOn.push_back(std::this_thread::get_id());
            });
        }
    });
    worker.join();
    EXPECT_TRUE(MainThread::IsMainThread());
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(MainThread::PendingCount(), 3u);

    world.Tick();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ranOn, (std::vector<std::thread::id>(3, main)));
    EXPECT_EQ(MainThread::PendingCount(), 0u);
}

// The game's loop may be asleep until the player moves: a task from another thread wakes it,
// one from the main thread needs no wake (its own frame is running).
std::atomic<int> wakes{0};
TEST_F(MainThreadTest, ATaskFromAnotherThreadWakesTheSleepingLoop) {
    MainThread::Attach();
    wakes = 0;
    Runtime::LoopWake::Install([] { ++wakes; });
    MainThread::Post([] {});
    EXPECT_EQ(wakes.load(), 0);
    std::thread worker([] {
        MainThread::Post([] {});
        MainThread::Post([] {});
    });
    worker.join();
    Runtime::LoopWake::Install(nullptr);
    EXPECT_EQ(wakes.load(), 2);
    world.Tick();
    EXPECT_EQ(MainThread::PendingCount(), 0u);
}

TEST_F(MainThreadTest, TaskPostedWhileDrainingWaitsForTheNextFrame) {
    int ran = 0;
    MainThread::Post([&] {
        ++ran;
        MainThread::Post([&] { ++ran; });
    });
    world.Tick();
    EXPECT_EQ(ran, 1);
    world.Tick();
    EXPECT_EQ(ran, 2);
}

TEST_F(MainThreadTest, WaitingTasksKeepTheNextFrameDue) {
    MainThread::Attach();
    const double idle = world.SecondsUntilNextFrame();
    EXPECT_GT(idle, 0.0);
    int ran = 0;
    MainThread::Post([&] { ++ran; });
    // A standing picture would otherwise sleep until the player next moves.
    EXPECT_EQ(world.SecondsUntilNextFrame(), 0.0);
    world.Tick();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(world.SecondsUntilNextFrame(), idle);
}

TEST_F(MainThreadTest, EachNewWorldDrainsTheQueue) {
    int ran = 0;
    {
        Runtime::VirtualClock otherClock{FRAME};
        Runtime::World other{otherClock};
        MainThread::Post([&] { ++ran; });
        other.Tick();
        EXPECT_EQ(ran, 1);
    }
    MainThread::Post([&] { ++ran; });
    world.Tick();
    EXPECT_EQ(ran, 2);
}

TEST_F(MainThreadTest, ClearDropsWhatWasQueued) {
    int ran = 0;
    MainThread::Post([&] { ++ran; });
    MainThread::Clear();
    world.Tick();
    EXPECT_EQ(ran, 0);
}

}  // namespace
}  // namespace Velmora::Core
