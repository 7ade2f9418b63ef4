// The clock text "yyyy/MM/dd HH:mm:ss" read and written as a calendar time without zone. The stored play
// times, the headless clock and the automation scripts all use this one form.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// nullopt unless the text is exactly the pattern and every field is in range.
std::optional<std::chrono::sys_seconds> ParseClockText(std::string_view text);
std::string FormatClockText(std::chrono::sys_seconds time);

}  // namespace engine
