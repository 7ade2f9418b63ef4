/*
 * Checks what owning an asset does over time: the value and gift buff it takes on purchase, the
 * earnings added each second, and what a sale pays back. Purchases and sales go mostly through
 * Trade, as in the shops, while the game clock is moved on by RunSeconds so that AssetManager can
 * add earnings. The results are read from the assets, the gold and the saved preferences, which
 * have to agree. Later tests cover the exceptions: chain stores, happiness items, paused saving
 * and a restart.
 */
#include "economy/AssetData.h"

#include <gtest/gtest.h>

#include "data/AssetKinds.h"
#include "data/Config.h"
#include "economy/AssetManager.h"
#include "economy/Trade.h"
#include "support/GameFixture.h"

namespace {

class AssetDataTest : public GameFixture {
protected:
    // Each test begins after the game-start event, so time run later in a test holds only its own
    // effects.
    void SetUp() override {
        GameFixture::SetUp();
        StartGame();
        RunSeconds(2.1);
    }

    // Buys through the shops' own operation, with the gold for it given first. True on a first purchase.
    bool Buy(eAssetType type, int index) {
        save().AddTeddy(AssetKinds::Of(type).Price(index), false);
        return Trade::BuyAsset(save(), type, index) == eTradeResult::FirstPurchase;
    }
    void Sell(eAssetType type, int index) { Trade::SellAsset(save(), type, index); }
};

TEST_F(AssetDataTest, BuyingSetsValueAndCappedBuffOnce) {
    EXPECT_TRUE(Buy(eAssetType::Deer, 0));
    // A bought item starts with one second of earnings as its value, not 0; the multiples of the
    // rate in the tests below all include this first share.
    EXPECT_EQ(assets().GetAssetEarnedPrice(eAssetType::Deer, 0), Config::GetDeerEarnedPerSec(0));
    EXPECT_EQ(assets().GetAssetGiftBuff(eAssetType::Deer, 0), 5.0f);
    EXPECT_TRUE(prefs.GetBool("Deer_Have_Purchased0"));
    // Selling leaves the have-purchased flag set, so buying again restores value and buff but no
    // longer counts as a first purchase.
    Sell(eAssetType::Deer, 0);
    EXPECT_FALSE(Buy(eAssetType::Deer, 0));  // not a first purchase any more
    EXPECT_EQ(assets().GetAssetEarnedPrice(eAssetType::Deer, 0), Config::GetDeerEarnedPerSec(0));
    EXPECT_EQ(assets().GetAssetGiftBuff(eAssetType::Deer, 0), 5.0f);
}

TEST_F(AssetDataTest, FirstPurchaseFlushesAndIsAnnounced) {
    int announced = 0;
    save().firstPurchased.AddListener([&](eAssetType type, int index) {
        EXPECT_EQ(type, eAssetType::Interior);
        EXPECT_EQ(index, 4);
        ++announced;
    });
    // The count is taken before both purchases, so the single extra flush belongs to the first
    // one; the repeat neither flushes nor announces.
    const int flushes = prefs.FlushCount();
    Buy(eAssetType::Interior, 4);
    Buy(eAssetType::Interior, 4);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(prefs.FlushCount(), flushes + 1);
    // The interior's increment of 20 is capped at 15 even when bought twice.
    EXPECT_EQ(assets().GetAssetGiftBuff(eAssetType::Interior, 4), 15.0f);
}

TEST_F(AssetDataTest, TotalGiftBuffWithEverythingOwned) {
    for (eAssetType type : {eAssetType::Deer, eAssetType::TreeDeco, eAssetType::Interior,
                            eAssetType::Happiness, eAssetType::Factory}) {
        for (int i = 0; i < AssetData::ItemCount(type); ++i) {
            Buy(type, i);
        }
    }
    assets().PurchaseChainStore(0);
    // Item counts times caps: 7 * 5 for reindeer, 7 * 10 for tree decorations, 13 * 15 for
    // interiors and 11 * 20 for factories make 35 + 70 + 195 + 220 = 520. Happiness items and the
    // chain store add no buff.
    EXPECT_EQ(assets().TotalGiftBuff(), 520.0f);
    EXPECT_EQ(assets().DeerTotalGiftBuff(), 35.0f);
    EXPECT_EQ(assets().FactoryTotalGiftBuff(), 220.0f);
    // Chain-store tills are not part of the total earned value.
    double expected = 0.0;
    for (eAssetType type : {eAssetType::TreeDeco, eAssetType::Interior, eAssetType::Deer,
                            eAssetType::Happiness, eAssetType::Factory}) {
        for (int i = 0; i < AssetData::ItemCount(type); ++i) {
            expected += assets().GetAssetEarnedPrice(type, i);
        }
    }
    EXPECT_DOUBLE_EQ(assets().TotalEarnedPrice(), expected);
}

TEST_F(AssetDataTest, ReindeerEarnsItsSinglePrecisionRateEverySecondFromOneSecondAfterPurchase) {
    const double rate = Config::GetDeerEarnedPerSec(0);
    EXPECT_EQ(rate, 1e9 * 0.0005000000237487257);
    EXPECT_NEAR(rate, 500000.02, 0.01);
    EXPECT_FALSE(AssetManager::Instance()->IsEarning(eAssetType::Deer));
    Buy(eAssetType::Deer, 0);
    EXPECT_TRUE(AssetManager::Instance()->IsEarning(eAssetType::Deer));
    // Stops just short of the first full second, then steps past it. The clock stands at 1.05 and
    // later 4.05 seconds, so one and then four payments join the starting share.
    RunSeconds(0.95);
    EXPECT_EQ(assets().GetAssetEarnedPrice(eAssetType::Deer, 0), rate);
    RunSeconds(0.1);
    EXPECT_EQ(assets().GetAssetEarnedPrice(eAssetType::Deer, 0), 2 * rate);
    RunSeconds(3.0);
    EXPECT_EQ(assets().GetAssetEarnedPrice(eAssetType::Deer, 0), 5 * rate);
    EXPECT_EQ(prefs.GetDouble("Deer_Earned_Price0"), 5 * rate);
}

TEST_F(AssetDataTest, SellingPaysPriceAndEarningsAndStopsTheProcess) {
    Buy(eAssetType::Factory, 2);
    RunSeconds(10.0);
    const double r = Config::GetFactoryEarnedPerSec(2);
    // Ten seconds of payments plus the share given at purchase.
    EXPECT_EQ(assets().GetAssetEarnedPrice(eAssetType::Factory, 2), 11 * r);
    const double gold = save().Teddy();
    Sell(eAssetType::Factory, 2);
    EXPECT_EQ(save().Teddy(), gold + Config::FACTORY_PRICE[2] + 11 * r);
    // The default of -1 tells a stored 0 from a missing key: the sale writes zeros rather than
    // deleting the entries.
    EXPECT_EQ(prefs.GetDouble("Factory_Earned_Price2", -1.0), 0.0);
    EXPECT_EQ(prefs.GetFloat("Factory_Gift_Buff2", -1.0f), 0.0f);
    EXPECT_TRUE(prefs.GetBool("Factory_Have_Purchased2"));
    EXPECT_FALSE(AssetManager::Instance()->IsEarning(eAssetType::Factory));
    // Time runs on after the sale to show that no late payment reaches the sold item.
    RunSeconds(2.0);
    EXPECT_EQ(assets().GetAssetEarnedPrice(eAssetType::Factory, 2), 0.0);
}

TEST_F(AssetDataTest, IgnoredRequests) {
    const double gold = save().Teddy();
    const int flushes = prefs.FlushCount();
    int changes = 0;
    save().holdingsChanged.AddListener([&] { ++changes; });
    Sell(eAssetType::Deer, 1);  // not owned: nothing, not even a flush
    EXPECT_EQ(prefs.FlushCount(), flushes);
    EXPECT_EQ(changes, 0);
    // Called on the assets directly, not through Trade. The request still flushes and reports a
    // change, though the gold stays as it was.
    assets().SellAsset(eAssetType::ChainStore, 0);  // never sold, but the store is flushed
    EXPECT_EQ(prefs.FlushCount(), flushes + 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(save().Teddy(), gold);
    EXPECT_FALSE(assets().PurchaseAssetAndCheckHavePurchased(eAssetType::Alba, 0));
    EXPECT_EQ(assets().GetAssetEarnedPrice(eAssetType::Alba, 0), 0.0);
}

TEST_F(AssetDataTest, HappinessCountsAsOwnedOnlyFromWorkerLevelThirty) {
    Buy(eAssetType::Happiness, 2);
    RunSeconds(1.05);
    EXPECT_EQ(assets().GetAssetEarnedPrice(eAssetType::Happiness, 2),
              2 * Config::GetHappinessEarnedPerSec(2));
    struct Case {
        int workerLevel;
        bool owned;
    };
    AlbaData& worker = assets().Alba(2);
    // The worker is only ever raised, so the levels must be listed in rising order. Happiness item
    // 2 is tied to worker 2, and the pairs 29 and 30 pin the exact threshold.
    for (const Case c : {Case{25, false}, Case{29, false}, Case{30, true}, Case{31, true}}) {
        while (worker.Level() < c.workerLevel) {
            worker.LevelUp();
        }
        EXPECT_EQ(assets().IsAssetPurchased(eAssetType::Happiness, 2), c.owned) << "level " << c.workerLevel;
        // The count and the earning go by the value alone.
        EXPECT_EQ(assets().GetAssetPurchasedCount(eAssetType::Happiness), 1) << "level " << c.workerLevel;
    }
}

TEST_F(AssetDataTest, PausedSavingTakesNoValueOrBuff) {
    save().SetSavePause(true);
    // The purchase still reports a first purchase, although the item gets neither value nor buff
    // and so does not count as owned.
    EXPECT_TRUE(Buy(eAssetType::TreeDeco, 1));
    EXPECT_FALSE(assets().IsAssetPurchased(eAssetType::TreeDeco, 1));
    EXPECT_EQ(assets().GetAssetGiftBuff(eAssetType::TreeDeco, 1), 0.0f);
}

TEST_F(AssetDataTest, ChainStoreTillRestartsAtOneSecondOfEarnings) {
    assets().PurchaseChainStore(3);
    // The till was filled without going through Trade, so the test itself has the manager check
    // for earnings before time runs.
    AssetManager::Instance()->CheckEarnedProcess();
    RunSeconds(4.0);
    const double r = Config::GetChainStoreEarnedPerSec(3);
    EXPECT_EQ(assets().GetAssetEarnedPrice(eAssetType::ChainStore, 3), 5 * r);
    // Buying a store again replaces the till instead of adding to it: 5 * r falls back to r.
    assets().PurchaseChainStore(3);
    EXPECT_EQ(assets().GetAssetEarnedPrice(eAssetType::ChainStore, 3), r);
    // Whatever was not flushed is lost here, so finding r afterwards shows that the purchase
    // flushed the new till.
    prefs.DropUnflushed();
    EXPECT_EQ(prefs.GetDouble("ChainStore_Earned_Price3"), r);
}

TEST_F(AssetDataTest, HoldingsSurviveARestart) {
    Buy(eAssetType::Interior, 0);
    assets().Alba(1).LevelUp();
    RunSeconds(2.0);
    // Saved before the value is read and with no time run in between, so the stored figure and the
    // remembered one are the same.
    save().SaveAll();
    const double value = assets().GetAssetEarnedPrice(eAssetType::Interior, 0);

    // The old runtime goes first, then the unflushed writes, so the new runtime can load only what
    // SaveAll made lasting.
    runtime.reset();
    prefs.DropUnflushed();
    SetUpRuntimeAgain();
    EXPECT_EQ(assets().GetAssetEarnedPrice(eAssetType::Interior, 0), value);
    EXPECT_EQ(assets().GetAssetGiftBuff(eAssetType::Interior, 0), 15.0f);
    EXPECT_EQ(assets().Alba(1).Level(), 1);
    EXPECT_EQ(assets().Alba(1).MakeGiftLevel(), 1);
    // The earning resumes when the first frame begins.
    RunSeconds(1.05);
    EXPECT_GT(assets().GetAssetEarnedPrice(eAssetType::Interior, 0), value);
}

}  // namespace
