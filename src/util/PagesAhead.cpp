// Memory brought in before it is first written; see PagesAhead.h.
#include "util/PagesAhead.h"

#include <algorithm>
#include <cerrno>
#include <chrono>

#include <sys/mman.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/syscall.h>
#endif

namespace Velmora::Util {

namespace {

std::uintptr_t PageSize() {
    return static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
}

// The program break, read from the kernel: the C library's copy of it is the allocator's,
// and this thread must not read it while the main thread moves it.
std::uintptr_t HeapEnd() {
#if defined(__linux__) && defined(SYS_brk)
    return static_cast<std::uintptr_t>(::syscall(SYS_brk, 0));
#else
    return 0;
#endif
}

// How long the thread waits for the heap to grow again once it has caught up.
constexpr auto CAUGHT_UP_WAIT = std::chrono::microseconds(100);

}  // namespace

bool PrefaultPages(void* memory, std::size_t bytes) {
#if defined(MADV_POPULATE_WRITE)
    if (memory == nullptr || bytes == 0) return true;
    const auto first = reinterpret_cast<std::uintptr_t>(memory);
    std::uintptr_t at = first & ~(PageSize() - 1);
    const std::uintptr_t end = first + bytes;
    while (at < end) {
        const std::size_t step = std::min<std::uintptr_t>(STEP_BYTES, end - at);
        if (::madvise(reinterpret_cast<void*>(at), step, MADV_POPULATE_WRITE) != 0) {
            if (errno == EINTR) continue;
            return false;
        }
        at += step;
    }
    return true;
#else
    (void)memory;
    (void)bytes;
    return false;
#endif
}

void PagesAhead::Start(void* memory, std::size_t bytes) {
    if (memory == nullptr || bytes == 0) return;
    const auto first = reinterpret_cast<std::uintptr_t>(memory);
    const std::uintptr_t from = first & ~(PageSize() - 1);
    const std::uintptr_t end = first + bytes;
    Launch(from, end - from, [end] { return end; });
}

void PagesAhead::StartOnHeap(std::size_t lookBack, std::size_t budget, EndOf endOf) {
    if (!endOf) endOf = HeapEnd;
    const std::uintptr_t end = endOf();
    if (end == 0) return;
    Launch((end - std::min<std::uintptr_t>(lookBack, end)) & ~(PageSize() - 1), budget,
           std::move(endOf));
}

void PagesAhead::Launch(std::uintptr_t from, std::size_t budget, EndOf endOf) {
    if (_thread.joinable()) return;
    _stop = false;
    _brought = 0;
    _thread =
        std::thread([this, from, budget, endOf = std::move(endOf)] { Run(from, budget, endOf); });
}

void PagesAhead::Finish() {
    _stop = true;
    if (_thread.joinable()) _thread.join();
}

void PagesAhead::Run(std::uintptr_t from, std::size_t budget, const EndOf& endOf) {
    std::uintptr_t at = from;
    while (!_stop && _brought < budget) {
        const std::uintptr_t end = endOf();
        if (end <= at) {
            std::this_thread::sleep_for(CAUGHT_UP_WAIT);
            continue;
        }
        const std::size_t left = budget - _brought;
        const std::size_t step = std::min({STEP_BYTES, static_cast<std::size_t>(end - at), left});
        if (!PrefaultPages(reinterpret_cast<void*>(at), step)) return;
        at += step;
        _brought += step;
    }
}

}  // namespace Velmora::Util
