// Damaged stored numbers (a hand-edited file, a cloud record written back): every level, step, count and
// buff outside what play can reach loads as its default, with one line in the log naming key and value.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "core/SaveKey.h"
#include "support/GameFixture.h"

namespace {

constexpr int INT_MAX_VALUE = std::numeric_limits<int>::max();

// One stored key together with the largest value that still loads, inclusive, and the way to read
// the loaded result. The reader takes the Save as an argument, so it looks the value up afresh
// after each Load instead of holding on to an object from an earlier one.
struct IntFamily {
    std::string key;
    int max;
    std::function<int(Save&)> loaded;
};

int Step(Save& save, eAchievementConditionType type) {
    return save.GetAchievementData().Item(type).GetRewardStep();
}
int Value(Save& save, eAchievementConditionType type) {
    return save.GetAchievementData().Item(type).ValueCount();
}

// One key of every int family, with the largest value play can store there.
std::vector<IntFamily> IntFamilies() {
    using T = eAchievementConditionType;
    // The caps written as plain numbers are inclusive: AlbaMakeGiftLv4 accepts 41 and turns 42
    // into 0. INT_MAX_VALUE marks a count without a cap of its own, where just the negative values
    // are out of range.
    return {
        {"Mana", INT_MAX_VALUE, [](Save& s) { return s.Mana(); }},
        {"GoldenMana", INT_MAX_VALUE, [](Save& s) { return s.GoldenMana(); }},
        {"SantaLv", Save::SANTA_LEVEL_MAX, [](Save& s) { return s.SantaLevel; }},
        {"SawAdCnt", INT_MAX_VALUE, [](Save& s) { return s.sawAdCnt; }},
        {"AlbaLv0", AlbaConfig::ALBA_MAX_LEVEL, [](Save& s) { return s.GetAssetData().Alba(0).Level(); }},
        {"AlbaLv10", AlbaConfig::ALBA_MAX_LEVEL, [](Save& s) { return s.GetAssetData().Alba(10).Level(); }},
        {"AlbaMakeGiftLv4", 41, [](Save& s) { return s.GetAssetData().Alba(4).MakeGiftLevel(); }},
        {"AlbaKeepGiftLv4", 91, [](Save& s) { return s.GetAssetData().Alba(4).KeepGiftLevel(); }},
        {"AlbaMadeGiftCnt7", INT_MAX_VALUE, [](Save& s) { return s.GetAssetData().Alba(7).MadeGiftCnt(); }},
        {"AlbaCollectableGiftCnt7", 100,
         [](Save& s) { return s.GetAssetData().Alba(7).CollectableGiftCnt(); }},
        {"AchievementGetRewardStep0", 5, [](Save& s) { return Step(s, T::SantaLv); }},
        {"AchievementGetRewardStep6", 11, [](Save& s) { return Step(s, T::EmployAlba); }},
        {"AchievementGetRewardStep9", 13, [](Save& s) { return Step(s, T::PurchaseInterior); }},
        {"AchievementGetRewardStep12", 8, [](Save& s) { return Step(s, T::PurchaseChainStore); }},
        // The advertisement ladder repeats on its one step and never counts it as claimed.
        {"AchievementGetRewardStep13", 0, [](Save& s) { return Step(s, T::Ads); }},
        {"AchievementValueCount4", INT_MAX_VALUE, [](Save& s) { return Value(s, T::HaveMana); }},
        {"AchievementValueCount13", INT_MAX_VALUE, [](Save& s) { return Value(s, T::Ads); }},
    };
}

class SaveLoadRangeTest : public GameFixture {
protected:
    // Counts the lines that hold both the key in single quotes and the value anywhere in the text.
    // The quotes keep a short key from matching a longer one, as AlbaLv1 would match inside
    // AlbaLv10. The value is a plain substring, so -1 is also found in -100000000; the callers
    // clear the log before each load to keep such lines apart.
    int LogLinesNaming(const std::string& key, const std::string& value) const {
        int n = 0;
        for (const auto& line : log) {
            n += line.find("'" + key + "'") != std::string::npos && line.find(value) != std::string::npos;
        }
        return n;
    }
};

TEST_F(SaveLoadRangeTest, EveryIntFamilyLoadsOutOfRangeValuesAsZeroAndLogsThemOnce) {
    StartGame();
    for (const IntFamily& family : IntFamilies()) {
        // The family's own maximum is in the list as the accepted border value; for the uncapped
        // counts it is the same number as INT_MAX_VALUE and is simply tried twice.
        std::vector<int> values{-1, -100000000, std::numeric_limits<int>::min(), family.max, INT_MAX_VALUE};
        // One above the maximum is the tightest rejected value. The uncapped counts have no such
        // int, and computing it would overflow.
        if (family.max < INT_MAX_VALUE) {
            values.push_back(family.max + 1);
        }
        for (int stored : values) {
            SCOPED_TRACE(family.key + " = " + std::to_string(stored));
            const bool valid = stored >= 0 && stored <= family.max;
            prefs.SetInt(family.key, stored);
            log.clear();
            save().Load();
            EXPECT_EQ(family.loaded(save()), valid ? stored : 0);
            EXPECT_EQ(LogLinesNaming(family.key, std::to_string(stored)), valid ? 0 : 1);
            // The whole log is counted as well, so a complaint about some other key during the
            // same load also fails the test.
            EXPECT_EQ(log.size(), valid ? 0u : 1u);
        }
        // A capped family ends on its rejected maximum + 1. Left in the store, that value would be
        // logged again at each later load and break the exact line count of the next family.
        prefs.DeleteKey(family.key);
    }
}

TEST_F(SaveLoadRangeTest, GiftBuffsOutsideZeroToTheirCapLoadAsZero) {
    StartGame();
    struct Case {
        const char* key;
        eAssetType kind;
        int index;
        float cap;
    };
    const Case families[] = {{"Deer_Gift_Buff2", eAssetType::Deer, 2, 5.0f},
                             {"TreeDeco_Gift_Buff6", eAssetType::TreeDeco, 6, 10.0f},
                             {"Interior_Gift_Buff12", eAssetType::Interior, 12, 15.0f},
                             {"Factory_Gift_Buff0", eAssetType::Factory, 0, 20.0f}};
    constexpr float INF = std::numeric_limits<float>::infinity();
    for (const Case& c : families) {
        // Besides NaN and the infinities the list has 3.4e38, a finite float far above the caps,
        // so a check for finite numbers alone would not pass. The cap itself and 0 are the
        // accepted borders.
        for (float stored : {std::nanf(""), INF, -INF, -1.0f, c.cap + 1.0f, 3.4e38f, c.cap, 0.0f}) {
            SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(stored));
            // Comparisons with NaN are false, so NaN comes out as invalid here without a test of
            // its own.
            const bool valid = stored >= 0.0f && stored <= c.cap;
            prefs.SetFloat(c.key, stored);
            log.clear();
            save().Load();
            EXPECT_EQ(assets().GetAssetGiftBuff(c.kind, c.index), valid ? stored : 0.0f);
            EXPECT_EQ(LogLinesNaming(c.key, "outside"), valid ? 0 : 1);
        }
        prefs.DeleteKey(c.key);
    }
    // A NaN buff would have made every gift price and the gold per second NaN.
    prefs.SetFloat("Deer_Gift_Buff0", std::nanf(""));
    save().Load();
    // The keys of the loop are deleted by now, so no other buff adds to the total. NaN would
    // spread through the sum and compares unequal to 0.
    EXPECT_EQ(assets().TotalGiftBuff(), 0.0f);
}

