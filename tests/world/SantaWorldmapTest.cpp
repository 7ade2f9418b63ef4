// The world-map places cost a chain store's price each, are bought once, stay bought after a restart,
// and open the ending story when bought.
#include "world/SantaWorldmap.h"

#include <gtest/gtest.h>

#include <string>

#include "WorldFixture.h"
#include "core/ConvertUnit.h"
#include "core/Save.h"
#include "data/Config.h"
#include "platform/engine/Button.h"
#include "platform/engine/Text.h"
#include "ui/PopupMgr.h"
#include "world/WorldMap.h"

namespace {

// Opens the world-map popup in a running world and buys places, by the button or by calling the
// panel's handler. A purchase is followed through the gold, the stored flag, the place's icons and
// the log entry of the ending story. Prices are read from the config table, so the tests hold no
// amounts of their own, and a restart shows which state is kept.
constexpr int PLACE_CNT = 6;
constexpr const char* ENDING_LOG = "card message SantaCards/SantaEnding";

class SantaWorldmapTest : public WorldFixture {
protected:
    // The popup gets a few frames to come up before its labels and buttons are read.
    void Open() {
        StartWorld();
        PopupMgr::Instance()->AddPopup(Find("UI/SantaWorldmap"));
        RunSeconds(0.1);
    }

    SantaWorldmap& Panel() { return *Find("UI/SantaWorldmap")->GetComponent<SantaWorldmap>(); }
    engine::GameObject& Place(int i) { return *Find("UI/SantaWorldmap/WorldMap" + std::to_string(i)); }
    bool ShownBought(int i) { return Place(i).FindChild("purchased")->ActiveSelf(); }
    bool BuyButtonShown(int i) { return Place(i).FindChild("btn_purchase")->ActiveSelf(); }
    void ClickBuy(int i) { Place(i).FindChild("btn_purchase")->GetComponent<engine::Button>()->Click(); }
    bool Stored(int i) { return prefs.GetBool("WorldMap_Purchased" + std::to_string(i), false); }
    double Price(int i) { return Config::CHAINSTORE_PRICE[static_cast<size_t>(i)]; }
    // The balance is emptied first, so that it ends at `gold` whatever was there before.
    void SetGold(double gold) {
        save().SubtractTeddy(save().Teddy(), false);
        save().AddTeddy(gold, true);
    }
};

TEST_F(SantaWorldmapTest, EachPlaceShowsItsChainStorePriceAndNoneIsBoughtAtFirst) {
    Open();
    ASSERT_EQ(Panel().WorldMaps().size(), static_cast<size_t>(PLACE_CNT));
    for (int i = 0; i < PLACE_CNT; ++i) {
        const auto* cost = Place(i).FindChild("btn_purchase/txt_cost")->GetComponent<engine::Text>();
        EXPECT_EQ(cost->GetText(), ConvertUnit::ConvertCash(Price(i), 1, true)) << i;
        EXPECT_FALSE(ShownBought(i)) << i;
        EXPECT_TRUE(BuyButtonShown(i)) << i;
    }
    EXPECT_TRUE(Panel().IsEndingOK());
}

TEST_F(SantaWorldmapTest, BuyingTakesThePriceStoresThePlaceAndOpensTheEnding) {
    Open();
    // One and a half prices pay for one place and leave half a price.
    SetGold(Price(2) * 1.5);
    ClickBuy(2);
    EXPECT_DOUBLE_EQ(save().Teddy(), Price(2) * 1.5 - Price(2));
    EXPECT_TRUE(Stored(2));
    EXPECT_TRUE(ShownBought(2));
    EXPECT_FALSE(BuyButtonShown(2));
    EXPECT_EQ(CountLog(ENDING_LOG), 1);
    for (int i = 0; i < PLACE_CNT; ++i) {
        EXPECT_EQ(Stored(i), i == 2) << i;
    }
}

TEST_F(SantaWorldmapTest, APlaceIsNeverPaidForTwice) {
    Open();
    SetGold(Price(5) * 3.0);
    // The handler is called directly because the buy button is hidden after the first purchase.
    // Three prices less one leave two; a second payment would leave one.
    Panel().OnClickPurchase(5);
    Panel().OnClickPurchase(5);
    EXPECT_DOUBLE_EQ(save().Teddy(), Price(5) * 2.0);
    EXPECT_EQ(CountLog(ENDING_LOG), 1);
}

TEST_F(SantaWorldmapTest, ShortOfGoldOrOutsideThePlacesNothingHappens) {
    Open();
    // The places cost past 10^20 gold, where a few coins fewer cannot be told apart.
    const double gold = Price(0) * 0.999;
    SetGold(gold);
    // 0 is a real place that costs too much here; -1 and 6 lie just past the ends of the range 0
    // to 5.
    for (int index : {0, -1, PLACE_CNT}) {
        Panel().OnClickPurchase(index);
    }
    EXPECT_DOUBLE_EQ(save().Teddy(), gold);
    EXPECT_FALSE(Stored(0));
    EXPECT_FALSE(ShownBought(0));
    EXPECT_EQ(CountLog(ENDING_LOG), 0);
}

TEST_F(SantaWorldmapTest, ABoughtPlaceIsStillBoughtAfterARestartAndCostsNothingMore) {
    Open();
    SetGold(Price(1) * 1.25);
    ClickBuy(1);

    Restart();
    EXPECT_DOUBLE_EQ(save().Teddy(), Price(1) * 1.25 - Price(1)) << "the price paid is kept with the place";
    PopupMgr::Instance()->AddPopup(Find("UI/SantaWorldmap"));
    EXPECT_TRUE(ShownBought(1));
    EXPECT_FALSE(BuyButtonShown(1));
    // Gold for two purchases, so that a refusal comes from the place being bought and not from a
    // lack of gold.
    SetGold(Price(1) * 2.0);
    Panel().OnClickPurchase(1);
    EXPECT_DOUBLE_EQ(save().Teddy(), Price(1) * 2.0);
}

}  // namespace
