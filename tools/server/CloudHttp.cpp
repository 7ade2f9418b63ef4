#include "tools/server/CloudHttp.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

namespace server {

namespace {
constexpr int BAD_REQUEST = 400;
constexpr int TOO_LARGE = 413;
}  // namespace

void ReplyError(httplib::Response& response, int status, const std::string& message) {
    response.status = status;
    response.set_header("Cache-Control", "no-store");
    response.set_content(nlohmann::json{{"error", message}}.dump(), "application/json");
}

bool ReadBody(const httplib::Request& request, const httplib::ContentReader& reader,
              httplib::Response& response, std::string& body) {
    // Refused unread: the library would read a declared body to its end before giving up on it.
    bool tooLarge = request.get_header_value<uint64_t>("Content-Length") > MAX_BODY_BYTES;
    if (tooLarge) {
        ReplyError(response, TOO_LARGE, "the body is larger than 1 MiB");
        return false;
    }
    const bool read = reader([&](const char* data, size_t length) {
        // A chunked body declares no length; it is counted as it comes.
        tooLarge = body.size() + length > MAX_BODY_BYTES;
        if (!tooLarge) {
            body.append(data, length);
        }
        return !tooLarge;
    });
    if (tooLarge) {
        ReplyError(response, TOO_LARGE, "the body is larger than 1 MiB");
        return false;
    }
    if (!read) {
        ReplyError(response, BAD_REQUEST, "the body ended before its declared length");
        return false;
    }
    return true;
}

int64_t UnixSeconds(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

}  // namespace server
