// A bounded cache of textures by key, dropping the least recently used: sprites rasterised
// at one pixel size and laid-out text runs are made once and reused every frame.
//
// Besides its number of entries, a cache may hold a byte budget. Entries of the picture on
// screen (used since the last NewPicture) are never dropped for it, however large; what goes
// is what earlier pictures used and this one has not, the oldest first. So the background of
// a screen no longer shown goes before anything of the screen that is, and a player going
// from screen to screen keeps about one screen's pictures, not every one ever drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <utility>

#include "runtime/sdl/SdlHandles.h"

namespace Velmora::Runtime::Sdl {

template <typename Key, typename Value, typename Hash = std::hash<Key>>
class LruCache {
public:
    // At most `capacity` entries, whether in use or not; with `budget` above 0, entries not in
    // use are dropped while the cache holds more than `budget` bytes.
    explicit LruCache(std::size_t capacity, std::size_t budget = 0)
        : _capacity(capacity == 0 ? 1 : capacity), _budget(budget) {}

    // The value, marked as used by the picture being drawn; null when absent.
    Value* Find(const Key& key) {
        auto it = _index.find(key);
        if (it == _index.end()) return nullptr;
        Entry& entry = *it->second;
        entry.picture = _picture;
        if (it->second != _order.begin()) _order.splice(_order.begin(), _order, it->second);
        return &entry.value;
    }

    // Keeps `value`, which holds `bytes`, as used by the picture being drawn; drops what the
    // count or the budget no longer leaves room for.
    Value& Insert(const Key& key, Value value, std::size_t bytes = 0) {
        if (auto it = _index.find(key); it != _index.end()) {
            Entry& entry = *it->second;
            _bytes = _bytes - entry.bytes + bytes;
            entry.value = std::move(value);
            entry.bytes = bytes;
            entry.picture = _picture;
            _order.splice(_order.begin(), _order, it->second);
            return entry.value;
        }
        while (_order.size() >= _capacity) Drop();
        MakeRoom(bytes);
        _bytes += bytes;
        _order.push_front(Entry{key, std::move(value), bytes, _picture});
        _index.emplace(key, _order.begin());
        return _order.front().value;
    }

    // Drops what the budget leaves no room for beside `bytes` more: before a large value is
    // made, so that the old and the new are not held at once.
    void MakeRoom(std::size_t bytes) {
        // Entries are kept most recent first, so those in use are a run at the front and the
        // budget's candidates wait at the back.
        while (_budget > 0 && _bytes + bytes > _budget && !_order.empty() &&
               _order.back().picture != _picture) {
            Drop();
        }
    }

    // A new picture begins: what the last one used may give way to what this one needs.
    void NewPicture() { ++_picture; }

    void Clear() {
        _index.clear();
        _order.clear();
        _bytes = 0;
    }
    [[nodiscard]] std::size_t Size() const { return _order.size(); }
    [[nodiscard]] std::size_t Capacity() const { return _capacity; }
    [[nodiscard]] std::size_t Bytes() const { return _bytes; }
    [[nodiscard]] std::size_t Budget() const { return _budget; }
    [[nodiscard]] bool Contains(const Key& key) const { return _index.contains(key); }

private:
    struct Entry {
        Key key;
        Value value;
        std::size_t bytes = 0;
        std::uint64_t picture = 0;  // the last picture that used it
    };

    void Drop() {
        _bytes -= _order.back().bytes;
        _index.erase(_order.back().key);
        _order.pop_back();
    }

    std::size_t _capacity;
    std::size_t _budget;
    std::size_t _bytes = 0;
    std::uint64_t _picture = 0;
    std::list<Entry> _order;  // most recent first
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> _index;
};

}  // namespace Velmora::Runtime::Sdl
