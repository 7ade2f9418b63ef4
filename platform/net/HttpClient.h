// HTTP(S) GET requests run on one worker thread; each result reaches the game through the main-thread
// queue, so the game never waits on the network and never sees another thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {
class MainThreadQueue;
}

namespace net {

struct HttpTimeouts {
    static constexpr std::chrono::milliseconds DEFAULT_CONNECT{5000};
    static constexpr std::chrono::milliseconds DEFAULT_TOTAL{10000};

    std::chrono::milliseconds connect = DEFAULT_CONNECT;
    // From the start of the request to the last byte of the answer: a server that accepts and then
    // never answers ends here.
    std::chrono::milliseconds total = DEFAULT_TOTAL;
};

enum class eHttpOutcome {
    Response,         // the server answered; any status
    ConnectionError,  // no answer: refused, unreachable, timed out, malformed, bad address
};

struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpRequest {
    std::string method = "GET";  // GET, POST, PUT
    std::string url;
    std::vector<HttpHeader> headers;
    std::string body;  // sent with POST and PUT
};

struct HttpResponse {
    // An answer body longer than this ends the request as a connection error.
    static constexpr size_t MAX_BODY = 4 * 1024 * 1024;

    eHttpOutcome outcome = eHttpOutcome::ConnectionError;
    long status = 0;  // 0 without a response
    std::vector<HttpHeader> headers;
    std::string error;  // why there was no response
    std::string body;

    // The first header of that name, compared without case as HTTP names are.
    std::optional<std::string_view> Header(std::string_view name) const;
};

class HttpClient {
public:
    using RequestId = uint64_t;
    using Callback = std::function<void(const HttpResponse&)>;

    // Starts the worker. The queue must outlive the client; the client must be shut down (or destroyed)
    // before the queue goes.
    explicit HttpClient(engine::MainThreadQueue& queue, HttpTimeouts timeouts = {});
    // Shuts down.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Main thread only. Returns at once; `done` runs on the main thread when the main queue is drained
    // after the request has ended, never inside this call. After Shutdown nothing is sent and `done` never
    // runs; the id is then 0.
    RequestId Get(std::string url, Callback done);
    // The same for any request: its method, headers and body.
    RequestId Send(HttpRequest request, Callback done);
    // Main thread only. `done` will not run; a transfer still going is aborted. Unknown ids are ignored.
    void Cancel(RequestId id);
    // Main thread only. Abandons every request (no callback runs afterwards, even one already queued) and
    // joins the worker. Safe to call more than once.
    void Shutdown();

    // Requests whose callback is still to run.
    size_t Pending() const;

private:
    struct Shared;

    std::shared_ptr<Shared> _shared;
    std::thread _worker;
    RequestId _nextId = 0;
};

}  // namespace net
