// The window picture's pages brought in ahead; see SdlWindowPages.h.
#include "runtime/sdl/SdlWindowPages.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace Velmora::Runtime::Sdl {

// Faults in the window surface's pages on a second thread, so later writes to the picture find
// them present. Start reads the surface on the calling thread and gives the worker just an address
// and a size. Finish joins the worker and must come before the surface is freed, as the worker
// holds a raw pointer.
bool PrefaultPages(void* memory, std::size_t bytes) {
#if defined(MADV_POPULATE_WRITE)
    if (memory == nullptr || bytes == 0) return true;
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(memory);
    // madvise needs a page-aligned start: with 4096-byte pages, 0x12345 becomes 0x12000.
    std::uintptr_t at = first & ~(page - 1);
    const std::uintptr_t end = first + bytes;
    while (at < end) {
        const std::size_t step = std::min<std::uintptr_t>(WindowPages::STEP_BYTES, end - at);
        if (::madvise(reinterpret_cast<void*>(at), step, MADV_POPULATE_WRITE) != 0) {
            // An interrupted call leaves `at` unchanged, so the same step is tried again.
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

void WindowPages::Start(SDL_Window* window) {
    if (window == nullptr || _thread.joinable()) return;
    // The renderer made the picture already; asking again hands back the same one.
    SDL_Surface* picture = SDL_GetWindowSurface(window);
    if (picture == nullptr || picture->pixels == nullptr) return;
    void* pixels = picture->pixels;
    const std::size_t bytes = static_cast<std::size_t>(picture->pitch) * picture->h;
    _thread = std::thread([pixels, bytes] { (void)PrefaultPages(pixels, bytes); });
}

void WindowPages::Finish() {
    if (_thread.joinable()) _thread.join();
}

}  // namespace Velmora::Runtime::Sdl
