// The five asset shops of the main menu: opening, the row and footer texts, the affordability colour,
// buying, selling with the buy button's rest, sell-all with its question, and first purchases.
#include <gtest/gtest.h>

#include <string>

#include "core/ConvertUnit.h"
#include "core/SaveKey.h"
#include "data/AssetKinds.h"
#include "economy/AssetData.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"
#include "platform/headless/AnalyticsRecorder.h"
#include "play/PlayScreenFixture.h"
#include "screens/AssetBuy.h"
#include "screens/AssetItem.h"
#include "story/CardMessage.h"
#include "ui/AssetPanel.h"
#include "ui/FunctionCheckPopup.h"

namespace {

// Object paths as the runtime's Find takes them, with slashes between parent and child. They must
// match the scene's object names exactly, since the helpers below look objects up by these
// strings.
constexpr const char* BUTTONS = "MainMenuUI/PanelMenu/MenuBtns";
constexpr const char* DEER_SHOP = "MainMenuUI/PanelMenu/DeerBuy";
constexpr const char* DEER_ROW0 = "MainMenuUI/PanelMenu/DeerBuy/_deers/AssetItem0";
constexpr const char* TREE_DECO_SHOP = "MainMenuUI/PanelMenu/TreeDecoBuy";

class AssetShopTest : public PlayScreenFixture {
protected:
    // The base set-up runs first, and the services are provided after it with this fixture's
    // recorder among them, so that a purchase event can be read back. Services not named in the
    // list keep the struct's defaults.
    void SetUp() override {
        PlayScreenFixture::SetUp();
        GameServices::Provide({.preferences = &prefs,
                               .localization = &localization,
                               .analytics = &analytics,
                               .webTime = &webTime});
    }

    // Takes a pointer to one of PanelMenu's show methods, so that one helper serves every kind of
    // shop. The menu is opened by its button first because the shop lies over it, and one frame is
    // run before the test looks at anything.
    void OpenShop(void (PanelMenu::*show)()) {
        Press("MainMenuUI/_menuOnBtn");
        (panelMenu().*show)();
        runtime->Step(FRAME);
    }

    // The path must name an object that carries an AssetBuy, as both lookups are dereferenced
    // directly. The result is a reference into the running scene, so it is fetched anew at each
    // use instead of being kept.
    AssetBuy& Shop(const char* path) { return *runtime->Find(path)->GetComponent<AssetBuy>(); }
    std::string Row(const char* row, const char* part) { return std::string(row) + "/" + part; }
    // Expected texts go through the game's own converter, so the tests check which amount a label
    // shows and with how many units, not the number format itself. The purchase price uses 2
    // units; the current price, the totals and the sell-all question use 3.
    static std::string Gold(double amount, int units) {
        return ConvertUnit::ConvertCash(amount, units, true);
    }
    // Prices come from the kind's own data, so a change of balance there does not break the
    // expectations here.
    static double Price(eAssetType type, int index) { return AssetKinds::Of(type).Price(index); }
    std::string Term(std::string_view term) { return localization.Get(term); }

