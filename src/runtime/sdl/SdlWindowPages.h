// The pages of the window's picture, brought in on a thread of their own while the first
// scene is built. The software renderer draws straight into the window's picture, a shared
// memory segment the X server reads from, and the first frame wrote each of its pages first:
// about 900 page faults for a 720 x 1280 window, some 5 ms of the first present (the rest is
// copying tiles and handing the picture to the server). Made present beforehand, the first
// frame only writes.
//
// The pages are asked for with madvise(MADV_POPULATE_WRITE), which maps them writable and
// touches no byte: SDL may draw into the picture at any time meanwhile and nothing it wrote
// changes. It goes in small steps, so that the main thread's own changes to the memory map
// (the heap growing, a library opened) wait for one step at most, never for the whole picture.
// Should SDL give the picture up meanwhile (a resize), a step finds no mapping and the thread
// stops, or it brings in pages of whatever SDL mapped there: never a fault, never a byte
// changed.
#pragma once

#include <cstddef>
#include <thread>

struct SDL_Window;

namespace Velmora::Runtime::Sdl {

// Makes every page of [memory, memory + bytes) present and writable without reading or
// writing any of it. False when the system cannot (a kernel before 5.14) or a step finds
// no mapping; the pages brought in by then stay.
bool PrefaultPages(void* memory, std::size_t bytes);

class WindowPages {
public:
    // Bytes of one step: long enough that the calls cost little, short enough that a
    // change of the memory map waits a few microseconds.
    static constexpr std::size_t STEP_BYTES = 64 * 1024;

    WindowPages() = default;
    ~WindowPages() { Finish(); }
    WindowPages(const WindowPages&) = delete;
    WindowPages& operator=(const WindowPages&) = delete;

    // Starts bringing in the pages of `window`'s picture (the software renderer's surface).
    // Call on the thread that made the window, after its renderer.
    void Start(SDL_Window* window);
    // Waits for the thread: after the first present, or before the window goes.
    void Finish();

private:
    std::thread _thread;
};

}  // namespace Velmora::Runtime::Sdl
