// The refreshes after the start: hourly, shortly after midnight, on pause, resume and quit, and those the
// screens ask for. A failed one changes nothing; without network the device clock's path is taken.
#include <gtest/gtest.h>

#include "time/ClockFixture.h"

namespace {

class ClockRefreshTest : public ClockFixture {
protected:
    // Started from the web time; the endpoint keeps its own clock from here on.
    void StartOnline(const char* webTime_ = WEB_TIME) {
        Net(true);
        ASSERT_TRUE(webTime.SetLocalTime(webTime_));
        StartGame();
        Frames(1);
        ASSERT_TRUE(clock().GameStarted());
    }
};

TEST_F(ClockRefreshTest, TheHourlyRefreshAsksEvery3600SecondsOfGameTimeOnlyWithNetwork) {
    StartOnline();
    Jump(3599.9);
    EXPECT_EQ(webTime.RequestCount(), 1);
    Jump(0.2);
    EXPECT_EQ(webTime.RequestCount(), 2);
    Frames(1);
    // The clock moved with the endpoint's, which ran with the frames: about an hour on.
    EXPECT_EQ(TimeText::Format(clock().CurrentTime()), "2027/03/04 06:06:07");
    Net(false);
    Jump(3600.0);
    EXPECT_EQ(webTime.RequestCount(), 2);
    EXPECT_EQ(TimeText::Format(clock().CurrentTime()), "2027/03/04 06:06:07");
}

TEST_F(ClockRefreshTest, EveryStartUpKeepsOneHourlyScheduleAndOneMidnightSchedule) {
    StartOnline();
    runtime->Scenes().ReloadActiveScene();
    Frames(1);
    ASSERT_EQ(webTime.RequestCount(), 2);
    Jump(3600.1);
    EXPECT_EQ(webTime.RequestCount(), 3);
    // Both starts aim at the same midnight; it is checked once.
    Frames(1);
    Ran().clear();
    Jump(clock().SecondsToMidnightRefresh() + 0.1);
    Frames(1);
    EXPECT_EQ(Ran(), Steps{"check"});
}

struct MidnightCase {
    const char* now;
    float firstDelay;
};

class MidnightDelayTest : public ::testing::TestWithParam<MidnightCase> {};

TEST_P(MidnightDelayTest, IsTheSecondsTo0000_05OfTheNextDayPlus30) {
    EXPECT_EQ(TimeManager::MidnightFirstDelay(*TimeText::Parse(GetParam().now)), GetParam().firstDelay);
}

INSTANTIATE_TEST_SUITE_P(Times, MidnightDelayTest,
                         ::testing::Values(MidnightCase{"2026/12/24 23:59:50", 45.0f},
                                           MidnightCase{"2026/12/24 00:00:00", 86435.0f},
                                           // Just after 00:00:05 aims at the next day, not this one.
                                           MidnightCase{"2026/12/25 00:00:06", 86429.0f},
                                           MidnightCase{"2026/12/31 12:00:00", 43235.0f},
                                           MidnightCase{"2028/02/28 23:00:00", 3635.0f},
                                           MidnightCase{"0001/01/01 00:00:00", 86435.0f}));

TEST_F(ClockRefreshTest, TheMidnightRefreshComesAfterTheFirstDelayAndThenDailyAndChecksTheNewDay) {
    prefs.SetString("LastPlayTime", "2026/12/20 08:00:00");
    StartOnline("2026/12/24 23:59:00");
    Ran().clear();
    // 65 s to 00:00:05, plus 30 s.
    EXPECT_NEAR(clock().SecondsToMidnightRefresh(), 95.0, 1e-6);
    Jump(94.9);
    EXPECT_EQ(webTime.RequestCount(), 1);
    Jump(0.2);
    EXPECT_EQ(webTime.RequestCount(), 2);
    Frames(1);
    EXPECT_EQ(TimeText::Format(clock().CurrentTime()), "2026/12/25 00:00:35");
    // The last play moves to now, so the check finds no time away, and runs for the new day.
    EXPECT_EQ(clock().LastPlayTime(), clock().CurrentTime());
    EXPECT_EQ(clock().NonconnectionRewardGap(), 0.0);
    EXPECT_EQ(Ran(), Steps{"check"});
    EXPECT_EQ(StoredPlayTime(), "2026/12/25 00:00:35");
    EXPECT_NEAR(clock().SecondsToMidnightRefresh(), 86400.0 - 0.1 - 1.0 / 60.0, 1e-6);
    Jump(86400.0);
    Frames(1);
    EXPECT_EQ(Ran(), (Steps{"check", "check"}));
}

TEST_F(ClockRefreshTest, TheMidnightRefreshDoesNothingWithoutNetworkOrWhenItFails) {
    StartOnline("2026/12/24 23:59:00");
    const LocalTime started = clock().CurrentTime();
    Ran().clear();
    Net(false);
    Jump(95.1);
    Frames(1);
    EXPECT_EQ(webTime.RequestCount(), 1);
    Net(true);
    webTime.SetAnswer(services::eWebTimeResult::ConnectionError);
    Jump(86400.0);
    Frames(1);
    // The day's midnight refresh and the hourly one the long frame covered.
    EXPECT_EQ(webTime.RequestCount(), 3);
    EXPECT_EQ(Ran(), Steps{});
    EXPECT_EQ(clock().CurrentTime(), started);
    EXPECT_EQ(clock().LastPlayTime(), TimeText::MinValue());
}

TEST_F(ClockRefreshTest, PauseResumeAndQuitEachRefreshWithNetwork) {
    StartOnline();
    runtime->SetPaused(true);
    Frames(1);
    EXPECT_EQ(webTime.RequestCount(), 2);
    // The endpoint's time goes on while the game is in the background.
    webTime.Shift(600.0);
    runtime->SetPaused(false);
    Frames(2);
    EXPECT_EQ(webTime.RequestCount(), 3);
    EXPECT_EQ(TimeText::Format(clock().CurrentTime()), "2027/03/04 05:16:07");
    EXPECT_EQ(StoredPlayTime(), "2027/03/04 05:16:07");
    runtime->Quit();
    Frames(1);
    EXPECT_EQ(webTime.RequestCount(), 4);
}

TEST_F(ClockRefreshTest, ARefreshThatFailsAfterResumeKeepsTheClockTheStoreAndSkipsTheContinuation) {
    StartOnline();
    const LocalTime before = clock().CurrentTime();
    for (const auto answer : {services::eWebTimeResult::ConnectionError, services::eWebTimeResult::NoDate,
                              services::eWebTimeResult::BadDate}) {
        webTime.SetAnswer(answer);
        webTime.Shift(600.0);
        runtime->SetPaused(true);
        Frames(1);
        runtime->SetPaused(false);
        Frames(2);
        bool ran = false;
        clock().UpdatePlayTime([&] { ran = true; });
        Frames(1);
        EXPECT_FALSE(ran);
        EXPECT_EQ(clock().CurrentTime(), before);
        EXPECT_EQ(StoredPlayTime(), WEB_TIME);
    }
    EXPECT_EQ(CountLog(TimeManager::RECEIVE_ERROR_LOG), 3);
    EXPECT_TRUE(clock().GameStarted());
}

TEST_F(ClockRefreshTest, WithoutNetworkPauseAsksNothingButAScreensRefreshTakesTheDeviceTime) {
    StartGame();
    Seconds(2.1);
    device.Advance(300.0);
    runtime->SetPaused(true);
    Frames(1);
    runtime->SetPaused(false);
    Frames(1);
    EXPECT_EQ(webTime.RequestCount(), 0);
    EXPECT_EQ(TimeText::Format(clock().CurrentTime()), "2026/12/24 10:00:00");
    bool ran = false;
    clock().UpdatePlayTime([&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_EQ(StoredPlayTime(), device.LocalTimeText());
    EXPECT_EQ(clock().CurrentTime(), At(device.LocalTimeText().c_str()));
}

TEST_F(ClockRefreshTest, AScreensContinuationRunsAfterTheTimeArrivesAndBeforeItIsSaved) {
    StartOnline();
    webTime.Shift(90.0);
    std::string seen;
    clock().UpdatePlayTime([&] {
        seen = TimeText::Format(TimeManager::Instance()->CurrentTime());
        prefs.SetString("LastPlayTime", "overwritten by the save");
    });
    EXPECT_EQ(seen, "");
    Frames(1);
    EXPECT_EQ(seen, "2027/03/04 05:07:37");
    EXPECT_EQ(StoredPlayTime(), "2027/03/04 05:07:37");
    prefs.DropUnflushed();
    EXPECT_EQ(StoredPlayTime(), "2027/03/04 05:07:37");
}

TEST_F(ClockRefreshTest, TheOfflineRewardCompletionClearsTheGapAndMovesTheLastPlayAfterARefresh) {
    prefs.SetString("LastPlayTime", "2027/03/04 04:06:07");
    StartOnline();
    clock().CheckOnGameStart();
    EXPECT_DOUBLE_EQ(clock().NonconnectionRewardGap(), 60.0);
    webTime.Shift(30.0);
    clock().NonconnectionRewardGetComplete();
    EXPECT_EQ(clock().NonconnectionRewardGap(), 0.0);
    EXPECT_EQ(TimeText::Format(clock().LastPlayTime()), "2027/03/04 04:06:07");
    Frames(1);
    EXPECT_EQ(TimeText::Format(clock().LastPlayTime()), "2027/03/04 05:06:37");
}

// The device clock set years away: with network the endpoint's time rules; without, the device's time is
// taken as it is, and a last play in the future gives a negative gap, never a reward for time away.
TEST_F(ClockRefreshTest, ADeviceClockYearsAheadIsIgnoredWithNetwork) {
    ASSERT_TRUE(device.SetLocalTime("2046/12/24 10:00:00"));
    StartOnline();
    EXPECT_EQ(TimeText::Format(clock().CurrentTime()), WEB_TIME);
    device.Advance(-40.0 * 365 * 86400);
    runtime->SetPaused(true);
    Frames(1);
    EXPECT_EQ(TimeText::Format(clock().CurrentTime()), "2027/03/04 05:06:07");
}

TEST_F(ClockRefreshTest, ADeviceClockSetBackYearsGivesANegativeGapOffline) {
    prefs.SetString("LastPlayTime", "2026/12/24 09:00:00");
    ASSERT_TRUE(device.SetLocalTime("2006/12/24 10:00:00"));
    StartGame();
    Seconds(2.1);
    EXPECT_EQ(StoredPlayTime(), "2006/12/24 10:00:00");
    clock().CheckOnGameStart();
    EXPECT_LT(clock().NonconnectionRewardGap(), -20.0 * 365 * 24 * 60);
    // Forward again by years: the next screen refresh follows, and the text stays readable.
    device.Advance(40.0 * 365.25 * 86400);
    clock().UpdatePlayTime(nullptr);
    EXPECT_EQ(TimeText::Parse(StoredPlayTime()), clock().CurrentTime());
    EXPECT_EQ(StoredPlayTime().substr(0, 4), "2046");
}

TEST_F(ClockRefreshTest, AWebTimeYearsFromTheLastPlaySchedulesMidnightFromTheWebTime) {
    prefs.SetString("LastPlayTime", "2020/01/01 00:00:00");
    StartOnline("2031/06/30 23:00:00");
    EXPECT_NEAR(clock().SecondsToMidnightRefresh(), 3635.0, 1e-6);
    clock().CheckOnGameStart();
    EXPECT_GT(clock().NonconnectionRewardGap(), 11.0 * 365 * 24 * 60);
}

}  // namespace