    // Handed to the services by address in SetUp, so it has to be a member of the fixture and not
    // a local of SetUp.
    headless::AnalyticsRecorder analytics;
};

// Goes through the real menu buttons, unlike the other tests, which open a shop through OpenShop.
// Each round ends with the shop and then the menu closed, because the next round starts by
// pressing the button that opens the menu.
TEST_F(AssetShopTest, EachShopButtonOpensItsShopOverTheMenu) {
    struct Case {
        const char* button;
        const char* shop;
        eAssetType type;
    };
    const Case cases[] = {
        {"_lockToBtnsParentDuringtutorial/btn_deer", "DeerBuy", eAssetType::Deer},
        {"_lockToBtnsParentDuringtutorial/btn_treeDeco", "TreeDecoBuy", eAssetType::TreeDeco},
        {"_lockToBtnsParentDuringtutorial/btn_interior", "InteriorBuy", eAssetType::Interior},
        {"_lockToBtnsParentDuringtutorial/btn_happiness", "AlbaHappinessBuy", eAssetType::Happiness},
        {"_lockToBtnsParentDuringtutorial/btn_factory", "FactoryBuy", eAssetType::Factory},
    };
    StartPlay();
    for (const Case& c : cases) {
        Press("MainMenuUI/_menuOnBtn");
        Press(std::string(BUTTONS) + "/" + c.button);
        const std::string shop = std::string("MainMenuUI/PanelMenu/") + c.shop;
        EXPECT_TRUE(Shown(shop)) << c.shop;
        // Two popups are open at this point: the menu and the shop on top of it. The menu's button
        // column is hidden meanwhile, and has to be back once the shop is closed.
        EXPECT_EQ(popupMgr().popupsCount(), 2) << c.shop;
        EXPECT_FALSE(Shown(BUTTONS)) << c.shop;
        AssetBuy* panel = runtime->Find(shop)->GetComponent<AssetBuy>();
        // A fatal check, because the next lines dereference the panel.
        ASSERT_NE(panel, nullptr) << c.shop;
        EXPECT_EQ(panel->AssetType(), c.type);
        EXPECT_EQ(static_cast<int>(panel->Items().size()), AssetKinds::Of(c.type).count) << c.shop;
        Press(shop + "/btn_close");
        EXPECT_FALSE(Shown(shop)) << c.shop;
        EXPECT_TRUE(Shown(BUTTONS)) << c.shop;
        Press("MainMenuUI/PanelMenu/btn_menuOff");
    }
}

// The quick menu's column stands where a shop has its right-hand buy buttons and its close button: while
// the menu is open it steps aside, so a tap there reaches the shop, and it comes back when the menu closes.
// The close button also stands over the right-hand column's first row, which reaches under its corner.
TEST_F(AssetShopTest, TheQuickMenuStepsAsideWhileTheMenuIsOpen) {
    StartPlay();
    // Looks the button up on each call, so every reading is of the current layout. The object can
    // still be found while the menu is open; zero width is what shows that the column has stepped
    // aside.
    const auto quickMenuWidth = [&] {
        return runtime->Find("UI/QuickMenu/autoClickBtn")
            ->GetComponent<engine::RectTransform>()
            ->ScreenRect()
            .width;
    };
    // Without a width above zero at the start, the zero expected below would prove nothing.
    ASSERT_GT(quickMenuWidth(), 0.0f);
    OpenShop(&PanelMenu::ShowDeer);
    EXPECT_EQ(quickMenuWidth(), 0.0f);
    // Every row's buy button, the right-hand column's included, is what a tap on it reaches.
    for (int i = 0; i < AssetKinds::Of(eAssetType::Deer).count; ++i) {
        const std::string button =
            "MainMenuUI/PanelMenu/DeerBuy/_deers/AssetItem" + std::to_string(i) + "/btn_purchase";
        engine::GameObject* target = runtime->Find(button);
        ASSERT_NE(target, nullptr) << button;
        // Casts at the centre of the button's screen rectangle, as a tap there would, so that
        // anything drawn over the button is what gets hit.
        engine::GameObject* hit =
            runtime->RaycastUI(target->GetComponent<engine::RectTransform>()->ScreenRect().Center());
        bool onTheButton = false;
        // The hit may be a child of the button, so the walk goes up through the parents and
        // accepts the button anywhere on the way. If nothing was hit, the loop does not run and
        // the flag stays false.
        for (engine::GameObject* o = hit; o != nullptr; o = o->Parent()) {
            onTheButton = onTheButton || o == target;
        }
        EXPECT_TRUE(onTheButton) << button << " is covered by " << (hit ? hit->Name() : "nothing");
    }
    const std::string close = std::string(DEER_SHOP) + "/btn_close";
    // Tapped by position and not by path, so anything lying over the close button would take the
    // tap and leave the shop open.
    Tap(runtime->Find(close)->GetComponent<engine::RectTransform>()->ScreenRect().Center());
    EXPECT_FALSE(Shown(DEER_SHOP));
    EXPECT_EQ(quickMenuWidth(), 0.0f) << "the menu under the shop is still open";
    Press("MainMenuUI/PanelMenu/btn_menuOff");
    EXPECT_GT(quickMenuWidth(), 0.0f);
}

TEST_F(AssetShopTest, RowsAndFooterShowTheItemsAndTheKindsTotals) {
    // Stored before play starts, so that the game loads them. No purchase flag is written for item
    // 1: a stored earned price is enough for its row to show as purchased further down.
    prefs.SetDouble(SaveKey::Indexed(SaveKey::Deer_Earned_Price, 1), 1234.0);
    prefs.SetFloat(SaveKey::Indexed(SaveKey::Deer_Gift_Buff, 1), 5.0f);
    StartPlay();
    OpenShop(&PanelMenu::ShowDeer);
    const double price0 = Price(eAssetType::Deer, 0);
    EXPECT_EQ(TextAt(Row(DEER_ROW0, "txt_name")), Term("Deer0"));
    EXPECT_EQ(TextAt(Row(DEER_ROW0, "btn_purchase/txt_oldPriceToPurchaseBtn")), Gold(price0, 2));
    EXPECT_EQ(TextAt(Row(DEER_ROW0, "txt_oldprice")), Term("PurchasePrice") + " : " + Gold(price0, 2));
    // An item not yet bought has earned nothing, so its current price equals its purchase price.
    // The two texts still differ in form, as this one uses 3 units instead of 2.
    EXPECT_EQ(TextAt(Row(DEER_ROW0, "txt_nowPrice")), Term("CurrentPrice") + " : " + Gold(price0, 3));
    EXPECT_EQ(TextAt(Row(DEER_ROW0, "txt_giftBuff")), "Gift price +0%");
    EXPECT_FALSE(Shown(Row(DEER_ROW0, "_purchased")));

    const char* row1 = "MainMenuUI/PanelMenu/DeerBuy/_deers/AssetItem1";
    const double price1 = Price(eAssetType::Deer, 1);
    EXPECT_TRUE(Shown(Row(row1, "_purchased")));
    // The earnings keep growing while the game runs, so the expected text is built from the value
    // held now and not from the stored 1234.
    const double earned1 = assets().GetAssetEarnedPrice(eAssetType::Deer, 1);
    EXPECT_GT(earned1, 1234.0) << "it has earned since the start";
    EXPECT_EQ(TextAt(Row(row1, "txt_nowPrice")), Term("CurrentPrice") + " : " + Gold(price1 + earned1, 3));
    EXPECT_EQ(TextAt(Row(row1, "txt_giftBuff")), "Gift price +5%");

    // Item 1 is the only one owned, so the footer's totals are that item's own figures: price1
    // paid, price1 + earned now. The price of item 0 must not be in them.
    const double earned = assets().DeerTotalEarnedPrice();
    EXPECT_EQ(TextAt(std::string(DEER_SHOP) + "/Footer/txt_oldTotalPrice"),
              Term("TotalPurchasePrice") + " : " + Gold(price1, 3));
    EXPECT_EQ(TextAt(std::string(DEER_SHOP) + "/Footer/txt_nowTotalPrice"),
              Term("TotalCurrentPrice") + " : " + Gold(price1 + earned, 3));
    EXPECT_EQ(TextAt(std::string(DEER_SHOP) + "/Footer/txt_totalEarnedPrice"),
              Term("TotalEarnedPrice") + " : " + Gold(earned, 3));
    EXPECT_EQ(TextAt(std::string(DEER_SHOP) + "/Footer/txt_totalGiftBuff"), "Gift price +5%");
}

TEST_F(AssetShopTest, HappinessItemsAreLockedUntilTheirWorkerReachesSeventyAndHaveNoBuffTotal) {
    // Worker 2 is put exactly at the limit of 70, so item 2 has to be open. Worker 0 is left as
    // the game starts it, and item 0 stays locked and names that worker in its condition.
    prefs.SetInt(SaveKey::Indexed(SaveKey::AlbaLv, 2), 70);
    StartPlay();
    OpenShop(&PanelMenu::ShowHappiness);
    const std::string shop = "MainMenuUI/PanelMenu/AlbaHappinessBuy";
    EXPECT_TRUE(Shown(shop + "/_happiness/AssetItem0/_lock"));
    EXPECT_EQ(TextAt(shop + "/_happiness/AssetItem0/_lock/txt_lockCondition"),
              "Raise " + Term("Alba0") + " to Lv.70 first!");
    EXPECT_FALSE(Shown(shop + "/_happiness/AssetItem2/_lock"));
    // The label does not exist in this shop at all, so the lookup itself gives null. A label that
    // was merely hidden would fail here.
    EXPECT_EQ(runtime->Find(shop + "/Footer/txt_totalGiftBuff"), nullptr);
}

// Strictly more gold than the price colours the row; with exactly the price it stays plain, yet buys.
TEST_F(AssetShopTest, TheAffordableColourNeedsStrictlyMoreGoldThanThePrice) {
    const double price = Price(eAssetType::Deer, 0);
    struct Case {
        double gold;
        engine::Color colour;
    };
    StartPlay();
    OpenShop(&PanelMenu::ShowDeer);
    engine::Image* base = runtime->Find(DEER_ROW0)->GetComponent<engine::Image>();
    for (const Case c : {Case{price - 1.0, AssetPanel::STANDARD}, Case{price, AssetPanel::STANDARD},
                         Case{price + 1.0, AssetPanel::AFFORDABLE}}) {
        // Emptying the balance before adding makes it exactly the case's amount, whatever was
        // there before. A difference of one gold decides the colour, so no remainder may be left.
        save().SubtractTeddy(save().Teddy(), false);
        save().AddTeddy(c.gold, false);
        // The colour is not expected in the same frame as the change of gold; a little over a
        // second passes before it is read.
        RunSeconds(1.05);
        EXPECT_EQ(base->color, c.colour) << c.gold;
    }
    // The last case left price + 1, so the balance is set again to exactly the price. The purchase
    // must then succeed and leave zero.
    save().SubtractTeddy(save().Teddy(), false);
    save().AddTeddy(price, false);
    RunSeconds(1.05);
    Press(Row(DEER_ROW0, "btn_purchase"));
    EXPECT_TRUE(assets().IsAssetPurchased(eAssetType::Deer, 0));
    EXPECT_DOUBLE_EQ(save().Teddy(), 0.0);
}

TEST_F(AssetShopTest, BuyingWithoutEnoughGoldDoesNothing) {
    StartPlay();
    OpenShop(&PanelMenu::ShowDeer);
    // The starting gold is recorded and not assumed. The test relies on its being less than the
    // price of deer 0.
    const double gold = save().Teddy();
    Press(Row(DEER_ROW0, "btn_purchase"));
    EXPECT_FALSE(assets().IsAssetPurchased(eAssetType::Deer, 0));
    EXPECT_DOUBLE_EQ(save().Teddy(), gold);
    EXPECT_TRUE(Shown(DEER_SHOP));
}

// The first purchase ever closes the screens and asks for the item's card 2.5 s later; after a sale,
// buying the same item again does neither.
TEST_F(AssetShopTest, AFirstPurchaseHasItsEffectsOnceEver) {
    const double price = Price(eAssetType::TreeDeco, 0);
    const std::string card = "card message " + AssetItem::CardSetName(eAssetType::TreeDeco, 0);
    StartPlay();
    // Three times the price covers both purchases below without counting on what the sale between
    // them pays.
    save().AddTeddy(price * 3.0, false);
    OpenShop(&PanelMenu::ShowTreeDeco);
    const std::string row = std::string(TREE_DECO_SHOP) + "/_treeDecoes/AssetItem0";
    Press(row + "/btn_purchase");
    EXPECT_TRUE(assets().IsAssetPurchased(eAssetType::TreeDeco, 0));
    EXPECT_TRUE(prefs.GetBool(SaveKey::Indexed(SaveKey::TreeDeco_Have_Purchased, 0), false));
    EXPECT_TRUE(popupMgr().IsStackClean()) << "a first purchase closes every screen";
    EXPECT_EQ(TextAt("MainMenuUI/PanelMenu/MenuBtns/_lockToBtnsParentDuringtutorial/btn_treeDeco/"
                     "txt_treeDecoPurchased"),
              "( 1 / 7 )");
    // The two waits enclose the delay of 2.5 s: after 2.4 s no card has been asked for, and after
    // 2.6 s in all exactly one has.
    RunSeconds(2.4);
    EXPECT_EQ(CountLog(card), 0);
    RunSeconds(0.2);
    EXPECT_EQ(CountLog(card), 1);
    EXPECT_EQ(analytics.Events(), (std::vector<std::string>{"Asset_Purchase_TreeDeco_0"}));
    engine::GameObject* viewer = runtime->Find("UI/CardMessage");
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->GetComponent<CardMessage>()->CardSetName(), "SantaCards/SantaTreeDeco/TreeDeco01");
    // The card viewer is dismissed before the menu is used again. The shop has to be reopened too,
    // since the first purchase closed every screen.
    Press("UI/CardMessage/bg/pageClicker");
    EXPECT_EQ(runtime->Find("UI/CardMessage"), nullptr);

