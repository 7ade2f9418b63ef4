// Reading the HTTP date of a response header ("Sun, 06 Nov 1994 08:49:37 GMT" and the older forms HTTP
// still allows) as a UTC instant.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace net {

// nullopt for a text that is not an HTTP date.
std::optional<std::chrono::sys_seconds> ParseHttpDate(std::string_view text);

}  // namespace net
