/*
 * Plays click missions through real taps and button presses, then reads the mission's count, goal
 * and reward and the texts on its card. Hired workers are written to prefs before the start,
 * because the card and the first mission depend on who is hired when play begins. Taps then fill
 * the count until the goal pays the reward and brings the next worker's mission, while a booster
 * bought with Mana or Golden Mana makes each tap count 5 or 10 times.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/SaveKey.h"
#include "economy/AlbaData.h"
#include "platform/engine/Image.h"
#include "play/ClickMission.h"
#include "play/PlayScreenFixture.h"
#include "play/QuickItem.h"
#include "ui/FunctionCheckPopup.h"

namespace {

constexpr const char* CARD = "UI/Click/ClickMission";
constexpr const char* BOOSTER = "UI/Click/ClickMission/btn_booster";
constexpr const char* SUPER_BOOSTER = "UI/Click/ClickMission/btn_superBooster";

class ClickMissionTest : public PlayScreenFixture {
protected:
    // Goes up one level at a time; a worker already at `level` or above stays as it is.
    // SetAlbaTick comes last so that it works from the final level.
    void SetLevel(int index, int level) {
        AlbaData& alba = save().GetAssetData().Alba(index);
        while (alba.Level() < level) {
            alba.LevelUp();
        }
        save().SetAlbaTick();
    }
    // Hires before the start, the way a stored game would come back.
    void StartWith(std::initializer_list<int> levels) {
        int index = 0;
        for (int level : levels) {
            prefs.SetInt(SaveKey::Indexed(SaveKey::AlbaLv, index), level);
            prefs.SetInt(SaveKey::Indexed(SaveKey::AlbaMakeGiftLv, index), level > 0 ? 1 : 0);
            prefs.SetInt(SaveKey::Indexed(SaveKey::AlbaKeepGiftLv, index), level > 0 ? 1 : 0);
            ++index;
        }
        StartPlay();
    }
    ClickMission& mission() { return *click().clickMission; }
    void Taps(int count) {
        for (int i = 0; i < count; ++i) {
            Tap(FREE_POINT);
        }
    }
};

TEST_F(ClickMissionTest, TheCardWaitsForTheFirstWorkerAndTapsMadeBeforeDoNotCount) {
    StartPlay();
    EXPECT_FALSE(Shown(CARD));
    Taps(3);
    EXPECT_EQ(mission().CurrentClickCnt(), 0);
}

TEST_F(ClickMissionTest, MissionsCycleThroughTheHiredWorkersStartingAfterTheFirst) {
    StartWith({1, 1});
    ASSERT_TRUE(Shown(CARD));
    // With two workers the order is 1, 0, 1, 0. Each goal is tapped out exactly, so the next round
    // finds a new mission with nothing counted.
    for (int index : {1, 0, 1, 0}) {
        EXPECT_EQ(mission().CurrentAlbaIndex(), index);
        EXPECT_EQ(mission().GoalClickCnt(), ClickMission::GOAL_CLICK_CNT_ARR[static_cast<size_t>(index)]);
        EXPECT_EQ(mission().img_albaIcon->sprite, "alba_icon" + std::to_string(index));
        Taps(mission().GoalClickCnt());
    }
}

TEST_F(ClickMissionTest, WithOnlyTheFirstWorkerEveryMissionIsHersAndPaysItsReward) {
    StartWith({1});
    // The second round shows that the mission comes back to worker 0 with a count of 0 when there
    // is no one else to pass it to.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(mission().CurrentAlbaIndex(), 0);
        EXPECT_EQ(mission().GoalClickCnt(), 100);
        // Kept before the last tap, because completing the mission sets up the next one with a
        // reward of its own.
        const double reward = mission().Reward();
        Taps(99);
        EXPECT_EQ(TextAt(std::string(CARD) + "/img_fillTrack/txt_clickCnt"), "99 / 100");
        EXPECT_FLOAT_EQ(mission().img_fill->fillAmount, 0.99f);
        const double before = save().Teddy();
        Taps(1);
        // The last tap pays its own few gold besides.
        EXPECT_GE(save().Teddy() - before, reward);
        EXPECT_LT(save().Teddy() - before, reward + 100.0);
        EXPECT_EQ(mission().CurrentClickCnt(), 0);
    }
}

TEST_F(ClickMissionTest, TheRewardCountsALowWorkerAtLevelFiveAndAHigherOneAtItsOwnLevel) {
    StartWith({1});
    for (int level : {1, 8}) {
        SetLevel(0, level);
        // The reward is fixed when a mission is set, so a new one is needed after the level
        // change.
        mission().SetMission();
        const AlbaData& alba = save().GetAssetData().Alba(0);
        // The second argument adds levels for the price: level 1 gets 4 more and counts as 5,
        // level 8 gets none. The reward lies between 3 and 4 times this price, with 1e-6 for
        // rounding.
        const double base = alba.GetAlbaTickWithBuff(true, level < 5 ? 5 - level : 0);
        EXPECT_GE(mission().Reward(), base * 3.0 - 1e-6) << level;
        EXPECT_LE(mission().Reward(), base * 4.0 + 1e-6) << level;
    }
    // Level 1 at level 5 is far from level 1's own price: the ranges do not meet.
    SetLevel(0, 1);
    EXPECT_GT(save().GetAssetData().Alba(0).GetAlbaTickWithBuff(true, 4) * 3.0,
              save().GetAssetData().Alba(0).GetAlbaTickWithBuff(true, 0) * 4.0);
}

TEST_F(ClickMissionTest, TheManaBoosterCountsEachTapFiveTimesForThirtySecondsWithoutCarryOver) {
    StartWith({1});
    save().AddMana(1);
    Press(BOOSTER);
    EXPECT_EQ(save().Mana(), 0);
    EXPECT_EQ(mission().BoosterCoef(), 5);
    EXPECT_EQ(TextAt(std::string(CARD) + "/txt_coef"), "<color=yellow>x5</color>");
    // While one booster runs the other cannot be bought, so the factors 5 and 10 do not meet.
    EXPECT_FALSE(ButtonAt(SUPER_BOOSTER)->interactable);
    // 19 x 5 = 95 stops just short of the goal of 100.
    Taps(19);
    EXPECT_EQ(mission().CurrentClickCnt(), 95);
    Taps(1);
    EXPECT_EQ(mission().CurrentClickCnt(), 0) << "the 100th count completes, nothing carries over";
    // The mission now is 100 again; 21 boosted taps overshoot to 105, and the next mission starts at 0.
    Taps(21);
    // The twentieth tap reaches 100 and sets the count to 0; the twenty-first gives the new
    // mission its first 5.
    EXPECT_EQ(mission().CurrentClickCnt(), 5);
}

TEST_F(ClickMissionTest, TheBoosterCountsDownFromThirtyAndEndsASecondAfterShowingZero) {
    StartWith({1});
    save().AddGoldenMana(1);
    Press(SUPER_BOOSTER);
    EXPECT_EQ(mission().BoosterCoef(), 10);
    const std::string timer =
        std::string(CARD) + "/clickMissionItemTimer/txt_remainedTimeToClickMissionItemTimer";
    EXPECT_EQ(TextAt(timer), "30");
    // 30 - 29 = 1. One second later the text is 0 with the factor still 10, and only the 31st
    // second ends the booster.
    RunSeconds(29.0);
    EXPECT_EQ(TextAt(timer), "1");
    RunSeconds(1.0);
    EXPECT_EQ(TextAt(timer), "0");
    EXPECT_EQ(mission().BoosterCoef(), 10);
    RunSeconds(1.0);
    EXPECT_EQ(mission().BoosterCoef(), 1);
    // -1 stands for no running booster.
    EXPECT_EQ(save()._clickMissionBooster, -1);
    EXPECT_FALSE(Shown(std::string(CARD) + "/clickMissionItemTimer"));
    EXPECT_TRUE(ButtonAt(BOOSTER)->interactable);
    EXPECT_FALSE(Shown(std::string(SUPER_BOOSTER) + "/_blind"));
}

TEST_F(ClickMissionTest, AReloadDuringABoosterStartsWithoutOneAndTheBoosterCanBeBoughtAgain) {
    StartWith({1});
    // One Mana for each purchase: 2 - 1 - 1 = 0 at the end shows that the reload gave nothing back
    // and took nothing.
    save().AddMana(2);
    Press(BOOSTER);
    RunSeconds(5.0);
    ReloadAndStart();
    EXPECT_EQ(save()._clickMissionBooster, -1);
    EXPECT_EQ(mission().BoosterCoef(), 1);
    Press(BOOSTER);
    EXPECT_EQ(mission().BoosterCoef(), 5);
    EXPECT_EQ(save().Mana(), 0);
}

TEST_F(ClickMissionTest, WithoutManaTheBoosterAsksToGoToTheStoreAndSpendsNothing) {
    StartWith({1});
    Press(BOOSTER);
    EXPECT_EQ(mission().BoosterCoef(), 1);
    EXPECT_TRUE(Shown("UI/Popups/_functionCheckPopup"));
    EXPECT_EQ(TextAt("UI/Popups/_functionCheckPopup/txt_description"), "Not enough Mana.\nGo to the store?");
}

TEST_F(ClickMissionTest, TheTutorialGivesEachBoosterOnceForFree) {
    prefs.SetInt(SaveKey::Tutorial_SavePoint, ToInt(eNeedSavingTutorialStep::Used_ClickMissionBooster1));
    // No Mana is added, so the factor of 5 below can only come from the tutorial's gift.
    StartWith({1});
    Press(BOOSTER);
    EXPECT_EQ(mission().BoosterCoef(), 5);
    EXPECT_EQ(prefs.GetInt(SaveKey::Tutorial_SavePoint, 0),
              ToInt(eNeedSavingTutorialStep::Used_ClickMissionBooster2));
    EXPECT_EQ(save().Mana(), 0);
}

}  // namespace
