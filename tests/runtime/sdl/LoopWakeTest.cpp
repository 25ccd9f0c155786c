// A wake from another thread ends the main loop's wait for events, with one event in SDL's
// queue however many wakes came before the loop ran.
#include <SDL.h>
#include <gtest/gtest.h>

#include <thread>

#include "runtime/core/LoopWake.h"
#include "runtime/sdl/SdlLoopWake.h"

namespace Velmora::Runtime::Sdl {
namespace {

class LoopWakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        ASSERT_TRUE(InstallLoopWake());
    }
    void TearDown() override {
        RemoveLoopWake();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    static int Queued() {
        SDL_PumpEvents();
        return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
};

TEST_F(LoopWakeTest, WakesFromAnotherThreadEndTheWaitAsOneEvent) {
    std::thread worker([] {
        for (int i = 0; i < 3; ++i) LoopWake::FromAnyThread();
    });
    worker.join();
    EXPECT_EQ(Queued(), 1);
    SDL_Event event{};
    // No wait at all is needed: the wake is already in the queue.
    ASSERT_EQ(SDL_WaitEventTimeout(&event, 0), 1);
    EXPECT_TRUE(TakeLoopWake(event));
    EXPECT_EQ(Queued(), 0);

    // Taken, the next wake comes through again.
    LoopWake::FromAnyThread();
    ASSERT_EQ(SDL_WaitEventTimeout(&event, 1000), 1);
    EXPECT_TRUE(TakeLoopWake(event));

    SDL_Event other{};
    other.type = SDL_KEYDOWN;
    EXPECT_FALSE(TakeLoopWake(other));
}

TEST_F(LoopWakeTest, NothingIsQueuedOnceRemoved) {
    RemoveLoopWake();
    LoopWake::FromAnyThread();
    EXPECT_EQ(Queued(), 0);
}

}  // namespace
}  // namespace Velmora::Runtime::Sdl
