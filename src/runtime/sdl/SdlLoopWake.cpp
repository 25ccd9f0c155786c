#include "runtime/sdl/SdlLoopWake.h"

#include <atomic>

#include "runtime/core/LoopWake.h"

namespace Velmora::Runtime::Sdl {
namespace {

std::atomic<Uint32> wakeType{0};
// One wake event in the queue at a time, however many threads post before the loop runs.
std::atomic<bool> wakePending{false};

void PushWake() {
    const Uint32 type = wakeType.load(std::memory_order_acquire);
    if (type == 0 || wakePending.exchange(true, std::memory_order_acq_rel)) return;
    SDL_Event event{};
    event.type = type;
    // SDL_PushEvent may be called from any thread.
    if (SDL_PushEvent(&event) != 1) wakePending.store(false, std::memory_order_release);
}

}  // namespace

bool InstallLoopWake() {
    if (wakeType.load(std::memory_order_acquire) == 0) {
        const Uint32 type = SDL_RegisterEvents(1);
        if (type == static_cast<Uint32>(-1)) return false;
        wakeType.store(type, std::memory_order_release);
    }
    wakePending.store(false, std::memory_order_release);
    LoopWake::Install(PushWake);
    return true;
}

void RemoveLoopWake() {
    LoopWake::Install(nullptr);
}

bool TakeLoopWake(const SDL_Event& event) {
    const Uint32 type = wakeType.load(std::memory_order_acquire);
    if (type == 0 || event.type != type) return false;
    wakePending.store(false, std::memory_order_release);
    return true;
}

}  // namespace Velmora::Runtime::Sdl
