/*
 * Keeps one wake function in an atomic pointer, so any thread may call it while another installs
 * or clears it.
 */
#include "runtime/core/LoopWake.h"

#include <atomic>

namespace Velmora::Runtime::LoopWake {
namespace {

std::atomic<Waker> installed{nullptr};

}  // namespace

void Install(Waker waker) {
    installed.store(waker, std::memory_order_release);
}

void FromAnyThread() {
    if (const Waker waker = installed.load(std::memory_order_acquire)) waker();
}

}  // namespace Velmora::Runtime::LoopWake
