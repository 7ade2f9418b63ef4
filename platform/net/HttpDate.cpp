#include "platform/net/HttpDate.h"

#include <curl/curl.h>

#include <ctime>
#include <string>

namespace net {

std::optional<std::chrono::sys_seconds> ParseHttpDate(std::string_view text) {
    // libcurl's reader follows what servers really send, the obsolete forms included.
    const std::string copy(text);
    const time_t seconds = curl_getdate(copy.c_str(), nullptr);
    if (seconds == -1) {
        return std::nullopt;
    }
    return std::chrono::sys_seconds{std::chrono::seconds{seconds}};
}

}  // namespace net
