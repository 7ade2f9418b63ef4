// The headless analytics service: records the names of the events the game sends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Analytics.h"

namespace headless {

class AnalyticsRecorder final : public services::Analytics {
public:
    void SendEvent(std::string_view name) override { _events.emplace_back(name); }

    const std::vector<std::string>& Events() const { return _events; }
    void Clear() { _events.clear(); }

private:
    std::vector<std::string> _events;
};

}  // namespace headless
