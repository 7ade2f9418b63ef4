/*
 * Checks one worker's record: the prices of its upgrades, the worth and making time of its gifts,
 * and how gifts are made, stored and paid out. The formula tests build a free-standing AlbaData at
 * a chosen level. The tests that change state start the game first and use the worker held by the
 * assets, because they also follow the values into the saved preferences and the player's gold.
 */
#include "economy/AlbaData.h"

#include <gtest/gtest.h>

#include <cmath>

#include "data/AlbaConfig.h"
#include "support/GameFixture.h"

namespace {

class AlbaDataTest : public GameFixture {
protected:
    // Builds a worker at any level without hiring it; both upgrade levels default to 1, the level
    // that hiring gives, and no gifts are waiting.
    static AlbaData Worker(int index, int level, int makeLv = 1, int keepLv = 1, int made = 0,
                           int waiting = 0) {
        return AlbaData(index, level, makeLv, keepLv,
                        AlbaConfig::DEFAULT_TIME_TO_MAKE_GIFT[static_cast<size_t>(index)], made, waiting);
    }
};

TEST_F(AlbaDataTest, UpgradePricesAtWorkedValues) {
    struct Case {
        int index;
        int level;
        double levelUpCost;
        double tolerance;
    };
    // A tolerance of 0 asks for exact equality, used for the hiring prices at level 0. At level 10
    // the power part is 1e5 * 1.05^10 * 0.3, about 48,866.8, and the linear part adds 55,000.
    const Case cases[] = {
        {0, 0, 10000.0, 0.0},  // worker 0 is hired for 10000, not its table cost
        {0, 1, 32500.00, 0.01}, {0, 10, 103866.8, 0.05}, {1, 0, 1e6, 0.0},
        {1, 1, 115000.0, 0.05}, {10, 0, 2e15, 0.0},
    };
    for (const Case& c : cases) {
        const AlbaData alba = Worker(c.index, c.level);
        if (c.tolerance == 0.0) {
            EXPECT_EQ(alba.LevelUpCost(), c.levelUpCost) << "worker " << c.index << " level " << c.level;
        } else {
            EXPECT_NEAR(alba.LevelUpCost(), c.levelUpCost, c.tolerance)
                << "worker " << c.index << " level " << c.level;
        }
    }
    EXPECT_EQ(Worker(0, 1, 1, 1).MakeGiftLevelUpCost(), 130000.0);
    EXPECT_EQ(Worker(0, 1, 1, 1).KeepGiftLevelUpCost(), 120000.0);
}

TEST_F(AlbaDataTest, LevelUpCostKeepsTheSinglePrecisionPower) {
    // 1.05 raised in single precision differs from the double power in the eighth digit.
    const AlbaData alba = Worker(0, 1);
    // Only the power is single precision; the rest of the sum is done in double. Widening 1.05f
    // first keeps its error, so the result is close to 32,500 but not equal to it.
    const double withFloat = 1e5 * static_cast<double>(1.05f) * 0.3 + 1e5 * 1 * 0.01 * 1.0;
    EXPECT_EQ(alba.LevelUpCost(), withFloat);
    EXPECT_NE(alba.LevelUpCost(), 32500.0);
}

TEST_F(AlbaDataTest, GiftPriceTimeAndCapacity) {
    EXPECT_EQ(Worker(0, 1).GetAlbaTickAddLv(0), 4000.0);
    // The level bonus is 1 % for each level above the first: 2,000 * 10 * 1.09 + 2,000 = 23,800.
    EXPECT_NEAR(Worker(0, 10).GetAlbaTickAddLv(0), 23800.0, 1e-3);
    EXPECT_EQ(Worker(0, 1, 1).TimeToMakeGift(0), 5.0f);
    EXPECT_EQ(Worker(0, 1, 41).TimeToMakeGift(0), 1.0f);
    EXPECT_EQ(Worker(10, 1, 41).TimeToMakeGift(0), 320.0f);
    EXPECT_EQ(Worker(0, 1, 1, 1).KeepableGiftCnt(0), 10);
    // The bonus percentage stops at 300 % (level 301).
    const AlbaData veteran = Worker(0, 400);
    EXPECT_EQ(veteran.GetAlbaTickAddLv(0), 2000.0 * 400 * 4.0 + 2000.0);
}

TEST_F(AlbaDataTest, GiftPriceWithBuffAndBooster) {
    AlbaData alba = Worker(0, 1);
    EXPECT_EQ(alba.AlbaTick(), 0.0);
    alba.SetAlbaTick(2.0f, 520.0f);
    // The buff is a percentage and the booster a plain factor: 6.2 * 4,000 * 2 = 49,600. Until
    // SetAlbaTick runs the price is 0.
    EXPECT_EQ(alba.AlbaTick(), (1.0 + 520.0 * 0.01) * 4000.0 * 2.0);
}

TEST_F(AlbaDataTest, HiringSetsTheUpgradeLevelsAndWritesThem) {
    StartGame();
    AlbaData& alba = assets().Alba(3);
    // The first level-up is the hiring: it raises the worker from 0 to 1 and sets both upgrade
    // levels to 1. The second one raises the worker's own level.
    alba.LevelUp();
    EXPECT_EQ(alba.Level(), 1);
    EXPECT_EQ(alba.MakeGiftLevel(), 1);
    EXPECT_EQ(alba.KeepGiftLevel(), 1);
    EXPECT_EQ(prefs.GetInt("AlbaLv3"), 1);
    EXPECT_EQ(prefs.GetInt("AlbaMakeGiftLv3"), 1);
    EXPECT_EQ(prefs.GetInt("AlbaKeepGiftLv3"), 1);
    alba.LevelUp();
    EXPECT_EQ(prefs.GetInt("AlbaLv3"), 2);
}

TEST_F(AlbaDataTest, UpgradeLevelsStopAtTheirMaximum) {
    StartGame();
    AlbaData& alba = assets().Alba(0);
    alba.LevelUp();
    // Both loops overshoot on purpose: from level 1, 60 and 120 steps would reach 61 and 121
    // without the limits of 41 and 91.
    for (int i = 0; i < 60; ++i) {
        alba.MakeGiftLevelUp();
    }
    for (int i = 0; i < 120; ++i) {
        alba.KeepGiftLevelUp();
    }
    EXPECT_EQ(alba.MakeGiftLevel(), 41);
    EXPECT_TRUE(alba.IsMakeGiftMaxLevel());
    EXPECT_EQ(alba.KeepGiftLevel(), 91);
    EXPECT_TRUE(alba.IsKeepGiftMaxLevel());
    prefs.DeleteKey("AlbaMakeGiftLv0");
    alba.MakeGiftLevelUp();  // at the maximum the key is still written
    EXPECT_EQ(prefs.GetInt("AlbaMakeGiftLv0"), 41);
}

TEST_F(AlbaDataTest, AFullWorkerMakesNoMoreGifts) {
    StartGame();
    AlbaData& alba = assets().Alba(0);
    alba.LevelUp();
    // Fifteen attempts against a capacity of 10; the five refused ones must not raise the count of
    // gifts made either.
    for (int i = 0; i < 15; ++i) {
        alba.MakeGift();
    }
    EXPECT_EQ(alba.CollectableGiftCnt(), 10);
    EXPECT_EQ(alba.MadeGiftCnt(), 10);
    EXPECT_TRUE(alba.IsCollectableGiftMax());
    EXPECT_EQ(prefs.GetInt("AlbaMadeGiftCnt0"), 10);
    EXPECT_EQ(prefs.GetInt("AlbaCollectableGiftCnt0"), 10);
}

// The level-up price is a float power of 1.05: past the highest level it no longer has a finite price.
TEST(AlbaDataMaxLevel, TheHighestLevelIsTheLastOneGoldCanBuy) {
    for (int i = 0; i < AlbaConfig::ALBA_CNT; ++i) {
        const float makeTime = AlbaConfig::DEFAULT_TIME_TO_MAKE_GIFT[static_cast<size_t>(i)];
        // These workers are built directly, so the test needs no fixture. A float ends near
        // 3.4e38, which 1.05 to the power n passes at about n = 1,819.
        const AlbaData below(i, AlbaConfig::ALBA_MAX_LEVEL - 1, 1, 1, makeTime, 0, 0);
        const AlbaData top(i, AlbaConfig::ALBA_MAX_LEVEL, 1, 1, makeTime, 0, 0);
        EXPECT_TRUE(std::isfinite(below.LevelUpCost())) << "worker " << i;
        EXPECT_TRUE(std::isinf(top.LevelUpCost())) << "worker " << i;
    }
}

TEST_F(AlbaDataTest, CollectingPaysTheGiftPrice) {
    StartGame();
    RunSeconds(2.1);  // the game-start event prices every gift
    AlbaData& alba = assets().Alba(0);
    alba.LevelUp();
    // Prices the gifts again now that the worker is at level 1, so each of the six is worth 4,000.
    save().SetAlbaTick();
    for (int i = 0; i < 6; ++i) {
        alba.MakeGift();
    }
    struct Step {
        int collect;
        int waitingAfter;
        double goldAfter;
    };
    // The rows share one worker and must run in this order: six gifts wait at the start, 4 leaves
    // 2, and the first 0 collects those 2.
    const Step steps[] = {
        {4, 2, 4 * 4000.0},                       // some
        {3, 2, 4 * 4000.0},                       // one more than waits: nothing
        {5, 2, 4 * 4000.0},                       // more than wait: nothing
        {-1, 2, 4 * 4000.0}, {0, 0, 6 * 4000.0},  // all
        {0, 0, 6 * 4000.0},                       // all of none pays 0
    };
    for (const Step& s : steps) {
        // With the key removed, reading back anything but -1 proves that this call wrote the
        // count, even when it collected nothing.
        prefs.DeleteKey("AlbaCollectableGiftCnt0");
        alba.CollectGift(s.collect);
        EXPECT_EQ(alba.CollectableGiftCnt(), s.waitingAfter) << "collect " << s.collect;
        EXPECT_EQ(save().Teddy(), s.goldAfter) << "collect " << s.collect;
        EXPECT_EQ(prefs.GetInt("AlbaCollectableGiftCnt0", -1), s.waitingAfter) << "collect " << s.collect;
    }
    // Collecting does not write the gold key; the tap read-out does that.
    EXPECT_FALSE(prefs.HasKey("Teddy") && prefs.GetDouble("Teddy") == save().Teddy());
}

}  // namespace
