// The headless analytics service: records the names of the events the game sends (the latest ones;
// see RecentWindow).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/RecentWindow.h"
#include "platform/services/Analytics.h"

namespace headless {

class AnalyticsRecorder final : public services::Analytics {
public:
    void SendEvent(std::string_view name) override { _events.Add(std::string(name)); }

    const std::vector<std::string>& Events() const { return _events.Items(); }
    uint64_t TotalEvents() const { return _events.Total(); }
    void Clear() { _events.Clear(); }

private:
    RecentWindow<std::string> _events;
};

}  // namespace headless
