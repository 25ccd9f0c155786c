// A list of every live component of one kind (sprite renderers, cameras, canvases, colliders,
// animators), kept by construction and destruction, so the draw pass and the ray test find
// them without walking and type-testing every object of every scene each frame. Each entry
// carries the order in which it was made: the tie-break that keeps drawing order stable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Velmora::Runtime {

template <class T>
class Listed {
public:
    [[nodiscard]] static std::size_t ListedCount() { return List().size(); }
    // Entry `index`, in no particular order (removal moves the last entry into the gap).
    [[nodiscard]] static T* ListedAt(std::size_t index) { return static_cast<T*>(List()[index]); }
    // When this one was made, relative to the others of its kind: later is larger.
    [[nodiscard]] std::uint64_t ListedOrder() const { return _order; }
    // A flag each entry may set for those who walk the list, kept beside the list so that
    // a walk that looks for the few flagged or unflagged reads no entry it passes by.
    [[nodiscard]] static bool ListedFlagAt(std::size_t index) { return Flags()[index] != 0; }
    void SetListedFlag(bool flag) { Flags()[_index] = flag ? 1 : 0; }

protected:
    Listed() { Enter(); }
    Listed(const Listed&) { Enter(); }
    Listed& operator=(const Listed&) { return *this; }
    ~Listed() { Leave(); }

private:
    void Enter() {
        _order = ++Counter();
        _index = List().size();
        List().push_back(this);
        Flags().push_back(0);
    }
    void Leave() {
        std::vector<Listed*>& list = List();
        Listed* last = list.back();
        list[_index] = last;
        Flags()[_index] = Flags()[last->_index];
        last->_index = _index;
        list.pop_back();
        Flags().pop_back();
    }
    static std::vector<Listed*>& List() {
        static std::vector<Listed*> list;
        return list;
    }
    static std::vector<std::uint8_t>& Flags() {
        static std::vector<std::uint8_t> flags;
        return flags;
    }
    static std::uint64_t& Counter() {
        static std::uint64_t counter = 0;
        return counter;
    }

    std::uint64_t _order = 0;
    std::size_t _index = 0;
};

}  // namespace Velmora::Runtime