    OpenShop(&PanelMenu::ShowTreeDeco);
    Press(row + "/_purchased/btn_sell");
    // After a sale the buy button rests for a while and is hidden. The wait of 1.3 s outlasts that
    // rest, so the next press finds the button.
    RunSeconds(1.3);
    Press(row + "/btn_purchase");
    EXPECT_TRUE(assets().IsAssetPurchased(eAssetType::TreeDeco, 0));
    EXPECT_TRUE(Shown(TREE_DECO_SHOP)) << "bought again, the shop stays open";
    // Longer than the 2.5 s delay of a card, so a second request would have been logged by now.
    // The counts must stay at one card and one event.
    RunSeconds(3.0);
    EXPECT_EQ(CountLog(card), 1);
    EXPECT_EQ(analytics.Events().size(), 1u);
}

TEST_F(AssetShopTest, ASalePaysPriceAndEarningsAndRestsTheBuyButton) {
    prefs.SetDouble(SaveKey::Indexed(SaveKey::Deer_Earned_Price, 0), 5000.0);
    prefs.SetBool(SaveKey::Indexed(SaveKey::Deer_Have_Purchased, 0), true);
    StartPlay();
    OpenShop(&PanelMenu::ShowDeer);
    const double gold = save().Teddy();
    // Read directly before the sale, because the earnings rise with time and the payment has to
    // match them: price + earned is added to the gold.
    const double earned = assets().GetAssetEarnedPrice(eAssetType::Deer, 0);
    Press(Row(DEER_ROW0, "_purchased/btn_sell"));
    EXPECT_DOUBLE_EQ(save().Teddy(), gold + Price(eAssetType::Deer, 0) + earned);
    EXPECT_FALSE(assets().IsAssetPurchased(eAssetType::Deer, 0));
    EXPECT_FALSE(Shown(Row(DEER_ROW0, "_purchased")));
    EXPECT_FALSE(Shown(Row(DEER_ROW0, "btn_purchase")));
    EXPECT_EQ(
        TextAt("MainMenuUI/PanelMenu/MenuBtns/_lockToBtnsParentDuringtutorial/btn_deer/txt_deerPurchased"),
        "( 0 / 7 )");
    // Brackets the length of the rest: the button is still hidden after 1.1 s and is back after
    // 1.25 s.
    RunSeconds(1.1);
    EXPECT_FALSE(Shown(Row(DEER_ROW0, "btn_purchase")));
    RunSeconds(0.15);
    EXPECT_TRUE(Shown(Row(DEER_ROW0, "btn_purchase")));
}

