// Wakes the game's main loop from any thread. The loop sleeps while nothing moves, until the
// player does something or a timer is due; work handed to the main thread from a thread of its
// own (a service's answer, a finished download) must not wait until the player next moves.
#pragma once

namespace Velmora::Runtime::LoopWake {

using Waker = void (*)();

// By the backend, on the main thread, once it can be woken; nullptr when it no longer can.
void Install(Waker waker);
// From any thread: the sleeping loop runs its next frame soon. Nothing happens while no
// backend is installed (tests that run frames themselves).
void FromAnyThread();

}  // namespace Velmora::Runtime::LoopWake
