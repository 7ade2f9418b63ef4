/*
 * Tests how the menu's buttons turn prices, ownership and gold into marks and counts.
 * UpdateMinCost finds the cheapest item still to be had of each kind, with 0 standing for none,
 * and CheckExclamationMark compares the gold with those figures, sets the marks and returns
 * whether the open button deserves one. After taking ownership directly the tests call
 * UpdateMinCost before reading a figure; after a sale they read it straight away.
 */
#include <gtest/gtest.h>

#include "data/AlbaConfig.h"
#include "data/Config.h"
#include "economy/AssetData.h"
#include "play/PlayScreenFixture.h"

namespace {

class MenuBtnsTest : public PlayScreenFixture {
protected:
    // Gives ownership without any gold being added first, so a test can own things while the gold
    // stays at zero.
    void Own(eAssetType type, int index) { assets().PurchaseAssetAndCheckHavePurchased(type, index); }
    void MakeGifts(int count) { assets().Alba(0).AddMadeGiftCnt(count); }
};

TEST_F(MenuBtnsTest, CheapestPricesSkipWhatIsOwnedAndWorkersThatCannotBeHiredYet) {
    StartPlay();
    MenuBtns& m = menuBtns();
    EXPECT_EQ(m._albaEmployMinCost, AlbaConfig::ALBA_COST[0]);
    EXPECT_EQ(m._albaReinforceMinCost, 0.0) << "nobody is hired";
    EXPECT_EQ(m._deerMinCost, Config::DEER_PRICE[0]);
    EXPECT_EQ(m._chainStoreMinCost, Config::CHAINSTORE_PRICE[0]);

    Own(eAssetType::Deer, 0);
    m.UpdateMinCost();
    EXPECT_EQ(m._deerMinCost, Config::DEER_PRICE[1]);
    for (int i = 1; i < Config::DEER_CNT; ++i) {
        Own(eAssetType::Deer, i);
    }
    // With every reindeer owned there is no price left, and the figure falls back to 0.
    m.UpdateMinCost();
    EXPECT_EQ(m._deerMinCost, 0.0);

    // The second worker can be hired once the first has reached level 10.
    struct Case {
        int worker0Level;
        double employ;
    };
    // At level 9 the first worker is already hired and the second is not yet available, so there
    // is nobody to hire and the figure is 0. At level 10 the second worker's cost appears.
    for (const Case& c : {Case{9, 0.0}, Case{10, AlbaConfig::ALBA_COST[1]}}) {
        prefs.SetInt("AlbaLv0", c.worker0Level);
        // The level is written to the preferences, so it counts only once the assets have been
        // loaded again.
        assets().Load();
        m.UpdateMinCost();
        EXPECT_EQ(m._albaEmployMinCost, c.employ) << "first worker at level " << c.worker0Level;
        EXPECT_EQ(m._albaReinforceMinCost, assets().Alba(0).LevelUpCost())
            << "a single hired worker offers its level-up";
    }
}

TEST_F(MenuBtnsTest, MarksNeedMoreGoldThanACheapestPriceAboveTenAndAnOpenLock) {
    StartPlay();
    MenuBtns& m = menuBtns();
    struct Case {
        const char* what;
        double gold;
        int madeGifts;
        bool deer, treeDeco, anyKind;
    };
    const double deer = Config::DEER_PRICE[0];
    const double treeDeco = Config::TREE_DECO_PRICE[0];
    // The rows build on one another: gifts can only be added, so their counts must not fall from
    // row to row. In the first row neither of the two marks shows, yet the result is true because
    // another kind is affordable.
    const Case cases[] = {
        {"exactly the reindeer price", deer, 0, false, false, true},
        {"just over it", deer + 1.0, 0, true, false, true},
        {"tree decorations still locked", treeDeco + 1.0, 9999, true, false, true},
        {"tree decorations open", treeDeco + 1.0, 10000, true, true, true},
    };
    for (const Case& c : cases) {
        // Brings the gold to the row's amount from either side: when less is held than wanted, the
        // difference is negative and subtracting it adds gold.
        save().SubtractTeddy(save().Teddy() - c.gold, false);
        MakeGifts(c.madeGifts - assets().GetTotalMadeGiftCnt());
        EXPECT_EQ(m.CheckExclamationMark(), c.anyKind) << c.what;
        EXPECT_EQ(m._deerExclamation->ActiveSelf(), c.deer) << c.what;
        EXPECT_EQ(m._treeDecoExclamation->ActiveSelf(), c.treeDeco) << c.what;
    }
}

TEST_F(MenuBtnsTest, TheUpgradeMarkAndCheapPricesDoNotMarkTheOpenButton) {
    StartPlay();
    MenuBtns& m = menuBtns();
    save().AddTeddy(50.0, false);
    // The figures are set by hand after the start. 50 gold is more than the reindeer's 10, but a
    // price of ten or less does not count. It also covers the upgrade's 20, which raises its own
    // mark without changing the result.
    m._albaEmployMinCost = 0.0;
    m._deerMinCost = 10.0;  // ten or less never marks
    m._albaReinforceMinCost = 20.0;
    m._treeDecoMinCost = m._interiorMinCost = m._happinessMinCost = m._factoryMinCost = m._chainStoreMinCost =
        0.0;
    EXPECT_FALSE(m.CheckExclamationMark());
    EXPECT_FALSE(m._deerExclamation->ActiveSelf());
    EXPECT_TRUE(m._albaReinforceMark->ActiveSelf());
}

TEST_F(MenuBtnsTest, OwnedCountsFollowBuyingAndSelling) {
    StartPlay();
    EXPECT_EQ(menuBtns().txt_deerPurchased->GetText(), "( 0 / 7 )");
    EXPECT_EQ(menuBtns().txt_interiorPurchased->GetText(), "( 0 / 13 )");
    EXPECT_EQ(menuBtns().txt_chainStorePurchased->GetText(), "( 0 / 8 )");
    // Items 4 and 5 are owned but not the ones before them, so the text must count what is owned
    // and not the highest index.
    Own(eAssetType::Interior, 4);
    Own(eAssetType::Interior, 5);
    menuBtns().UpdatePurchasedCountText();
    EXPECT_EQ(menuBtns().txt_interiorPurchased->GetText(), "( 2 / 13 )");
}

TEST_F(MenuBtnsTest, ASaleRefreshesTheCheapestPrices) {
    StartPlay();
    Own(eAssetType::Deer, 0);
    menuBtns().UpdateMinCost();
    ASSERT_EQ(menuBtns()._deerMinCost, Config::DEER_PRICE[1]);
    assets().SellAsset(eAssetType::Deer, 0);
    // Read without calling UpdateMinCost, so the sale itself must have brought the first price
    // back.
    EXPECT_EQ(menuBtns()._deerMinCost, Config::DEER_PRICE[0]);
}

// A reference the builder left empty is named once, and the menu then shows nothing instead of failing
// on its next refresh.
TEST_F(MenuBtnsTest, AMissingReferenceIsNamedOnceAndNothingIsShown) {
    StartPlay();
    MenuBtns& m = menuBtns();
    // Kept before the reference is emptied, so the mark's state can still be read at the end.
    engine::GameObject* mark = m._factoryExclamation;
    m._factoryExclamation = nullptr;
    m.txt_totalMadeGiftCnt = nullptr;
    log.clear();
    // Init looks for empty references. The log was cleared just before, so its single line comes
    // from this call and names both missing ones.
    m.Init();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("txt_totalMadeGiftCnt, Factory mark"), std::string::npos) << log[0];
    // Gold enough for any reindeer would raise its mark on the next check of a complete menu.
    save().AddTeddy(1e30, false);
    EXPECT_FALSE(m.CheckExclamationMark());
    // Leaves time for the regular refresh, which must neither raise a mark nor log the missing
    // references again.
    RunSeconds(1.5);
    EXPECT_FALSE(m._deerExclamation->ActiveSelf());
    EXPECT_FALSE(mark->ActiveSelf());
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
