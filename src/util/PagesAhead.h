// Memory brought in before it is first written. The first write to each fresh page of memory
// is a page fault, a few microseconds each under the kernel's memory accounting, and the
// start pays thousands of them in a row: the heap growing while the first scene is built (half
// of the first tick of the densest board) and the window's picture at the first present. A
// thread can take them beforehand while the main thread does other work.
//
// The pages are asked for with madvise(MADV_POPULATE_WRITE), which maps them writable and
// reads or writes no byte, so the memory may be in use meanwhile: the heap by the allocator,
// the window's picture by SDL. It goes in steps of STEP_BYTES, so that a change of the
// process's memory map by the main thread (the heap growing, a library opened) waits for one
// step at most. Should the memory be given up meanwhile, a step finds no mapping and stops,
// or brings in pages of whatever was mapped there: never a fault, never a byte changed.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <thread>

namespace Velmora::Util {

// Bytes of one step: long enough that the calls cost little, short enough that a change of
// the memory map waits some tens of microseconds.
inline constexpr std::size_t STEP_BYTES = 64 * 1024;

// Makes every page of [memory, memory + bytes) present and writable without reading or
// writing any of it. False when the system cannot (before Linux 5.14) or a step finds no
// mapping; the pages brought in by then stay.
bool PrefaultPages(void* memory, std::size_t bytes);

// Brings in pages on a thread of its own: of a fixed block, or of a region that grows at its
// end as the heap does.
class PagesAhead {
public:
    // Where the region ends now. The heap's end by default (the program break).
    using EndOf = std::function<std::uintptr_t()>;

    PagesAhead() = default;
    ~PagesAhead() { Finish(); }
    PagesAhead(const PagesAhead&) = delete;
    PagesAhead& operator=(const PagesAhead&) = delete;

    // Brings in [memory, memory + bytes). Nothing when a thread runs already.
    void Start(void* memory, std::size_t bytes);
    // Brings in the region from `lookBack` bytes before its end now, then whatever it grows
    // by, until `budget` bytes were brought in or Finish. Nothing when a thread runs already
    // or the region's end is unknown.
    void StartOnHeap(std::size_t lookBack, std::size_t budget, EndOf endOf = {});
    // Stops the thread and waits for it.
    void Finish();
    // Bytes brought in so far (tests).
    [[nodiscard]] std::size_t Brought() const { return _brought.load(); }

private:
    void Launch(std::uintptr_t from, std::size_t budget, EndOf endOf);
    void Run(std::uintptr_t from, std::size_t budget, const EndOf& endOf);

    std::thread _thread;
    std::atomic<bool> _stop{false};
    std::atomic<std::size_t> _brought{0};
};

}  // namespace Velmora::Util
