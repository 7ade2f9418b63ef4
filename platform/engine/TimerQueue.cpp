#include "platform/engine/TimerQueue.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Game time is a sum of frame times; sixty frames of 1/60 s must count as one second.
constexpr double TIME_EPSILON = 1e-9;
}  // namespace

uint64_t TimerQueue::Add(const Component* owner, std::function<void()> action, double dueTime, double period,
                         uint64_t frame) {
    _timers.push_back(Timer{++_nextId, owner, std::move(action), dueTime, period, 0, frame, false});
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
        if (t.cancelled || t.addedInFrame >= frame || time + TIME_EPSILON < t.NextDue()) {
            continue;
        }
        if (t.period > 0.0) {
            // A frame longer than the period fires once; the schedule skips the firings the frame covered.
            const double covered = std::floor((time + TIME_EPSILON - t.firstDue) / t.period);
            t.fired = std::max(t.fired + 1, static_cast<uint64_t>(covered) + 1);
        } else {
            t.cancelled = true;
            _needsCompact = true;
        }
        // The action may add timers (moving the vector) or cancel this one, so it runs from a local and
        // is moved back; nothing is erased before the pass ends.
        std::function<void()> action = std::move(t.action);
        action();
        _timers[i].action = std::move(action);
    }
    --_firing;
    if (_firing == 0 && _needsCompact) {
        std::erase_if(_timers, [](const Timer& t) { return t.cancelled; });
        _needsCompact = false;
    }
}

}  // namespace engine