class AssetShopSellAllTest : public AssetShopTest {
protected:
    // Tree decoration 0 has earned 5 (just bought, small), 1 and 2 more than 10; saving is paused so that
    // the values stay where the test put them.
    void StartWithThreeTreeDecos() {
        // The order matters. Play starts and saving is paused before the values are written, so
        // the running game does not write its own over them; the reload then makes the game take
        // them up.
        StartPlay();
        save().SetSavePause(true);
        prefs.SetDouble(SaveKey::Indexed(SaveKey::TreeDeco_Earned_Price, 0), 5.0);
        prefs.SetDouble(SaveKey::Indexed(SaveKey::TreeDeco_Earned_Price, 1), 10.5);
        prefs.SetDouble(SaveKey::Indexed(SaveKey::TreeDeco_Earned_Price, 2), 400.0);
        ReloadAndStart();
        // A fatal check in a helper leaves only the helper, not the test that called it. Here it
        // keeps the shop from being opened on wrong values.
        ASSERT_DOUBLE_EQ(assets().GetAssetEarnedPrice(eAssetType::TreeDeco, 0), 5.0);
        OpenShop(&PanelMenu::ShowTreeDeco);
    }
    // Reaches the popup through the UI manager, so it can be used only once the main scene is up.
    FunctionCheckPopup& Question() { return *UIManager::Instance()->_popups->_functionCheckPopup; }
};

