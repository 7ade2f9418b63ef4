// What a web request costs the main thread: asking (the request goes to the worker, nothing waits) and
// a headless frame of the queue while a request to a server that never answers is in flight.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "platform/engine/MainThreadQueue.h"
#include "platform/net/HttpClient.h"

namespace {

// A loopback port that takes connections and never answers.
class HangingPort {
public:
    HangingPort() : _fd(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        ::bind(_fd, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(_fd, 64);
        ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length);
        _url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/timer.php";
    }
    ~HangingPort() { ::close(_fd); }
    const std::string& Url() const { return _url; }

private:
    int _fd;
    std::string _url;
};

void BM_AskAndCancel(benchmark::State& state) {
    HangingPort hanging;
    engine::MainThreadQueue queue;
    net::HttpClient client(queue);
    for (auto _ : state) {
        const auto id = client.Get(hanging.Url(), [](const net::HttpResponse&) {});
        client.Cancel(id);
    }
}
BENCHMARK(BM_AskAndCancel);

void BM_FrameWhileARequestHangs(benchmark::State& state) {
    HangingPort hanging;
    engine::MainThreadQueue queue;
    net::HttpClient client(queue);
    client.Get(hanging.Url(), [](const net::HttpResponse&) {});
    for (auto _ : state) {
        queue.Drain();
    }
    if (client.Pending() != 1) {
        state.SkipWithError("the hanging request ended during the run");
    }
}
BENCHMARK(BM_FrameWhileARequestHangs);

}  // namespace
