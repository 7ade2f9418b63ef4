// The trusted time: the game asks its web host for the current time and hears back on the main thread.
// The desktop asks the real endpoint; the headless host answers from a scripted clock.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace services {

enum class eWebTimeResult {
    Ok,               // `utc` holds the endpoint's time
    ConnectionError,  // no answer at all
    NoDate,           // an answer without a date header
    BadDate,          // a date header that is not an HTTP date
};

struct WebTimeAnswer {
    eWebTimeResult result = eWebTimeResult::ConnectionError;
    // The endpoint's time in UTC, whole seconds; only with Ok. The game turns it into local time with the
    // device clock's offset, as it does every stored time.
    std::chrono::sys_seconds utc{};
};

class WebTime {
public:
    using RequestId = uint64_t;
    using Callback = std::function<void(const WebTimeAnswer&)>;

    virtual ~WebTime() = default;

    // Asks for the time and returns at once. `done` runs on the main thread in a later frame, never inside
    // this call, exactly once unless cancelled; it does not run once the service has stopped (the id is
    // then 0).
    virtual RequestId RequestTime(Callback done) = 0;
    // `done` of that request will not run. Unknown or finished ids are ignored.
    virtual void Cancel(RequestId id) = 0;
};

}  // namespace services
