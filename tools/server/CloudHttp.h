// What every cloud route shares: the body limit and its bounded read, the JSON error answer, and the
// server's clock in unix seconds.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace httplib {
class ContentReader;
struct Request;
struct Response;
}  // namespace httplib

namespace server {

// A record is a few kilobytes; a body this large is refused before it is read.
inline constexpr size_t MAX_BODY_BYTES = 1024 * 1024;

// The status and the JSON body {"error": message}.
void ReplyError(httplib::Response& response, int status, const std::string& message);

// Reads the body whole into `body` when it is at most MAX_BODY_BYTES. False after answering: 413 for a
// larger body (never kept; a very large declared one is not even read), 400 for one cut short.
bool ReadBody(const httplib::Request& request, const httplib::ContentReader& reader,
              httplib::Response& response, std::string& body);

// Reads and drops the body of a request that is refused, so that the next request on the connection
// starts where the client thinks it does.
void DrainBody(const httplib::Request& request, const httplib::ContentReader& reader);

int64_t UnixSeconds(std::chrono::system_clock::time_point time);

}  // namespace server
