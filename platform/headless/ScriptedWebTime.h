// The headless host's time endpoint: it answers every request itself, in the next frame, so runs stay
// deterministic. What it reports and how it answers are set by the script (`webclock`, `webtime`).
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string_view>

#include "platform/headless/VirtualClock.h"
#include "platform/services/WebTime.h"

namespace engine {
class Runtime;
}

namespace headless {

class ScriptedWebTime final : public services::WebTime {
public:
    // Answers go through the runtime's main-thread queue and the endpoint reads the runtime's device
    // clock; it must be attached before the first request.
    void Attach(engine::Runtime* runtime) { _runtime = runtime; }

    RequestId RequestTime(Callback done) override;
    void Cancel(RequestId id) override;

    // By default the endpoint reports the device clock, moved by any Shift. Set to a local time of the
    // device's zone it keeps a clock of its own from then on: frames advance it, device clock changes
    // do not.
    bool SetLocalTime(std::string_view localTime);
    void Shift(double seconds);
    // The host calls this once per frame.
    void Tick(double frameTime);
    void SetAnswer(services::eWebTimeResult answer) { _answer = answer; }

    std::chrono::system_clock::time_point Now() const;
    services::eWebTimeResult Answer() const { return _answer; }
    // Every request made so far, cancelled ones included.
    int RequestCount() const { return _requestCount; }

private:
    void Deliver(RequestId id, const services::WebTimeAnswer& answer);

    engine::Runtime* _runtime = nullptr;
    std::optional<VirtualClock> _ownClock;
    double _shift = 0.0;  // seconds ahead of the device clock while following it
    services::eWebTimeResult _answer = services::eWebTimeResult::Ok;
    std::map<RequestId, Callback> _pending;
    RequestId _lastId = 0;
    int _requestCount = 0;
};

}  // namespace headless
