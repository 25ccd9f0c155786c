// Counts how deep the code is inside a walk of a list (the world's registry, the routine
// scheduler's entries), also when a hook or a predicate throws out of it, so the list is
// only compacted once no walk over it is still running.
#pragma once

namespace Velmora::Runtime {

struct Walk {
    int& depth;
    explicit Walk(int& d) : depth(d) { ++depth; }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
    ~Walk() { --depth; }
};

}  // namespace Velmora::Runtime
