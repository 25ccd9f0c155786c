// Hands work from the outside services' own threads to the game's main thread. The ad
// service, the platform-services suite and the review flow may report from a thread of
// their own; what they report touches game state, so it is queued here and run at the
// start of the next frame of the running world, in the order it was posted.
//
// Post() may be called from any thread. Everything else belongs to the main thread.
#pragma once

#include <cstddef>
#include <functional>

namespace Velmora::Core {

class MainThread {
public:
    using Task = std::function<void()>;

    // Queues `task` for the main thread. From the main thread (once it attached) this also
    // makes sure the running world drains the queue on its frames.
    static void Post(Task task);
    // Hooks the queue into the frames of the running world (once per world); while tasks
    // wait, the world's next frame is due at once. Called by every service on the main
    // thread before it starts work that may report back.
    static void Attach();
    // Runs every task queued so far, in order; tasks posted meanwhile wait for the next
    // drain. Tests that run no frames call this themselves.
    static void Drain();
    // Forgets every queued task (a clean restart between tests).
    static void Clear();
    [[nodiscard]] static std::size_t PendingCount();
    // True on the thread that first attached the queue (the game's main thread).
    [[nodiscard]] static bool IsMainThread();
};

}  // namespace Velmora::Core
