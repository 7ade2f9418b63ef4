// Delayed and repeated calls of components, due by game time.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Component;

class TimerQueue {
public:
    // A period <= 0 fires once; a repeated call's n-th firing is due at `dueTime + n * period`.
    uint64_t Add(const Component* owner, std::function<void()> action, double dueTime, double period,
                 uint64_t frame);
    void Cancel(uint64_t id);
    void CancelAllOf(const Component* owner);
    bool IsPending(uint64_t id) const;
    size_t PendingCount() const;

    // Fires every timer due at `time`; each fires at most once per call, and timers added during the
    // call wait for the next frame.
    void FireDue(uint64_t frame, double time);

private:
    struct Timer {
        uint64_t id = 0;
        const Component* owner = nullptr;
        std::function<void()> action;
        double firstDue = 0.0;
        double period = 0.0;  // <= 0: fires once
        // Firings so far; the next one is due at firstDue + fired * period, so the schedule never drifts.
        uint64_t fired = 0;
        uint64_t addedInFrame = 0;
        bool cancelled = false;

        double NextDue() const { return firstDue + static_cast<double>(fired) * period; }
    };

    std::vector<Timer> _timers;
    uint64_t _nextId = 0;
    int _firing = 0;
    bool _needsCompact = false;
};

}  // namespace engine
