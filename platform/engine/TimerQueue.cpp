#include "platform/engine/TimerQueue.h"

#include <algorithm>

namespace engine {

namespace {
constexpr double TIME_EPSILON = 1e-9;
}

uint64_t TimerQueue::Add(const Component* owner, std::function<void()> action, double dueTime, double period,
                         uint64_t frame) {
    _timers.push_back(Timer{++_nextId, owner, std::move(action), dueTime, period, frame, false});
    return _nextId;
}

void TimerQueue::Cancel(uint64_t id) {
    for (auto& t : _timers) {
        if (t.id == id) {
            t.cancelled = true;
            _needsCompact = true;
        }
    }
}

void TimerQueue::CancelAllOf(const Component* owner) {
    for (auto& t : _timers) {
        if (t.owner == owner) {
            t.cancelled = true;
            _needsCompact = true;
        }
    }
}

bool TimerQueue::IsPending(uint64_t id) const {
    return std::any_of(_timers.begin(), _timers.end(),
                       [id](const Timer& t) { return t.id == id && !t.cancelled; });
}

size_t TimerQueue::PendingCount() const {
    return static_cast<size_t>(
        std::count_if(_timers.begin(), _timers.end(), [](const Timer& t) { return !t.cancelled; }));
}

void TimerQueue::FireDue(uint64_t frame, double time) {
    ++_firing;
    const size_t count = _timers.size();
    for (size_t i = 0; i < count; ++i) {
        Timer& t = _timers[i];
        if (t.cancelled || t.addedInFrame >= frame || time + TIME_EPSILON < t.dueTime) {
            continue;
        }
        if (t.period > 0.0) {
            // A period shorter than a frame still fires once; the schedule skips what the frame covered.
            while (t.dueTime <= time + TIME_EPSILON) {
                t.dueTime += t.period;
            }
        } else {
            t.cancelled = true;
            _needsCompact = true;
        }
        // The action may add timers (moving the vector) or cancel this one: copy it out first.
        auto action = _timers[i].action;
        action();
    }
    --_firing;
    if (_firing == 0 && _needsCompact) {
        std::erase_if(_timers, [](const Timer& t) { return t.cancelled; });
        _needsCompact = false;
    }
}

}  // namespace engine
