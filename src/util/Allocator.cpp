// The allocator's settings; see Allocator.h.
#include "util/Allocator.h"

#include <cstdlib>  // defines __GLIBC__ on the C library that has the calls below
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Velmora::Util::Allocator {

namespace {

// Free memory at the top of the heap beyond this goes back as soon as it is freed.
constexpr int KEPT_TOP_BYTES = 256 * 1024;
// The C library's own growth beyond a request (mallopt(3)).
constexpr int USUAL_GROWTH_BYTES = 128 * 1024;

}  // namespace

void ConfigureForLongRun() {
#if defined(__GLIBC__)
    // Setting either value turns off the allocator's own raising of both.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(OWN_MAPPING_BYTES));
    mallopt(M_TRIM_THRESHOLD, KEPT_TOP_BYTES);
    mallopt(M_TOP_PAD, static_cast<int>(START_GROWTH_BYTES));
#endif
}

void EndStart() {
#if defined(__GLIBC__)
    mallopt(M_TOP_PAD, USUAL_GROWTH_BYTES);
#endif
}

std::size_t FreeTopBytes() {
#if defined(__GLIBC__)
    return mallinfo2().keepcost;
#else
    return 0;
#endif
}

void ReturnFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace Velmora::Util::Allocator
