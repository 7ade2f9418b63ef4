// One timed booster's countdown: the process that runs it, the time left and the callbacks its steps
// call (each listed at most once). The time left is counted in memory; the stored end is read only when
// a process starts.
#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "platform/engine/Process.h"
#include "time/TimeText.h"

class CoroutineItem {
public:
    // A callback is known by its owner, so that pushing it again replaces it instead of doubling it.
    using Owner = const void*;

    // More than this much left counts as time left for the gift-price factor.
    static constexpr std::chrono::seconds ENOUGH_TIME{5};

    engine::ProcessHandle cor;

    std::chrono::seconds RemainedTime() const { return _remainedTime; }
    bool HasTime() const { return _remainedTime > std::chrono::seconds::zero(); }
    bool IsRemainedTime() const { return _remainedTime > ENOUGH_TIME; }
    // The time from `now` to `endTime`; nothing when the end has passed.
    void SetRemainedTime(LocalTime endTime, LocalTime now);
    void SetRemainedTime(std::chrono::seconds time);
    void SubtractSecond();

    void PushFunc(Owner owner, std::function<void()> func);
    void PopFunc(Owner owner);
    void ClearFuncs() { _funcs.clear(); }
    bool HasFuncs() const { return !_funcs.empty(); }
    void CallFuncs();

private:
    struct Func {
        Owner owner;
        std::function<void()> call;
    };
    std::vector<Func> _funcs;
    std::chrono::seconds _remainedTime{0};
};
