// What a web request costs the main thread: asking (the request goes to the worker, nothing waits) and
// a headless frame of the queue while a request to a server that never answers is in flight.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/HangingPort.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/net/HttpClient.h"

namespace {

void BM_AskAndCancel(benchmark::State& state) {
    HangingPort hanging;
    engine::MainThreadQueue queue;
    net::HttpClient client(queue);
    for (auto _ : state) {
        const auto id = client.Get(hanging.HostUrl() + "/timer.php", [](const net::HttpResponse&) {});
        client.Cancel(id);
    }
}
BENCHMARK(BM_AskAndCancel);

void BM_FrameWhileARequestHangs(benchmark::State& state) {
    HangingPort hanging;
    engine::MainThreadQueue queue;
    net::HttpClient client(queue);
    client.Get(hanging.HostUrl() + "/timer.php", [](const net::HttpResponse&) {});
    for (auto _ : state) {
        queue.Drain();
    }
    if (client.Pending() != 1) {
        state.SkipWithError("the hanging request ended during the run");
    }
}
BENCHMARK(BM_FrameWhileARequestHangs);

}  // namespace
