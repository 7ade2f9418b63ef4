/*
 * Asks a web host for its time and turns the reply's date header into a WebTimeAnswer. Start makes
 * the client, RequestTime sends through it, and Stop shuts it down for good.
 */
#include "platform/services/HttpWebTime.h"

#include <stdexcept>
#include <utility>

#include "platform/net/HttpDate.h"

namespace services {

HttpWebTime::HttpWebTime(std::string webHostUrl, net::HttpTimeouts timeouts)
    : _url(TimeUrl(webHostUrl)), _timeouts(timeouts) {}

HttpWebTime::~HttpWebTime() {
    Stop();
}

void HttpWebTime::Start(engine::MainThreadQueue& queue) {
    // A second Start keeps the first client, and a Start after Stop does nothing.
    if (_client == nullptr && !_stopped) {
        _client = std::make_unique<net::HttpClient>(queue, _timeouts);
    }
}

void HttpWebTime::Stop() {
    // Set even when there is no client, so that a later RequestTime returns 0 instead of throwing.
    _stopped = true;
    if (_client != nullptr) {
        _client->Shutdown();
    }
}

HttpWebTime::RequestId HttpWebTime::RequestTime(Callback done) {
    if (_client == nullptr) {
        if (_stopped) {
            // No request was made, and done will not be called.
            return 0;
        }
        throw std::logic_error("the web time service was asked before it was started");
    }
    return _client->Get(
        _url, [done = std::move(done)](const net::HttpResponse& response) { done(ToAnswer(response)); });
}

void HttpWebTime::Cancel(RequestId id) {
    if (_client != nullptr) {
        _client->Cancel(id);
    }
}

std::string HttpWebTime::TimeUrl(std::string_view webHostUrl) {
    // Trailing slashes go first, so "host//" gives "host/timer.php".
    while (webHostUrl.ends_with('/')) {
        webHostUrl.remove_suffix(1);
    }
    return std::string(webHostUrl) + std::string(TIME_PATH);
}

WebTimeAnswer HttpWebTime::ToAnswer(const net::HttpResponse& response) {
    // Only a connection error is turned away by outcome; an error page with a readable date still
    // gives Ok.
    if (response.outcome == net::eHttpOutcome::ConnectionError) {
        return {eWebTimeResult::ConnectionError, {}};
    }
    const auto header = response.Header("date");
    if (!header) {
        return {eWebTimeResult::NoDate, {}};
    }
    const auto utc = net::ParseHttpDate(*header);
    if (!utc) {
        return {eWebTimeResult::BadDate, {}};
    }
    return {eWebTimeResult::Ok, *utc};
}

}  // namespace services
