// The desktop analytics service: every event is appended as one JSON line to a file in the player's data
// directory, stamped with the device clock in UTC.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/DeviceClock.h"
#include "platform/services/Analytics.h"

namespace services {

class FileAnalytics final : public Analytics {
public:
    using LogHook = std::function<void(const std::string&)>;

    static constexpr const char* FILE_NAME = "analytics.jsonl";

    // The clock is read at every event, so it must outlive this object.
    FileAnalytics(std::filesystem::path file, const engine::DeviceClock& clock, LogHook log = {});

    // {"time":"2026-12-01T09:00:00Z","event":"NAME"}; a failed write is logged and the event dropped,
    // as analytics never stops the game.
    void SendEvent(std::string_view name) override;

    const std::filesystem::path& Path() const { return _file; }

private:
    std::filesystem::path _file;
    const engine::DeviceClock& _clock;
    LogHook _log;
};

}  // namespace services
