/*
 * Keeps a booster's remaining seconds and its list of callbacks; the process that counts down
 * calls SubtractSecond, then CallFuncs.
 */
#include "play/CoroutineItem.h"

#include <algorithm>
#include <utility>

void CoroutineItem::SetRemainedTime(LocalTime endTime, LocalTime now) {
    SetRemainedTime(std::chrono::duration_cast<std::chrono::seconds>(endTime - now));
}

void CoroutineItem::SetRemainedTime(std::chrono::seconds time) {
    // Clamping at zero makes an end time already past, or a subtraction at zero, read as no time
    // left.
    _remainedTime = std::max(time, std::chrono::seconds::zero());
}

void CoroutineItem::SubtractSecond() {
    SetRemainedTime(_remainedTime - std::chrono::seconds{1});
}

void CoroutineItem::PushFunc(Owner owner, std::function<void()> func) {
    PopFunc(owner);
    _funcs.push_back({owner, std::move(func)});
}

void CoroutineItem::PopFunc(Owner owner) {
    std::erase_if(_funcs, [owner](const Func& each) { return each.owner == owner; });
}

void CoroutineItem::CallFuncs() {
    // By index: a callback may push another one, which moves the list.
    for (size_t i = 0; i < _funcs.size(); ++i) {
        // The copy keeps the callback alive if it removes itself from the list.
        std::function<void()> call = _funcs[i].call;
        call();
    }
}
