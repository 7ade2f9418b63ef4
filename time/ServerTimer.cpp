/*
 * Holds at most one waiting callback and runs one check at a time: _request is set until the
 * answer comes, then _delivery until the delayed run begins, and Checking() covers both. A
 * connection error leaves the callback waiting for a later check. OnDestroy cancels an open
 * request because its answer handler captures this object.
 */
#include "time/ServerTimer.h"

#include <utility>

#include "core/GameServices.h"

void ServerTimer::Awake() {
    SetWantsUpdate(false);
    RegisterSingleton();
}

void ServerTimer::Start() {
    _events.clear();
}

void ServerTimer::OnDestroy() {
    if (_request != 0) {
        GameServices::WebTime().Cancel(_request);
        _request = 0;
    }
}

void ServerTimer::AddCheckNetworkEvent(std::function<void()> func) {
    if (_events.empty() && func) {
        _events.push_back(std::move(func));
    }
}

void ServerTimer::CheckNetwork() {
    if (Checking()) {
        return;
    }
    _request = GameServices::WebTime().RequestTime([this](const services::WebTimeAnswer& answer) {
        _request = 0;
        OnAnswer(answer);
    });
}

void ServerTimer::OnAnswer(const services::WebTimeAnswer& answer) {
    if (answer.result == services::eWebTimeResult::ConnectionError) {
        return;
    }
    GetRuntime().Log().Write(REACHED_LOG);
    _delivery = Invoke([this] { RunEvents(); }, CALLBACK_DELAY);
}

void ServerTimer::RunEvents() {
    // Cleared before the callbacks run, so one of them can start a new check.
    _delivery = 0;
    // A callback may register the next one; it waits for the next check.
    std::vector<std::function<void()>> events = std::move(_events);
    _events.clear();
    for (auto& event : events) {
        event();
    }
}
