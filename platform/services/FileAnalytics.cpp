/*
 * Appends one JSON line for each event to a file. SendEvent takes the time from the device clock,
 * formats it with UtcText, and opens and closes the file within the call, so no handle is kept
 * between events.
 */
#include "platform/services/FileAnalytics.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

namespace services {

namespace {
std::string UtcText(std::chrono::system_clock::time_point when) {
    // Fractions of a second are cut off: 09:00:00.900 becomes 09:00:00Z.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(when);
    const auto day = std::chrono::floor<std::chrono::days>(seconds);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{seconds - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}
}  // namespace

FileAnalytics::FileAnalytics(std::filesystem::path file, const engine::DeviceClock& clock, LogHook log)
    : _file(std::move(file)), _clock(clock), _log(std::move(log)) {}

void FileAnalytics::SendEvent(std::string_view name) {
    // The ordered type keeps "time" ahead of "event"; the plain json type would sort the keys by
    // name.
    nlohmann::ordered_json line;
    line["time"] = UtcText(_clock.Now());
    line["event"] = std::string(name);
    // Invalid UTF-8 in a name is replaced rather than thrown, so one odd event cannot stop the game.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::ofstream out(_file, std::ios::binary | std::ios::app);
    out << text;
    // Flushing here brings a failed write to light before the test below; otherwise it would
    // surface only when the stream closes.
    out.flush();
    if (!out && _log) {
        _log("analytics event '" + std::string(name) + "' not written to " + _file.string() + ": " +
             std::strerror(errno));
    }
}

}  // namespace services
