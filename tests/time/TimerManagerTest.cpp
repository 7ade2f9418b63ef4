// Countdown deadlines in the store: the 64-bit date text exactly as it is stored, spans against the
// device clock, and stored texts that are no deadline.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "time/ClockFixture.h"
#include "time/TimerManager.h"

namespace {

using Ticks = TimerManager::Ticks;

class TimerManagerTest : public ClockFixture {
protected:
    TimerManager& timers() { return *TimerManager::Instance(); }
};

TEST_F(TimerManagerTest, IsMadeOnFirstUseAsAnObjectThatSurvivesAReload) {
    StartGame();
    TimerManager* first = TimerManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Owner().Name(), "TimerManagerSingleton");
    runtime->Scenes().ReloadActiveScene();
    Frames(1);
    EXPECT_EQ(TimerManager::Instance(), first);
}

TEST_F(TimerManagerTest, StoresTheDeadlineAsTheLocalMarkedUtcTicksOfThe64BitDate) {
    StartGame();
    timers().SetTimer(TimerCode::AD_1, 30.0);
    // 2026/12/24 10:00:30 UTC in 100 ns ticks since 0001-01-01, with the top bit set.
    EXPECT_EQ(prefs.GetString("adTimer"), "-8584035004554775808");
    // The same instant seen from another zone is the same text: the ticks are UTC.
    device.SetUtcOffset(std::chrono::hours{9});
    timers().SetTimer(TimerCode::AD_2, 30.0);
    EXPECT_EQ(prefs.GetString("adTimer2"), "-8584035004554775808");
}

TEST_F(TimerManagerTest, TheSpanCountsDownWithTheDeviceClockAndGoesNegativeAfterTheDeadline) {
    StartGame();
    EXPECT_EQ(timers().GetTimeSpan(TimerCode::CoolTime_1), Ticks{0});
    timers().SetTimer(TimerCode::CoolTime_1, 30.0);
    EXPECT_EQ(timers().GetTimeSpan(TimerCode::CoolTime_1), std::chrono::seconds{30});
    device.Advance(12.5);
    EXPECT_EQ(timers().GetTimeSpan(TimerCode::CoolTime_1), std::chrono::milliseconds{17500});
    device.Advance(18.5);
    EXPECT_EQ(timers().GetTimeSpan(TimerCode::CoolTime_1), std::chrono::seconds{-1});
    // A fresh reading of the stored text gives the same deadline.
    EXPECT_EQ(TimerManager::FromBinaryText(prefs.GetString("timerCool1")),
              TimerManager::TickTime{
                  std::chrono::sys_seconds{std::chrono::sys_days{std::chrono::year{2026} / 12 / 24} +
                                           std::chrono::hours{10} + std::chrono::seconds{30}}});
}

struct StoredDeadline {
    const char* text;
    bool logged;
};

class UnreadableDeadlineTest : public TimerManagerTest,
                               public ::testing::WithParamInterface<StoredDeadline> {};

TEST_P(UnreadableDeadlineTest, IsNoDeadline) {
    StartGame();
    prefs.SetString("timerSkill1", GetParam().text);
    EXPECT_EQ(timers().GetTimeSpan(TimerCode::SkillTime_1), Ticks{0});
    const std::string line = std::string("ERROR: stored deadline of 'timerSkill1' is not a date: '") +
                             GetParam().text + "'; no deadline";
    EXPECT_EQ(CountLog(line), GetParam().logged ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Texts, UnreadableDeadlineTest,
                         ::testing::Values(StoredDeadline{"0", false}, StoredDeadline{"", false},
                                           StoredDeadline{"soon", true},
                                           StoredDeadline{"-8584035004554775808 ", true},
                                           StoredDeadline{"99999999999999999999", true},
                                           // The UTC-marked and unmarked forms are not what the game writes.
                                           StoredDeadline{"5251023050427387904", true},
                                           StoredDeadline{"639000000000000000", true},
                                           // Local-marked, but past 9999/12/31.
                                           StoredDeadline{"-6000000000000000000", true}));

TEST_F(TimerManagerTest, ACountdownOfNoFiniteOrOfYearsIsRefusedAndStoresNothing) {
    StartGame();
    for (const double seconds : {std::numeric_limits<double>::infinity(), std::nan(""), 2e9, -2e9}) {
        timers().SetTimer(TimerCode::AD_3, seconds);
        EXPECT_EQ(prefs.GetString("adTimer3", "(none)"), "(none)") << seconds;
    }
    timers().SetTimer(TimerCode::AD_3, -5.0);
    EXPECT_EQ(timers().GetTimeSpan(TimerCode::AD_3), std::chrono::seconds{-5});
}

}  // namespace
