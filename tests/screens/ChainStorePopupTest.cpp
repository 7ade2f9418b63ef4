// The chain-store popup: stores bought once, each till collected by hand with its button's rest, and
// collect-all with its own rest and its floor.
#include <gtest/gtest.h>

#include <string>

#include "core/ConvertUnit.h"
#include "core/SaveKey.h"
#include "core/Util.h"
#include "data/Config.h"
#include "economy/AssetData.h"
#include "economy/Trade.h"
#include "play/PlayScreenFixture.h"
#include "screens/ChainStoreItem.h"
#include "screens/ChainStorePopup.h"
#include "screens/TermText.h"

namespace {

constexpr const char* POPUP = "UI/Popups/_chainStorePopup";
constexpr const char* COUNT =
    "MainMenuUI/PanelMenu/MenuBtns/_lockToBtnsParentDuringtutorial/btn_chainStore/txt_chainStorePurchased";

// Expected texts are built from Config, the localization table and ConvertUnit instead of being
// written out, so a changed price or translation does not break these tests.
class ChainStorePopupTest : public PlayScreenFixture {
protected:
    void OpenPopup() {
        Press("MainMenuUI/_menuOnBtn");
        Press("MainMenuUI/PanelMenu/MenuBtns/_lockToBtnsParentDuringtutorial/btn_chainStore");
    }

    // RowPath(0, "txt_name") gives UI/Popups/_chainStorePopup/_items/ChainStoreItem0/txt_name;
    // rows count from 0, like the Config tables.
    static std::string RowPath(int index, const char* part) {
        return std::string(POPUP) + "/_items/ChainStoreItem" + std::to_string(index) + "/" + part;
    }
    static double Price(int index) { return Config::CHAINSTORE_PRICE[static_cast<size_t>(index)]; }
    static double PerSec(int index) { return Config::CHAINSTORE_EARNED_PER_SEC[static_cast<size_t>(index)]; }
    // Reads the waiting gold from the assets, not from the text on the screen, so the two can be
    // checked against each other.
    double Till(int index) { return assets().GetAssetEarnedPrice(eAssetType::ChainStore, index); }
    ChainStorePopup& Popup() { return *runtime->Find(POPUP)->GetComponent<ChainStorePopup>(); }
    // Gives the row's component, which lets a test call a click handler directly even when its
    // button is hidden or not interactable.
    ChainStoreItem& Item(int index) { return *Popup()._items[static_cast<size_t>(index)]; }
    // The units must match the text being compared: 3 for a till or a message, 2 for a price or
    // the footer's total, 1 for the earning per second.
    static std::string Gold(double amount, int units) {
        return ConvertUnit::ConvertCash(amount, units, true);
    }

