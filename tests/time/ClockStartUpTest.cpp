// The start-up of the clock: from the web time when the endpoint answers, from the device clock two
// seconds after a missing network or any failed first refresh, never left behind the loading cover.
#include <gtest/gtest.h>

#include "scene/GameStartOrder.h"
#include "time/ClockFixture.h"

namespace {

class ClockStartUpTest : public ClockFixture {};

TEST_F(ClockStartUpTest, WithNetworkTheGameStartsFromTheWebTimeAsSoonAsItArrives) {
    Net(true);
    ASSERT_TRUE(webTime.SetLocalTime(WEB_TIME));
    StartGame();
    EXPECT_EQ(Ran(), Steps{"cover up"});
    EXPECT_EQ(clock().CurrentTime(), TimeText::MinValue());
    Frames(2);
    EXPECT_EQ(Ran(), (Steps{"cover up", "ui", "cover down"}));
    EXPECT_TRUE(clock().GameStarted());
    EXPECT_EQ(TimeText::Format(clock().CurrentTime()), WEB_TIME);
    EXPECT_EQ(StoredPlayTime(), WEB_TIME);
    EXPECT_EQ(webTime.RequestCount(), 1);
    EXPECT_EQ(CountLog("no trusted time: there is no network; the game runs on the device clock"), 0);
}

TEST_F(ClockStartUpTest, TheWebTimeIsTurnedIntoTheDevicesLocalTime) {
    Net(true);
    device.SetUtcOffset(std::chrono::hours{9});
    ASSERT_TRUE(device.SetLocalTime(DEVICE_TIME));
    // The endpoint follows the device clock until told otherwise: 10:00 local is 01:00 UTC.
    StartGame();
    Frames(1);
    EXPECT_EQ(TimeText::Format(clock().CurrentTime()), DEVICE_TIME);
}

TEST_F(ClockStartUpTest, WithoutNetworkTheDeviceClockStartsTheGameTwoSecondsLaterAndTheLogSaysSoOnce) {
    StartGame();
    EXPECT_EQ(webTime.RequestCount(), 0);
    // The device time is taken and written at once, before the start.
    EXPECT_EQ(StoredPlayTime(), DEVICE_TIME);
    prefs.DropUnflushed();
    EXPECT_EQ(StoredPlayTime(), DEVICE_TIME);
    Seconds(1.95);
    EXPECT_FALSE(clock().GameStarted());
    Seconds(0.1);
    EXPECT_TRUE(clock().GameStarted());
    EXPECT_EQ(Ran(), (Steps{"cover up", "ui", "cover down"}));
    runtime->Scenes().ReloadActiveScene();
    Seconds(2.1);
    EXPECT_EQ(CountLog("no trusted time: there is no network; the game runs on the device clock"), 1);
}

struct FailedStart {
    services::eWebTimeResult answer;
    const char* logLine;
};

class ClockFailedStartTest : public ClockFixture, public ::testing::WithParamInterface<FailedStart> {};

TEST_P(ClockFailedStartTest, AFailedFirstRefreshStartsOnTheDeviceClockTwoSecondsAfterTheAnswer) {
    Net(true);
    ASSERT_TRUE(webTime.SetLocalTime(WEB_TIME));
    webTime.SetAnswer(GetParam().answer);
    StartGame();
    Frames(1);
    EXPECT_EQ(CountLog(GetParam().logLine), 1);
    EXPECT_FALSE(clock().GameStarted());
    Seconds(1.9);
    EXPECT_FALSE(clock().GameStarted());
    Seconds(0.2);
    EXPECT_TRUE(clock().GameStarted());
    EXPECT_EQ(Ran(), (Steps{"cover up", "ui", "cover down"}));
    // The device's time, never the endpoint's.
    EXPECT_LT(clock().CurrentTime(), At("2026/12/24 10:00:05"));
    EXPECT_GE(clock().CurrentTime(), At(DEVICE_TIME));
    EXPECT_EQ(StoredPlayTime(), TimeText::Format(clock().CurrentTime()));
    EXPECT_EQ(webTime.RequestCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    EveryFailure, ClockFailedStartTest,
    ::testing::Values(FailedStart{services::eWebTimeResult::ConnectionError, TimeManager::RECEIVE_ERROR_LOG},
                      FailedStart{services::eWebTimeResult::NoDate,
                                  "ERROR: the time endpoint answered without a date header"},
                      FailedStart{services::eWebTimeResult::BadDate,
                                  "ERROR: the time endpoint's date header is not a date"}));

TEST_F(ClockStartUpTest, AReloadWhileTheFirstRefreshIsOutStartsTheGameOnceFromTheNewLoad) {
    Net(true);
    ASSERT_TRUE(webTime.SetLocalTime(WEB_TIME));
    StartGame();
    EXPECT_EQ(clock().RefreshesInFlight(), 1u);
    // The reload runs in this frame, before the answer of the first load is delivered.
    runtime->Scenes().ReloadActiveScene();
    Frames(3);
    EXPECT_EQ(Ran(), (Steps{"cover up", "cover up", "ui", "cover down"}));
    EXPECT_EQ(clock().RefreshesInFlight(), 0u);
}

TEST_F(ClockStartUpTest, TheScenesStartOrderSchedulesTheMidnightRefreshFromTheStartTime) {
    HandOrder(GameStartOrder);
    ASSERT_TRUE(device.SetLocalTime("2026/12/24 23:00:00"));
    StartGame();
    EXPECT_LT(clock().SecondsToMidnightRefresh(), 0.0);
    Seconds(2.1);
    ASSERT_TRUE(clock().GameStarted());
    // From 23:00:00 at the start, 2 s before the start event: 3605 s + 30 s, less the 2 s waited.
    EXPECT_NEAR(clock().SecondsToMidnightRefresh(), 3635.0 - (2.1 - 2.0), 0.02);
}

// A stored play time the game did not write (an edited or damaged store) reads as "never played".
class UnparsableStoredTimeTest : public ClockFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnparsableStoredTimeTest, IsTreatedAsMissingAndLoggedAndTheGameStarts) {
    prefs.SetString("LastPlayTime", GetParam());
    Net(true);
    StartGame();
    Frames(1);
    EXPECT_TRUE(clock().GameStarted());
    EXPECT_EQ(clock().LastPlayTime(), TimeText::MinValue());
    EXPECT_EQ(CountLog(std::string("ERROR: stored last play time '") + GetParam() +
                       "' is not a time; treating it as never played"),
              1);
    // The next save replaces it with a readable time.
    EXPECT_EQ(StoredPlayTime(), DEVICE_TIME);
}

INSTANTIATE_TEST_SUITE_P(Texts, UnparsableStoredTimeTest,
                         ::testing::Values("", "yesterday", "2026-12-24 10:00:00", "2026/13/01 00:00:00",
                                           "2026/02/30 00:00:00", "0000/01/01 00:00:00",
                                           "2026/12/24 10:00:00 ", "99999/01/01 00:00:00"));

}  // namespace
