#include "tools/server/CloudHttp.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

namespace server {

namespace {
constexpr int BAD_REQUEST = 400;
constexpr int TOO_LARGE = 413;
// A refused body up to this size is read and dropped, so the client that sends it anyway reads its
// answer and can go on with the connection; a larger one is not read at all.
constexpr uint64_t MAX_DRAINED_BYTES = 8 * MAX_BODY_BYTES;
}  // namespace

void ReplyError(httplib::Response& response, int status, const std::string& message) {
    response.status = status;
    response.set_header("Cache-Control", "no-store");
    response.set_content(nlohmann::json{{"error", message}}.dump(), "application/json");
}

bool ReadBody(const httplib::Request& request, const httplib::ContentReader& reader,
              httplib::Response& response, std::string& body) {
    if (request.get_header_value<uint64_t>("Content-Length") > MAX_BODY_BYTES) {
        DrainBody(request, reader);
        ReplyError(response, TOO_LARGE, "the body is larger than 1 MiB");
        return false;
    }
    bool tooLarge = false;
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

void DrainBody(const httplib::Request& request, const httplib::ContentReader& reader) {
    if (request.get_header_value<uint64_t>("Content-Length") > MAX_DRAINED_BYTES) {
        return;
    }
    size_t drained = 0;
    reader([&](const char* /*data*/, size_t length) {
        drained += length;
        return drained <= MAX_DRAINED_BYTES;
    });
}

int64_t UnixSeconds(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

}  // namespace server
