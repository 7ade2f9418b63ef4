/*
 * Checks how the time is taken from a web server's answer. ToAnswer is tested alone on hand-made
 * responses, and TimeUrl on several forms of host address. The last test goes through the whole
 * path: a loopback server answers the real client, and the result reaches the callback through the
 * main thread queue. It also fixes the order of calls: Start before RequestTime, and no callback
 * after Stop.
 */
#include "platform/services/HttpWebTime.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "platform/engine/MainThreadQueue.h"
#include "support/Loopback.h"

namespace {

using services::eWebTimeResult;
using services::HttpWebTime;
using services::WebTimeAnswer;

struct AnswerCase {
    const char* name;
    net::HttpResponse response;
    eWebTimeResult result;
    long long utcSeconds;
};

class HttpWebTimeAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(HttpWebTimeAnswers, OnlyTheDateHeaderCounts) {
    const AnswerCase& c = GetParam();
    const WebTimeAnswer answer = HttpWebTime::ToAnswer(c.response);
    EXPECT_EQ(answer.result, c.result) << c.name;
    // The failing cases expect 0, so utc must stay at the epoch unless a date was read.
    EXPECT_EQ(answer.utc.time_since_epoch().count(), c.utcSeconds) << c.name;
}

net::HttpResponse Answered(long status, std::vector<net::HttpHeader> headers) {
    return {net::eHttpOutcome::Response, status, std::move(headers), "", ""};
}

INSTANTIATE_TEST_SUITE_P(
    Responses, HttpWebTimeAnswers,
    ::testing::Values(
        AnswerCase{"good", Answered(200, {{"Date", "Sun, 06 Nov 1994 08:49:37 GMT"}}), eWebTimeResult::Ok,
                   784111777},
        // Any status will do: an error page still carries the server's clock.
        AnswerCase{"error page", Answered(503, {{"date", "Sun, 06 Nov 1994 08:49:37 GMT"}}),
                   eWebTimeResult::Ok, 784111777},
        AnswerCase{"no date", Answered(200, {{"Content-Length", "0"}}), eWebTimeResult::NoDate, 0},
        AnswerCase{"bad date", Answered(200, {{"DATE", "yesterday"}}), eWebTimeResult::BadDate, 0},
        AnswerCase{"empty date", Answered(200, {{"Date", ""}}), eWebTimeResult::BadDate, 0},
        AnswerCase{"no connection", net::HttpResponse{}, eWebTimeResult::ConnectionError, 0}));

TEST(HttpWebTime, AsksTimerPhpOnTheWebHost) {
    EXPECT_EQ(HttpWebTime::TimeUrl("http://127.0.0.1:8780"), "http://127.0.0.1:8780/timer.php");
    // Slashes at the end of the host are dropped, however many, while a path such as /game is
    // kept.
    EXPECT_EQ(HttpWebTime::TimeUrl("https://time.example.invalid/"),
              "https://time.example.invalid/timer.php");
    EXPECT_EQ(HttpWebTime::TimeUrl("https://host.invalid/game//"), "https://host.invalid/game/timer.php");
}

TEST(HttpWebTime, ReadsTheServersClockThroughTheRealClient) {
    const auto serverNow = std::chrono::sys_seconds{std::chrono::seconds{1798156799}};  // 2026/12/24 23:59:59
    // The Date header carries whole seconds, so the extra 750 milliseconds are lost and the answer
    // still equals serverNow.
    loopback::ServerThread server([serverNow] { return serverNow + std::chrono::milliseconds(750); });
    engine::MainThreadQueue queue;
    HttpWebTime webTime(loopback::Url(server.Port()));
    EXPECT_THROW(webTime.RequestTime([](const WebTimeAnswer&) {}), std::logic_error) << "not started";
    webTime.Start(queue);
    std::optional<WebTimeAnswer> answer;
    webTime.RequestTime([&](const WebTimeAnswer& a) { answer = a; });
    // The callback runs only while the queue is drained, so this keeps draining until the answer
    // is there.
    loopback::DrainUntil(queue, [&] { return answer.has_value(); });
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->result, eWebTimeResult::Ok);
    EXPECT_EQ(answer->utc, serverNow);

    webTime.Stop();
    std::optional<WebTimeAnswer> late;
    // After Stop a request is not an error as it was before Start: it returns 0 and its callback
    // is dropped.
    EXPECT_EQ(webTime.RequestTime([&](const WebTimeAnswer& a) { late = a; }), 0u);
    webTime.Cancel(1);  // a game tearing down after the stop
    queue.Drain();
    EXPECT_FALSE(late);
}

}  // namespace
