// The HTTP date of a response header: RFC 1123 in GMT, "Sun, 06 Nov 1994 08:49:37 GMT".
#pragma once

#include <chrono>
#include <string>

namespace server {

// English day and month names whatever the machine's locale, as HTTP requires.
std::string FormatHttpDate(std::chrono::sys_seconds utc);

}  // namespace server
