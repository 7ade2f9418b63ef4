/*
 * Simulates a time service: RequestTime fixes the answer at once, parks the callback under a new
 * id and queues Deliver on the runtime's main queue, and Cancel drops the callback so that Deliver
 * finds nothing. Now takes its time either from the device clock plus a shift or, after
 * SetLocalTime, from a separate clock.
 */
#include "platform/headless/ScriptedWebTime.h"

#include <stdexcept>
#include <utility>

#include "platform/engine/Runtime.h"

namespace headless {

using std::chrono::system_clock;

ScriptedWebTime::RequestId ScriptedWebTime::RequestTime(Callback done) {
    if (_runtime == nullptr) {
        throw std::logic_error("the headless time endpoint has no runtime");
    }
    ++_requestCount;
    const RequestId id = ++_lastId;
    services::WebTimeAnswer answer{_answer, {}};
    if (_answer == services::eWebTimeResult::Ok) {
        // The instant the request is made, as a real endpoint would stamp it on arrival.
        answer.utc = std::chrono::floor<std::chrono::seconds>(Now());
    }
    _pending.emplace(id, std::move(done));
    // Queued answers die with the runtime, which goes before this object: none runs on a dead endpoint.
    _runtime->MainQueue().Post([this, id, answer] { Deliver(id, answer); });
    return id;
}

void ScriptedWebTime::Cancel(RequestId id) {
    _pending.erase(id);
}

void ScriptedWebTime::Deliver(RequestId id, const services::WebTimeAnswer& answer) {
    const auto found = _pending.find(id);
    if (found == _pending.end()) {
        return;
    }
    // Taken out of the map before the call, so the callback can request or cancel without
    // disturbing the entry being run.
    Callback done = std::move(found->second);
    _pending.erase(found);
    done(answer);
}

bool ScriptedWebTime::SetLocalTime(std::string_view localTime) {
    if (_runtime == nullptr) {
        throw std::logic_error("the headless time endpoint has no runtime");
    }
    // Parsed into a temporary clock, so a refused text leaves the current time and shift as they
    // were.
    VirtualClock clock(_runtime->Clock().UtcOffset());
    if (!clock.SetLocalTime(localTime)) {
        return false;
    }
    _ownClock = clock;
    _shift = 0.0;
    return true;
}

void ScriptedWebTime::Shift(double seconds) {
    if (_ownClock) {
        _ownClock->Advance(seconds);
    } else {
        _shift += seconds;
    }
}

void ScriptedWebTime::Tick(double frameTime) {
    // While following the device clock nothing is added here, since that clock already moves with
    // each frame.
    if (_ownClock) {
        _ownClock->Advance(frameTime);
    }
}

system_clock::time_point ScriptedWebTime::Now() const {
    if (_ownClock) {
        return _ownClock->Now();
    }
    if (_runtime == nullptr) {
        throw std::logic_error("the headless time endpoint has no runtime");
    }
    return _runtime->Clock().Now() +
           std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(_shift));
}

}  // namespace headless
