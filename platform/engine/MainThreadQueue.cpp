/*
 * Two buffers trade places under the lock, so work runs outside it and may call Post without
 * deadlock.
 */
#include "platform/engine/MainThreadQueue.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    {
        std::lock_guard lock(_mutex);
        if (_pending.empty()) {
            return;
        }
        _running.swap(_pending);
    }
    for (auto& work : _running) {
        work();
    }
    // Keeps the capacity for the next swap.
    _running.clear();
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(_mutex);
    return _pending.empty();
}

}  // namespace engine
