// Shortly after midnight the clock's refresh brings the new day: the attendance popup again and the
// daily-mana chances counted anew, without a restart.
#include <gtest/gtest.h>

#include "RewardsFixture.h"

namespace {

class MidnightRewardsTest : public RewardsFixture {};

TEST_F(MidnightRewardsTest, TheMidnightRefreshOpensTheNewDaysAttendanceAndGivesTheChancesBack) {
    runtime->GetPlatform().internetReachable = true;
    ASSERT_TRUE(webTime.SetLocalTime("2026/12/24 23:59:00"));
    StartAt(DEVICE_TIME);
    ASSERT_TRUE(Shown("UI/Popups/_attendancePopup"));
    Click("UI/Popups/_attendancePopup/btn_attendance");
    Frame();
    Frame();
    ASSERT_EQ(prefs.GetString(SaveKey::LastAttendanceDay, "").substr(0, 10), "2026/12/24");
    Click("UI/Popups/_attendancePopup/btn_close");
    clock().DecreaseAdsDailyManaCnt();
    ASSERT_EQ(clock().GetManaRemainedChanceAday(), 29);
    // These frames do not tick the endpoint's clock: it is set to just after the refresh's aim.
    ASSERT_TRUE(webTime.SetLocalTime("2026/12/25 00:00:06"));
    RunSeconds(clock().SecondsToMidnightRefresh() - 0.5);
    EXPECT_FALSE(Shown("UI/Popups/_attendancePopup"));
    RunSeconds(1.0);
    EXPECT_TRUE(Shown("UI/Popups/_attendancePopup"));
    EXPECT_TRUE(clock().IsAbleAttendance());
    EXPECT_EQ(clock().GetManaRemainedChanceAday(), TimeManager::ADS_DAILY_MANA_CHANCE_LIMIT);
    EXPECT_FALSE(Shown("UI/Popups/_nonConnectionRewardPopup")) << "the refresh makes now the last play";
}

}  // namespace