TEST_F(SaveLoadRangeTest, ANegativeWorkerStepNoLongerReadsBeforeTheRoster) {
    // Stored before the start, so the game's first load already meets the damaged step.
    prefs.SetInt("AchievementGetRewardStep6", -100000000);
    StartGame();
    AchievementData& achievements = save().GetAchievementData();
    const AchievementItemData& employ = achievements.Item(eAchievementConditionType::EmployAlba);
    EXPECT_EQ(employ.CurrentStep(), 0);
    // Step 0 must be judged on the real roster: nobody is hired yet, so there is nothing to claim
    // until worker 0 gains its first level below.
    EXPECT_FALSE(achievements.CanClaim(employ));
    assets().Alba(0).LevelUp();
    EXPECT_TRUE(achievements.CanClaim(employ));
}

TEST_F(SaveLoadRangeTest, ANegativeSantaStepPaysNothingAtLevelZero) {
    prefs.SetInt("AchievementGetRewardStep0", -1);
    StartGame();
    AchievementData& achievements = save().GetAchievementData();
    AchievementItemData& santa = achievements.Item(eAchievementConditionType::SantaLv);
    EXPECT_EQ(santa.ConditionValue(), 200);
    EXPECT_FALSE(achievements.CanClaim(santa));
    // The clear is called although the claim is not allowed. It has to check the condition itself:
    // at level 0 against the required 200 it pays no mana and leaves the step where it was.
    achievements.CurrentStepClear(santa);
    EXPECT_EQ(save().Mana(), 0);
    EXPECT_EQ(santa.GetRewardStep(), 0);
}

TEST_F(SaveLoadRangeTest, TheLevelMaximaAreTheLastLevelsWhosePriceIsFinite) {
    StartGame();
    // Play can buy the level at the maximum but not the one after it.
    save().SantaLevel = Save::SANTA_LEVEL_MAX - 1;
    // The cost is computed from the level held, so the price of reaching the maximum is read one
    // level below it, and the infinite price at the maximum is what ends the buying. A change to a
    // price formula therefore moves the maximum, and the constant has to follow.
    EXPECT_TRUE(std::isfinite(save().SantaCost()));
    EXPECT_TRUE(std::isfinite(save().SantaClick()));
    save().SantaLevel = Save::SANTA_LEVEL_MAX;
    EXPECT_FALSE(std::isfinite(save().SantaCost()));
    EXPECT_TRUE(std::isfinite(save().SantaClick()));
    for (int worker = 0; worker < AlbaConfig::ALBA_CNT; ++worker) {
        SCOPED_TRACE(worker);
        const float makeTime = AlbaConfig::DEFAULT_TIME_TO_MAKE_GIFT[static_cast<size_t>(worker)];
        // 41 and 91 are the caps that the table above gives for the make and keep gift levels. The
        // earnings must stay finite at the top level too, because that level can be owned.
        const AlbaData below(worker, AlbaConfig::ALBA_MAX_LEVEL - 1, 41, 91, makeTime, 0, 0);
        const AlbaData atMax(worker, AlbaConfig::ALBA_MAX_LEVEL, 41, 91, makeTime, 0, 0);
        EXPECT_TRUE(std::isfinite(below.LevelUpCost()));
        EXPECT_FALSE(std::isfinite(atMax.LevelUpCost()));
        EXPECT_TRUE(std::isfinite(atMax.GetAlbaTickAddLv(0)));
    }
}

}  // namespace
