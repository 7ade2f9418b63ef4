// The reachability check: one waiting callback, run once 0.3 s after the web host answers, none on a
// connection error, and no second check while one runs.
#include <gtest/gtest.h>

#include "time/ClockFixture.h"
#include "time/ServerTimer.h"

namespace {

class ServerTimerTest : public ClockFixture {
protected:
    void SetUp() override {
        ClockFixture::SetUp();
        StartGame();
        // The network flag is still off here, so the start-up sends no request and the counts
        // below come from the checks alone.
        Frames(1);
    }
    ServerTimer& checker() { return *ServerTimer::Instance(); }
    int calls = 0;
};

TEST_F(ServerTimerTest, AnAnswerRunsTheWaitingCallbackOnce0_3SecondsLater) {
    checker().AddCheckNetworkEvent([this] { ++calls; });
    // A second callback is refused while one waits.
    checker().AddCheckNetworkEvent([this] { calls += 100; });
    EXPECT_EQ(checker().Waiting(), 1u);
    checker().CheckNetwork();
    checker().CheckNetwork();
    EXPECT_EQ(webTime.RequestCount(), 1);
    Frames(1);
    EXPECT_EQ(CountLog(ServerTimer::REACHED_LOG), 1);
    // 15 frames, then 6 more: 0.25 s and 0.35 s after the answer's frame, either side of the 0.3 s
    // delay.
    Seconds(0.25);
    EXPECT_EQ(calls, 0);
    Seconds(0.1);
    // The refused callback would add 100, so 1 shows that only the first ran.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(checker().Waiting(), 0u);
    EXPECT_FALSE(checker().Checking());
    // This check sends its own request but finds no callback, since the first was removed when it
    // ran.
    checker().CheckNetwork();
    Seconds(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(webTime.RequestCount(), 2);
}

TEST_F(ServerTimerTest, AnAnswerWithoutAUsableDateStillShowsTheHostIsReachable) {
    webTime.SetAnswer(services::eWebTimeResult::NoDate);
    checker().AddCheckNetworkEvent([this] { ++calls; });
    checker().CheckNetwork();
    Seconds(0.4);
    EXPECT_EQ(calls, 1);
}

TEST_F(ServerTimerTest, AConnectionErrorRunsNothingAndKeepsTheCallbackForTheNextCheck) {
    webTime.SetAnswer(services::eWebTimeResult::ConnectionError);
    checker().AddCheckNetworkEvent([this] { ++calls; });
    checker().CheckNetwork();
    Seconds(1.0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(CountLog(ServerTimer::REACHED_LOG), 0);
    // A failed check must clear this too, or the next CheckNetwork would be refused and the
    // callback left waiting.
    EXPECT_FALSE(checker().Checking());
    webTime.SetAnswer(services::eWebTimeResult::Ok);
    checker().CheckNetwork();
    Seconds(0.4);
    // Nothing was added again, so this call comes from the callback kept through the failure.
    EXPECT_EQ(calls, 1);
}

}  // namespace
