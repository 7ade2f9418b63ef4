// A reachability check of the game's web host: the same time endpoint is asked, and when it answers the
// callbacks waiting for the network run once.
#pragma once

#include <functional>
#include <vector>

#include "core/Singleton.h"
#include "platform/services/WebTime.h"

class ServerTimer : public Singleton<ServerTimer> {
public:
    static constexpr double CALLBACK_DELAY = 0.3;
    static constexpr const char* REACHED_LOG = "Check NetworkToServer";

    // Added only while no callback waits.
    void AddCheckNetworkEvent(std::function<void()> func);
    // Nothing while a check runs. When the host answers (with or without a usable date), the waiting
    // callbacks run once 0.3 s later and the list is emptied; without an answer nothing happens.
    void CheckNetwork();

    bool Checking() const { return _request != 0 || _delivery != 0; }
    size_t Waiting() const { return _events.size(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnAnswer(const services::WebTimeAnswer& answer);
    void RunEvents();

    std::vector<std::function<void()>> _events;
    services::WebTime::RequestId _request = 0;
    engine::TimerId _delivery = 0;
};
