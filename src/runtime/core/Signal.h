// The events a widget raises: a button's click, press and release, a toggle's change, an
// input field's edits. Screens add listeners when they are built (every button of a screen
// calls its OnButtonEvent with the button's id). Listeners run in the order added; a
// listener may add or remove listeners while it runs (the change counts from the next
// raise). A copy of a widget (a cloned template) starts with no listeners: they were added
// for the original's objects, and the clone's owner binds its own.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Velmora::Runtime {

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) {
        _listeners.clear();
        return *this;
    }

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        if (!listener) return 0;
        const int id = ++_nextId;
        _listeners.push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(_listeners, [id](const Entry& entry) { return entry.id == id; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    [[nodiscard]] std::size_t ListenerCount() const { return _listeners.size(); }

    // Calls every listener with `args`.
    void Invoke(Args... args) const {
        // A copy: a listener may change the list (or destroy the widget) while it runs.
        const std::vector<Entry> listeners = _listeners;
        for (const Entry& entry : listeners) entry.listener(args...);
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };

    std::vector<Entry> _listeners;
    int _nextId = 0;
};

}  // namespace Velmora::Runtime
