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

bool ReadBody(const httplib::ContentReader& reader, httplib::Response& response, std::string& body) {
    bool tooLarge = false;
    const bool read = reader([&](const char* data, size_t length) {
        // A chunked body declares no length; it is counted as it comes.
        tooLarge = body.size() + length > MAX_BODY_BYTES;
        if (!tooLarge) {
            body.append(data, length);
        }
        return !tooLarge;
    });
    // The server refuses a declared length over the limit itself and says so in the status.
    if (tooLarge || response.status == TOO_LARGE) {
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
