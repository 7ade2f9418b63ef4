/*
 * Checks the achievement ladders against a started game: their targets, what each claim pays, and
 * what is stored. The tests change the save or the assets directly, then ask CanClaim and call
 * CurrentStepClear, which must do nothing while the current step's condition is unmet. Several
 * tests depend on that by calling it more often than there are steps to claim.
 */
#include "achievements/AchievementData.h"

#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace {

class AchievementDataTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartGame();
    }
    AchievementData& data() { return save().GetAchievementData(); }
    AchievementItemData& item(eAchievementConditionType type) { return data().Item(type); }
};

// A sample of the ladders is checked in detail, but the count covers them all, so adding a ladder
// means changing the 14.
TEST_F(AchievementDataTest, LaddersHaveTheirTargets) {
    struct Case {
        eAchievementConditionType type;
        int steps;
        int firstTarget;
    };
    const Case cases[] = {
        {eAchievementConditionType::SantaLv, 5, 200},
        {eAchievementConditionType::MakeGiftTotalLv, 5, 30},
        {eAchievementConditionType::HaveGoldenMana, 5, 10},
        {eAchievementConditionType::EmployAlba, 11, 1},
        {eAchievementConditionType::PurchaseInterior, 13, 1},
        {eAchievementConditionType::PurchaseChainStore, 8, 1},
        {eAchievementConditionType::Ads, 1, 10},
    };
    ASSERT_EQ(data().Items().size(), 14u);
    for (const Case& c : cases) {
        // The type's number is printed on failure, as the loop would not otherwise tell which
        // ladder broke.
        EXPECT_EQ(item(c.type).MaxStep(), c.steps) << ToInt(c.type);
        EXPECT_EQ(item(c.type).ConditionValue(), c.firstTarget) << ToInt(c.type);
    }
}

TEST_F(AchievementDataTest, SantaLadderPaysManaThenGoldenManaAtTheLastStep) {
    auto& santa = item(eAchievementConditionType::SantaLv);
    // One below the first target of 200.
    save().SantaLevel = 199;
    EXPECT_FALSE(data().CanClaim(santa));
    // High enough for all five steps, so only the claims themselves move the ladder: four pay one
    // mana each and the fifth pays one golden mana.
    save().SantaLevel = 900;
    for (int step = 0; step < 4; ++step) {
        data().CurrentStepClear(santa);
    }
    EXPECT_EQ(save().Mana(), 4);
    EXPECT_EQ(save().GoldenMana(), 0);
    data().CurrentStepClear(santa);
    EXPECT_EQ(save().GoldenMana(), 1);
    EXPECT_TRUE(santa.IsGetRewardClear());
    // Every step is claimed: the last condition still holds, but nothing more can be claimed.
    EXPECT_TRUE(data().GetCheckClear(santa));
    EXPECT_FALSE(data().CanClaim(santa));
    // A sixth claim must not pay again.
    data().CurrentStepClear(santa);
    EXPECT_EQ(save().GoldenMana(), 1);
    // Only flushed values count from here on, so reading 5 shows that the claims were written
    // through.
    prefs.DropUnflushed();
    EXPECT_EQ(prefs.GetInt("AchievementGetRewardStep0"), 5);
}

// The single step costs 10: of 13 views 3 remain, the step returns to 0, and 3 are too few for
// another claim.
TEST_F(AchievementDataTest, AdsLadderRepeatsAndKeepsTheRest) {
    auto& ads = item(eAchievementConditionType::Ads);
    ads.AddValue(13);
    ASSERT_TRUE(data().CanClaim(ads));
    data().CurrentStepClear(ads);
    EXPECT_EQ(save().Mana(), 1);
    EXPECT_EQ(ads.ValueCount(), 3);
    EXPECT_EQ(ads.GetRewardStep(), 0);
    EXPECT_FALSE(data().CanClaim(ads));
    EXPECT_EQ(prefs.GetInt("AchievementValueCount13"), 3);
}

TEST_F(AchievementDataTest, EmployStepTestsThatOneWorker) {
    auto& employ = item(eAchievementConditionType::EmployAlba);
    // Worker 0 is raised three times, but only the first claim succeeds, since the next step asks
    // for worker 1.
    for (int i = 0; i < 3; ++i) {
        assets().Alba(0).LevelUp();
        data().CurrentStepClear(employ);
    }
    // Step 0 only: workers 1 and 2 are not hired.
    EXPECT_EQ(employ.GetRewardStep(), 1);
    // Hiring worker 2 out of order does not help while worker 1 is missing.
    assets().Alba(2).LevelUp();
    data().CurrentStepClear(employ);
    EXPECT_EQ(employ.GetRewardStep(), 1);
    // Now workers 1 and 2 are both hired, so two claims in a row succeed and the ladder waits for
    // worker 3.
    assets().Alba(1).LevelUp();
    data().CurrentStepClear(employ);
    data().CurrentStepClear(employ);
    EXPECT_EQ(employ.GetRewardStep(), 3);
    EXPECT_FALSE(data().CanClaim(employ));
    assets().Alba(3).LevelUp();
    EXPECT_TRUE(data().CanClaim(employ));
}

TEST_F(AchievementDataTest, PurchaseLaddersFollowTheFirstPurchaseFlags) {
    auto& deer = item(eAchievementConditionType::PurchaseDeer);
    EXPECT_FALSE(data().CanClaim(deer));
    assets().PurchaseAssetAndCheckHavePurchased(eAssetType::Deer, 0);
    assets().SellAsset(eAssetType::Deer, 0);
    EXPECT_TRUE(data().CanClaim(deer));  // the flag stays after the sale
    auto& chain = item(eAchievementConditionType::PurchaseChainStore);
    assets().PurchaseChainStore(0);
    EXPECT_TRUE(data().CanClaim(chain));
}

// The condition looks at the mana held now, not at the most ever held: 20 is enough, and spending
// one makes the step unclaimable again.
TEST_F(AchievementDataTest, HeldManaCanBeSpentBelowTheTarget) {
    auto& mana = item(eAchievementConditionType::HaveMana);
    save().AddMana(20);
    EXPECT_TRUE(data().CanClaim(mana));
    save().SubtractMana(1);
    EXPECT_FALSE(data().CanClaim(mana));
}

// Covers both kinds of progress, a counted value and a claimed step. The items are fetched again
// after the reload instead of being kept in references from before it.
TEST_F(AchievementDataTest, ProgressSurvivesAReload) {
    item(eAchievementConditionType::Ads).AddValue(4);
    save().SantaLevel = 200;
    data().CurrentStepClear(item(eAchievementConditionType::SantaLv));
    runtime->Scenes().ReloadActiveScene();
    EXPECT_EQ(item(eAchievementConditionType::Ads).ValueCount(), 4);
    EXPECT_EQ(item(eAchievementConditionType::SantaLv).GetRewardStep(), 1);
}

}  // namespace
