/*
 * Checks an HTTP client that transfers in the background and answers through a main thread queue.
 * Get returns an id at once; the callback runs later, on the thread that drains the queue.
 * Loopback servers that answer, refuse or hang bring about answers, failures and time-outs, and
 * requests are also cut short by cancelling, shutdown and destruction. The queue belongs to the
 * fixture and outlives the clients, so work that a client left behind can still be drained and
 * must then do nothing.
 */
#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

#include "platform/engine/MainThreadQueue.h"
#include "platform/net/HttpDate.h"
#include "support/Loopback.h"

namespace {

using net::eHttpOutcome;
using net::HttpClient;
using net::HttpResponse;

// Short enough that a time-out test runs fast; the defaults stay 5 s and 10 s.
constexpr net::HttpTimeouts SHORT{std::chrono::milliseconds(300), std::chrono::milliseconds(300)};

class HttpClientTest : public ::testing::Test {
protected:
    // One request, answered through the queue; records the thread it was answered on.
    struct Call {
        std::optional<HttpResponse> response;
        std::thread::id thread;
    };

    // The callback holds a reference to call, so call has to live until the last Drain that could
    // answer the request.
    HttpClient::RequestId Get(HttpClient& client, const std::string& url, Call& call) {
        return client.Get(url, [&call](const HttpResponse& r) {
            call.response = r;
            call.thread = std::this_thread::get_id();
        });
    }

