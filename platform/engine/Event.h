// A list of callbacks raised together: button clicks, scene-loaded and similar notifications.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = uint64_t;

    ListenerId AddListener(Listener listener) {
        _listeners.push_back({++_nextId, std::move(listener)});
        return _nextId;
    }

    void RemoveListener(ListenerId id) {
        for (auto& entry : _listeners) {
            if (entry.id == id) {
                entry.listener = nullptr;
            }
        }
        _dirty = true;
        // Outside a raise the slot goes at once: listeners that come and go with a shown text would
        // otherwise pile up until the next raise, and every removal would scan them all.
        Compact();
    }

    void RemoveAllListeners() {
        for (auto& entry : _listeners) {
            entry.listener = nullptr;
        }
        _dirty = true;
    }

    // Listeners added while raising are called from the next raise on; removed ones are skipped at once.
    void Invoke(Args... args) {
        ++_raising;
        const size_t count = _listeners.size();
        for (size_t i = 0; i < count; ++i) {
            if (_listeners[i].listener) {
                auto listener = _listeners[i].listener;
                listener(args...);
            }
        }
        --_raising;
        Compact();
    }

    size_t ListenerCount() const {
        size_t n = 0;
        for (const auto& entry : _listeners) {
            n += entry.listener ? 1 : 0;
        }
        return n;
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };

    void Compact() {
        if (_raising > 0 || !_dirty) {
            return;
        }
        std::erase_if(_listeners, [](const Entry& e) { return !e.listener; });
        _dirty = false;
    }

    std::vector<Entry> _listeners;
    ListenerId _nextId = 0;
    int _raising = 0;
    bool _dirty = false;
};

}  // namespace engine