TEST_F(AssetShopSellAllTest, SellAllAsksWithTheCountAndTheProceedsAndSellsOnlyWhatEarnedMoreThanTen) {
    StartWithThreeTreeDecos();
    // Decoration 0 is left out, as its 5 is not more than 10. Decoration 1 with 10.5 is just above
    // the limit and 2 with 400 far above, and each pays its price as well as its earnings.
    const double proceeds = Price(eAssetType::TreeDeco, 1) + 10.5 + Price(eAssetType::TreeDeco, 2) + 400.0;
    const double gold = save().Teddy();
    Press(std::string(TREE_DECO_SHOP) + "/Footer/btn_allSell");
    ASSERT_TRUE(Question().Owner().ActiveInHierarchy());
    EXPECT_EQ(Question().txt_description->GetText(),
              "Sell 2 items for " + Gold(proceeds, 3) + "? This cannot be undone.");
    EXPECT_TRUE(assets().IsAssetPurchased(eAssetType::TreeDeco, 2)) << "nothing is sold before the answer";

    Press("UI/Popups/_functionCheckPopup/btn_confirm");
    // The gold rises by exactly the sum that the question named, and the counter below drops from
    // three owned to one.
    EXPECT_DOUBLE_EQ(save().Teddy(), gold + proceeds);
    EXPECT_TRUE(assets().IsAssetPurchased(eAssetType::TreeDeco, 0));
    EXPECT_FALSE(assets().IsAssetPurchased(eAssetType::TreeDeco, 1));
    EXPECT_FALSE(assets().IsAssetPurchased(eAssetType::TreeDeco, 2));
    EXPECT_TRUE(Shown(TREE_DECO_SHOP));
    EXPECT_EQ(TextAt("MainMenuUI/PanelMenu/MenuBtns/_lockToBtnsParentDuringtutorial/btn_treeDeco/"
                     "txt_treeDecoPurchased"),
              "( 1 / 7 )");
}