    engine::MainThreadQueue queue;
};

TEST_F(HttpClientTest, TheTimeEndpointAnswersOnTheMainThreadWithItsDateHeader) {
    loopback::ServerThread server;
    HttpClient client(queue);
    // The Date header has whole seconds only. A server asked at 12:00:00.7 writes 12:00:00, which
    // would seem too early without rounding this bound down; the later bound is rounded up to
    // match.
    const auto before = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    Call call;
    const HttpClient::RequestId id = Get(client, loopback::Url(server.Port(), "/timer.php"), call);
    // Zero is kept for a request that was not taken, as after Shutdown.
    EXPECT_NE(id, 0u);
    EXPECT_FALSE(call.response) << "never answered inside Get";
    // A request counts as pending until it has been answered, cancelled or dropped by Shutdown.
    EXPECT_EQ(client.Pending(), 1u);
    loopback::DrainUntil(queue, [&] { return call.response.has_value(); });
    const auto after = std::chrono::ceil<std::chrono::seconds>(std::chrono::system_clock::now());

    ASSERT_TRUE(call.response);
    EXPECT_EQ(call.thread, std::this_thread::get_id());
    EXPECT_EQ(client.Pending(), 0u);
    EXPECT_EQ(call.response->outcome, eHttpOutcome::Response) << call.response->error;
    EXPECT_EQ(call.response->status, 200);
    const auto date = call.response->Header("DATE");  // names compare without case
    ASSERT_TRUE(date);
    const auto utc = net::ParseHttpDate(*date);
    ASSERT_TRUE(utc) << *date;
    EXPECT_GE(*utc, before);
    EXPECT_LE(*utc, after);
}

TEST_F(HttpClientTest, AnyStatusIsAResponseAndNoServerIsAConnectionError) {
    loopback::ServerThread server;
    HttpClient client(queue, SHORT);
    Call missing;
    Call refused;
    Call badAddress;
    Get(client, loopback::Url(server.Port(), "/no-such-page"), missing);
    Get(client, loopback::Url(loopback::RefusingPort(), "/timer.php"), refused);
    // An address that cannot be used still reports through the queue like any other failure, so
    // callers have one path to handle.
    Get(client, "ftp://127.0.0.1/timer.php", badAddress);  // only http and https are spoken
    loopback::DrainUntil(queue, [&] { return missing.response && refused.response && badAddress.response; });

    ASSERT_TRUE(missing.response && refused.response && badAddress.response);
    EXPECT_EQ(missing.response->outcome, eHttpOutcome::Response);
    EXPECT_EQ(missing.response->status, 404);
    // Without a response there is no status or header to show, only the error text, which must not
    // be empty.
    for (const Call* failed : {&refused, &badAddress}) {
        EXPECT_EQ(failed->response->outcome, eHttpOutcome::ConnectionError);
        EXPECT_EQ(failed->response->status, 0);
        EXPECT_TRUE(failed->response->headers.empty());
        EXPECT_FALSE(failed->response->error.empty());
    }
}

TEST_F(HttpClientTest, AServerThatNeverAnswersEndsByTheTimeOutWhileFramesGoOn) {
    loopback::HangingServer hanging;
    loopback::ServerThread server;
    HttpClient client(queue, SHORT);
    Call stuck;
    Call fine;
    // The hanging request goes first, so a client that worked through its requests one by one
    // would hold up the good one.
    Get(client, loopback::Url(hanging.Port(), "/timer.php"), stuck);
    Get(client, loopback::Url(server.Port(), "/timer.php"), fine);
    // The good request does not wait for the hanging one.
    loopback::DrainUntil(queue, [&] { return fine.response.has_value(); });
    ASSERT_TRUE(fine.response);
    EXPECT_EQ(fine.response->status, 200);
    // The good answer has to arrive before the 300 ms time-out ends the stuck request.
    EXPECT_FALSE(stuck.response);

    const int frames = loopback::DrainUntil(queue, [&] { return stuck.response.has_value(); });
    ASSERT_TRUE(stuck.response) << "the time-out ends the request";
    EXPECT_EQ(stuck.response->outcome, eHttpOutcome::ConnectionError);
    // The first letter is left out so that both "Timed out" and "timed out" match.
    EXPECT_NE(stuck.response->error.find("imed out"), std::string::npos) << stuck.response->error;
    EXPECT_GT(frames, 1) << "the main thread kept running frames while the request was out";
}

TEST_F(HttpClientTest, ACancelledRequestIsAbortedAndNeverAnswered) {
    loopback::HangingServer hanging;
    HttpClient client(queue);
    Call call;
    const HttpClient::RequestId id = Get(client, loopback::Url(hanging.Port(), "/timer.php"), call);
    // Makes sure the connection has reached the server, so that Cancel has to stop a transfer
    // under way and not merely forget one that had not started.
    ASSERT_TRUE(hanging.Accept()) << "the request is out";
    client.Cancel(id);
    // Cancelling twice, or with an unknown id, must do nothing.
    client.Cancel(id);
    client.Cancel(12345);
    EXPECT_EQ(client.Pending(), 0u);
    // This client has the default time-outs, so a hang-up seen here comes from Cancel and not from
    // a short time-out.
    EXPECT_TRUE(hanging.ClientHungUp()) << "the transfer is stopped, not left to the 10 s time-out";
    queue.Drain();
    EXPECT_FALSE(call.response);
}

TEST_F(HttpClientTest, NoCallbackRunsAfterShutdownEvenOneAlreadyQueued) {
    loopback::ServerThread server;
    loopback::HangingServer hanging;
    HttpClient client(queue);
    Call done;
    Call stuck;
    Get(client, loopback::Url(server.Port(), "/timer.php"), done);
    Get(client, loopback::Url(hanging.Port(), "/timer.php"), stuck);
    // Wait until the first answer is queued, without running it.
    const auto deadline = std::chrono::steady_clock::now() + loopback::TEST_BOUND;
    // Only looks at the queue, since draining it would run the callback that must still be waiting
    // when Shutdown is called.
    while (queue.Empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_FALSE(queue.Empty());

    // At this point one answer is queued and one transfer is still out, so a single call has to
    // deal with both. The second call must change nothing.
    client.Shutdown();  // joins the worker with the hanging request still out
    client.Shutdown();
    EXPECT_EQ(client.Pending(), 0u);
    // The entry queued before Shutdown may still run here, but must not reach the callback.
    queue.Drain();
    EXPECT_FALSE(done.response);
    EXPECT_FALSE(stuck.response);
    Call late;
    // After Shutdown the client takes no more requests and says so with id 0.
    EXPECT_EQ(Get(client, loopback::Url(server.Port(), "/timer.php"), late), 0u);
    queue.Drain();
    EXPECT_FALSE(late.response);
}

TEST_F(HttpClientTest, AClientDestroyedWithRequestsOutLeavesOnlyHarmlessQueuedWork) {
    loopback::ServerThread server;
    loopback::HangingServer hanging;
    Call call;
    {
        HttpClient client(queue);
        // All the requests can share one Call because none of them may be answered.
        for (int i = 0; i < 3; ++i) {
            Get(client, loopback::Url(server.Port(), "/timer.php"), call);
        }
        Get(client, loopback::Url(hanging.Port(), "/timer.php"), call);
        // Gives the server time to answer some of the requests, so the client may go with answers
        // queued as well as a transfer running. The check below does not depend on how far each
        // one got.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The client no longer exists here, so whatever it queued must notice that and not touch it.
    queue.Drain();
    EXPECT_FALSE(call.response);
}

}  // namespace
