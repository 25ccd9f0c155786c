// A bounded cache of textures by key, dropping the least recently used when full: sprites
// rasterised at one pixel size and laid-out text runs are made once and reused every frame.
#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

#include "runtime/sdl/SdlHandles.h"

namespace Velmora::Runtime::Sdl {

template <typename Key, typename Value, typename Hash = std::hash<Key>>
class LruCache {
public:
    explicit LruCache(std::size_t capacity) : _capacity(capacity == 0 ? 1 : capacity) {}

    // The value, marked as just used; null when absent.
    Value* Find(const Key& key) {
        auto it = _index.find(key);
        if (it == _index.end()) return nullptr;
        if (it->second != _order.begin()) _order.splice(_order.begin(), _order, it->second);
        return &it->second->second;
    }

    Value& Insert(const Key& key, Value value) {
        if (auto it = _index.find(key); it != _index.end()) {
            it->second->second = std::move(value);
            _order.splice(_order.begin(), _order, it->second);
            return it->second->second;
        }
        while (_order.size() >= _capacity) {
            _index.erase(_order.back().first);
            _order.pop_back();
        }
        _order.emplace_front(key, std::move(value));
        _index.emplace(key, _order.begin());
        return _order.front().second;
    }

    void Clear() {
        _index.clear();
        _order.clear();
    }
    [[nodiscard]] std::size_t Size() const { return _order.size(); }
    [[nodiscard]] std::size_t Capacity() const { return _capacity; }

private:
    std::size_t _capacity;
    std::list<std::pair<Key, Value>> _order;  // most recent first
    std::unordered_map<Key, typename std::list<std::pair<Key, Value>>::iterator, Hash> _index;
};

}  // namespace Velmora::Runtime::Sdl
