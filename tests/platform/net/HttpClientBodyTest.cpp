// Requests with a method, headers and a body, and answers read with their body, against a loopback echo.
#include <gtest/gtest.h>
#include <httplib.h>

#include <optional>
#include <thread>

#include "platform/engine/MainThreadQueue.h"
#include "platform/net/HttpClient.h"
#include "support/Loopback.h"

namespace {

// Answers every PUT and POST with its method, its "X-Test" header and its body, and GET /big with more
// than a client takes.
class EchoServer {
public:
    // Binds before starting the thread, so the port is known as soon as the constructor returns.
    // It then waits, for a limited time, until the server reports that it runs, so that neither a
    // request nor stop() comes too early.
    EchoServer() {
        const auto echo = [](const httplib::Request& request, httplib::Response& response) {
            // Joins the three parts into one text, so a single comparison in the test covers
            // method, header and body.
            response.set_content(
                request.method + "|" + request.get_header_value("X-Test") + "|" + request.body, "text/plain");
        };
        _server.Put("/echo", echo);
        _server.Post("/echo", echo);
        _server.Get("/big", [](const httplib::Request&, httplib::Response& response) {
            // One byte over the limit is the smallest body that must be refused.
            response.set_content(std::string(net::HttpResponse::MAX_BODY + 1, 'x'), "text/plain");
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        const auto deadline = std::chrono::steady_clock::now() + loopback::TEST_BOUND;
        while (!_server.is_running() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    ~EchoServer() {
        // Stopping makes listen_after_bind return, which lets the join end. A std::thread
        // destroyed while still joinable would terminate the program.
        _server.stop();
        _thread.join();
    }
    int Port() const { return _port; }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

// Sends one request and plays the main thread until it is answered, or returns empty when the time
// bound runs out.
std::optional<net::HttpResponse> Exchange(engine::MainThreadQueue& queue, net::HttpClient& client,
                                          net::HttpRequest request) {
    std::optional<net::HttpResponse> answer;
    client.Send(std::move(request), [&](const net::HttpResponse& r) { answer = r; });
    const auto deadline = std::chrono::steady_clock::now() + loopback::TEST_BOUND;
    while (!answer && std::chrono::steady_clock::now() < deadline) {
        // The callback runs inside Drain on this thread, so answer needs no lock.
        queue.Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return answer;
}

TEST(HttpClientBodyTest, SendsTheMethodHeadersAndBodyAndReadsTheAnswersBody) {
    EchoServer server;
    engine::MainThreadQueue queue;
    net::HttpClient client(queue);
    const std::string url = loopback::Url(server.Port(), "/echo");
    // A body with a zero byte and non-ASCII text goes as it is.
    const std::string body = std::string("{\"a\":\"\xed\x95\x9c\"}") + '\0' + "end";
    for (const char* method : {"PUT", "POST"}) {
        const auto answer = Exchange(queue, client, {method, url, {{"X-Test", "yes"}}, body});
        ASSERT_TRUE(answer) << method;
        EXPECT_EQ(answer->status, 200) << method;
        // For PUT the echo is "PUT|yes|" followed by the body, byte for byte.
        EXPECT_EQ(answer->body, std::string(method) + "|yes|" + body);
    }
    // The server has no GET route for /echo, so the 404 shows that the method sent was really GET.
    const auto get = Exchange(queue, client, {"GET", url, {}, ""});
    ASSERT_TRUE(get);
    EXPECT_EQ(get->status, 404);
}

TEST(HttpClientBodyTest, AnAnswerPastTheLimitIsAConnectionError) {
    EchoServer server;
    engine::MainThreadQueue queue;
    net::HttpClient client(queue);
    const auto answer = Exchange(queue, client, {"GET", loopback::Url(server.Port(), "/big"), {}, ""});
    ASSERT_TRUE(answer);
    // The whole exchange fails, and no cut-off part of the body is handed over that could pass for
    // a complete one.
    EXPECT_EQ(answer->outcome, net::eHttpOutcome::ConnectionError);
    EXPECT_TRUE(answer->body.empty());
}

}  // namespace
