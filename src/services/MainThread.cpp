// The main-thread queue: a locked list of tasks, drained by a frame hook of the world.
#include "services/MainThread.h"

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "runtime/core/LoopWake.h"
#include "runtime/core/World.h"

namespace Velmora::Core {
namespace {

struct QueueState {
    std::mutex mutex;
    std::deque<MainThread::Task> tasks;
    // Read and written on the main thread only.
    Runtime::World* hookedWorld = nullptr;
    // Written once, before any worker can post; read from any thread.
    std::thread::id mainThread;
    std::atomic<bool> mainThreadKnown{false};
};

QueueState& State() {
    static QueueState state;
    return state;
}

// Forgets the hooked world when that world drops its hooks (it is destroyed), so that a
// later world, even at the same address, gets a hook of its own.
struct HookGuard {
    explicit HookGuard(Runtime::World* hooked) : world(hooked) {}
    HookGuard(const HookGuard&) = delete;
    HookGuard& operator=(const HookGuard&) = delete;
    ~HookGuard() {
        if (State().hookedWorld == world) State().hookedWorld = nullptr;
    }
    Runtime::World* world;
};

}  // namespace

void MainThread::Attach() {
    QueueState& state = State();
    if (!state.mainThreadKnown.load(std::memory_order_acquire)) {
        state.mainThread = std::this_thread::get_id();
        state.mainThreadKnown.store(true, std::memory_order_release);
    }
    Runtime::World* world = Runtime::World::Current();
    if (world == nullptr || state.hookedWorld == world) return;
    state.hookedWorld = world;
    auto guard = std::make_shared<HookGuard>(world);
    // Work that is waiting keeps the next frame due: a standing picture must not hold it
    // (an event's line on its way to the analytics file) until the player next moves.
    world->AddFrameHook([guard] { MainThread::Drain(); }, [] { return PendingCount() > 0; });
}

void MainThread::Post(Task task) {
    if (!task) return;
    QueueState& state = State();
    {
        std::lock_guard lock(state.mutex);
        state.tasks.push_back(std::move(task));
    }
    if (IsMainThread()) {
        Attach();
    } else {
        // The loop may be asleep until the player moves; the task should not wait for that.
        Runtime::LoopWake::FromAnyThread();
    }
}

void MainThread::Drain() {
    QueueState& state = State();
    std::deque<Task> batch;
    {
        std::lock_guard lock(state.mutex);
        batch.swap(state.tasks);
    }
    for (Task& task : batch) task();
}

void MainThread::Clear() {
    QueueState& state = State();
    std::lock_guard lock(state.mutex);
    state.tasks.clear();
}

std::size_t MainThread::PendingCount() {
    QueueState& state = State();
    std::lock_guard lock(state.mutex);
    return state.tasks.size();
}

bool MainThread::IsMainThread() {
    const QueueState& state = State();
    return state.mainThreadKnown.load(std::memory_order_acquire) &&
           state.mainThread == std::this_thread::get_id();
}

}  // namespace Velmora::Core
