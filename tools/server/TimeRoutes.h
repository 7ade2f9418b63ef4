// The time endpoint: GET /timer.php answers with an empty body and the server's time in the Date header,
// which is all the game reads.
#pragma once

#include <chrono>
#include <functional>

#include "tools/server/RouteGroup.h"

namespace server {

class TimeRoutes final : public RouteGroup {
public:
    static constexpr const char* PATH = "/timer.php";
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // Tests hand in a fixed clock; the server runs on the system's.
    explicit TimeRoutes(Clock clock);
    void Register(httplib::Server& http) override;

private:
    Clock _clock;
};

}  // namespace server