TEST_F(AssetShopSellAllTest, CancelledOrWithNothingAboveTenSellAllSellsNothing) {
    StartWithThreeTreeDecos();
    const double gold = save().Teddy();
    Press(std::string(TREE_DECO_SHOP) + "/Footer/btn_allSell");
    Press("UI/Popups/_functionCheckPopup/btn_cancel");
    EXPECT_DOUBLE_EQ(save().Teddy(), gold);
    EXPECT_EQ(assets().GetAssetPurchasedCount(eAssetType::TreeDeco), 3);

    // Sells the two items above the limit through their own handlers, without the buttons.
    // Decoration 0 with its 5 is then the only one owned, so the sell-all count is 0 although the
    // shop still holds a purchase.
    Shop(TREE_DECO_SHOP)._items[1]->OnClickSell(false);
    Shop(TREE_DECO_SHOP)._items[2]->OnClickSell(false);
    EXPECT_EQ(Shop(TREE_DECO_SHOP).AllSellCount(), 0);
    Press(std::string(TREE_DECO_SHOP) + "/Footer/btn_allSell");
    EXPECT_FALSE(Question().Owner().ActiveInHierarchy()) << "nothing to ask about";
    EXPECT_TRUE(assets().IsAssetPurchased(eAssetType::TreeDeco, 0));
}

}  // namespace