    // Stores 0 and 1 open, with saving paused so that the tills hold what the test stored.
    void StartWithTwoStores(double till0, double till1) {
        // The first start is there to reach the save and pause it; the reload then reads the tills
        // written to the preferences. No purchase is made: the stored amounts alone make the
        // stores open. Without the pause, a save during the reload could write over them.
        StartPlay();
        save().SetSavePause(true);
        prefs.SetDouble(SaveKey::Indexed(SaveKey::ChainStore_Earned_Price, 0), till0);
        prefs.SetDouble(SaveKey::Indexed(SaveKey::ChainStore_Earned_Price, 1), till1);
        ReloadAndStart();
        save().SetSavePause(false);
    }
};

TEST_F(ChainStorePopupTest, AStoreNotBoughtShowsItsPriceAndEarningAndBuysOnlyWithTheGold) {
    StartPlay();
    OpenPopup();
    ASSERT_TRUE(Shown(POPUP));
    EXPECT_TRUE(Popup().IsInitialized());
    EXPECT_EQ(TextAt(RowPath(0, "txt_name")), localization.Get("ChainStore0"));
    EXPECT_EQ(TextAt(RowPath(0, "_beforePurchase/txt_price")),
              localization.Get("PurchasePrice") + " : " + Gold(Price(0), 2));
    EXPECT_EQ(TextAt(RowPath(0, "_beforePurchase/txt_description")),
              "+ " + Util::GetColorStr("red", Gold(PerSec(0), 1)) + " / " + localization.Get("Sec"));
    EXPECT_FALSE(Shown(RowPath(0, "_purchased")));
    EXPECT_FALSE(ButtonAt(RowPath(0, "_beforePurchase/btn_purchase"))->interactable);

    // Exactly the price is enough.
    save().AddTeddy(Price(0), false);
    // The button is given just over a second to notice the new gold.
    RunSeconds(1.05);
    EXPECT_TRUE(ButtonAt(RowPath(0, "_beforePurchase/btn_purchase"))->interactable);
    Press(RowPath(0, "_beforePurchase/btn_purchase"));
    EXPECT_DOUBLE_EQ(save().Teddy(), 0.0);
    // A new store's till starts with one second's earning, not with zero.
    EXPECT_DOUBLE_EQ(Till(0), PerSec(0));
    EXPECT_TRUE(popupMgr().IsStackClean()) << "buying closes the screens";
    EXPECT_EQ(TextAt(COUNT), "( 1 / 8 )");
    EXPECT_TRUE(Item(0).IsPurchased());
    // The popup is closed by now, so what is on screen would tell nothing about the row.
    // ActiveSelf reads each part's own flag instead.
    EXPECT_TRUE(runtime->Find(RowPath(0, "_purchased"))->ActiveSelf());
    EXPECT_FALSE(runtime->Find(RowPath(0, "_beforePurchase"))->ActiveSelf());
}

TEST_F(ChainStorePopupTest, AStoreIsBoughtOnceItsTillIsNeverBoughtAway) {
    StartPlay();
    // Twice the price leaves one full price after the first purchase, so the second is refused
    // because of ownership and not for lack of gold.
    save().AddTeddy(Price(0) * 2.0, false);
    ASSERT_EQ(Trade::BuyAsset(save(), eAssetType::ChainStore, 0), eTradeResult::Bought);
    // The till must grow past its starting value first; otherwise a second purchase that reset it
    // would go unnoticed.
    RunSeconds(3.0);
    const double till = Till(0);
    ASSERT_GT(till, PerSec(0));
    const double gold = save().Teddy();
    EXPECT_EQ(Trade::BuyAsset(save(), eAssetType::ChainStore, 0), eTradeResult::AlreadyOwned);
    OpenPopup();
    // The same refusal is checked through the row's own handler, called directly because a bought
    // row no longer offers its purchase button.
    Item(0).OnClickPurchase();
    EXPECT_DOUBLE_EQ(save().Teddy(), gold);
    EXPECT_DOUBLE_EQ(Till(0), till);
}

TEST_F(ChainStorePopupTest, ATillIsCollectedOneByOneAndItsButtonRestsAMoment) {
    StartWithTwoStores(1000.0, 2000.0);
    OpenPopup();
    const double gold = save().Teddy();
    const double till = Till(0);
    Press(RowPath(0, "_purchased/btn_getEarned"));
    EXPECT_DOUBLE_EQ(save().Teddy(), gold + till);
    EXPECT_DOUBLE_EQ(Till(0), PerSec(0)) << "the till starts again from one second's earning";
    EXPECT_EQ(MessageText(), TermText::WithValue("Get@Gold", Util::GetColorStr("yellow", Gold(till, 3))));
    EXPECT_EQ(TextAt(RowPath(0, "_purchased/txt_earned")), Gold(PerSec(0), 3));
    EXPECT_FALSE(ButtonAt(RowPath(0, "_purchased/btn_getEarned"))->interactable);
    // Calling the handler goes past the disabled button, so this shows that the handler itself
    // keeps the rest too.
    Item(0).OnClickGetEarned();
    EXPECT_DOUBLE_EQ(save().Teddy(), gold + till) << "a second collection within 1.2 s";
    // 1.1 s is still inside the 1.2 s rest; another 0.15 s makes 1.25 s and ends it.
    RunSeconds(1.1);
    EXPECT_FALSE(ButtonAt(RowPath(0, "_purchased/btn_getEarned"))->interactable);
    RunSeconds(0.15);
    EXPECT_TRUE(ButtonAt(RowPath(0, "_purchased/btn_getEarned"))->interactable);
    EXPECT_DOUBLE_EQ(Till(1), 2000.0) << "the other till was left alone";
}

TEST_F(ChainStorePopupTest, CollectAllEmptiesEveryTillAndRestsBeforeTheNext) {
    StartWithTwoStores(1000.0, 2000.0);
    OpenPopup();
    const double gold = save().Teddy();
    const double total = Till(0) + Till(1);
    Press(std::string(POPUP) + "/Footer/btn_getAllEarned");
    EXPECT_DOUBLE_EQ(save().Teddy(), gold + total);
    EXPECT_DOUBLE_EQ(Till(0), PerSec(0));
    EXPECT_DOUBLE_EQ(Till(1), PerSec(1));
    // The localized text begins with a one-character place for the amount, which replace(0, 1,
    // ...) swaps for the coloured total.
    EXPECT_EQ(MessageText(), localization.Get("GetGoldFromChainStores")
                                 .replace(0, 1, Util::GetColorStr("yellow", Gold(total, 3))));
    EXPECT_EQ(TextAt(std::string(POPUP) + "/Footer/txt_totalEarned"), Gold(PerSec(0) + PerSec(1), 2));

    RunSeconds(1.1);
    // Taken before the refused call, so the later gain of exactly this amount also shows that the
    // refusal took nothing from the tills.
    const double waiting = Till(0) + Till(1);
    const double before = save().Teddy();
    Popup().GetAllChainStoreEarned();
    EXPECT_DOUBLE_EQ(save().Teddy(), before) << "within 1.2 s of the last collect-all";
    RunSeconds(0.15);
    Popup().GetAllChainStoreEarned();
    EXPECT_DOUBLE_EQ(save().Teddy(), before + waiting);
}

// Ten gold or less waiting in all the tills together is not worth collecting.
TEST_F(ChainStorePopupTest, CollectAllLeavesTenGoldOrLess) {
    StartWithTwoStores(4.0, 6.0);
    // Saving is paused again so that the tills stay at 4 and 6, which add up to exactly the floor
    // of ten.
    save().SetSavePause(true);
    OpenPopup();
    // With even a little more in the tills the sum would pass the floor, and the checks below
    // would no longer test the boundary.
    ASSERT_DOUBLE_EQ(Till(0) + Till(1), 10.0);
    const double gold = save().Teddy();
    Popup().GetAllChainStoreEarned();
    EXPECT_DOUBLE_EQ(save().Teddy(), gold);
    EXPECT_DOUBLE_EQ(Till(0), 4.0);
    EXPECT_FALSE(MessageShown());
}

}  // namespace
