/*
 * Answers a time request from the injected clock, read anew for each request and floored to whole
 * seconds: 12:00:00.9 goes out as 12:00:00.
 */
#include "tools/server/TimeRoutes.h"

#include <httplib.h>

#include <utility>

#include "tools/server/HttpDate.h"

namespace server {

TimeRoutes::TimeRoutes(Clock clock) : _clock(std::move(clock)) {}

// The handler holds `this`, so these routes must outlive the server's use of it.
void TimeRoutes::Register(httplib::Server& http) {
    http.Get(PATH, [this](const httplib::Request& /*request*/, httplib::Response& response) {
        response.status = 200;
        response.set_header("Date", FormatHttpDate(std::chrono::floor<std::chrono::seconds>(_clock())));
        // A cached answer would be a stale clock.
        response.set_header("Cache-Control", "no-store");
    });
}

}  // namespace server
