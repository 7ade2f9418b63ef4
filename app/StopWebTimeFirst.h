// Stops the real web time's worker before the host that owns its main-thread queue goes. The web time
// outlives the host, so the game's teardown may still cancel its requests; this guard, made right after
// the host, is destroyed before it.
#pragma once

#include "platform/services/HttpWebTime.h"

class StopWebTimeFirst {
public:
    explicit StopWebTimeFirst(services::HttpWebTime& webTime) : _webTime(webTime) {}
    ~StopWebTimeFirst() { _webTime.Stop(); }
    StopWebTimeFirst(const StopWebTimeFirst&) = delete;
    StopWebTimeFirst& operator=(const StopWebTimeFirst&) = delete;

private:
    services::HttpWebTime& _webTime;
};
