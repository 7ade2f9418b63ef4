// The screens around the advertisements: the confirm popup, the gold offer's timers and formula and its
// payment on every kind of close, the store panel's Mana, support mail and banner, and the rating popup
// and analytics of first purchases.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "AdFixture.h"
#include "ads/GetGoldAds.h"
#include "ads/GetGoldAdsPopup.h"
#include "ads/SupportMail.h"
#include "core/ConvertUnit.h"
#include "core/Save.h"
#include "core/SaveKey.h"
#include "economy/AlbaData.h"
#include "economy/Trade.h"
#include "platform/engine/Image.h"

namespace {

constexpr const char* OFFER = "UI/_getGoldAds/_btn";
constexpr const char* GOLD_POPUP = "UI/Popups/_getGoldAdsPopup";
constexpr const char* STORE = "UI/Popups/_store";
constexpr const char* RATING = "UI/Popups/_ratingPopup";
constexpr const char* CHECK = "UI/Popups/_adsCheckPopup";

class AdScreensTest : public AdFixture {
protected:
    // Both helpers dereference what they find without a check, so a test may use them only after
    // Start() has built the scene.
    GetGoldAds& offer() { return *UIManager::Instance()->_getGoldAds; }
    GetGoldAdsPopup& goldPopup() { return *runtime->Find(GOLD_POPUP)->GetComponent<GetGoldAdsPopup>(); }
    // Seconds since the scene's first frame, when the offer's first timer started.
    void RunUntil(double sceneSeconds) { RunSeconds(sceneSeconds - runtime->Time()); }
};

TEST_F(AdScreensTest, ConfirmPopupRunsItsCallbackAfterClosingAndHidesTheBannerInTheTutorial) {
    Start();
    int confirmed = 0;
    // The callback adds 1 when the popup stack is already empty and 100 when it is not. The one
    // expected value of 1 thus proves both that it ran a single time and that the popup had closed
    // before it.
    popups().OpenAdsCheckPopup([&] { confirmed += popupMgr().IsStackClean() ? 1 : 100; }, eAdType::AutoClick,
                               "icon_autoclick", "Auto click for 15 minutes?", false);
    EXPECT_TRUE(Shown(std::string(CHECK) + "/_adsBanner"));
    EXPECT_EQ(runtime->Find(std::string(CHECK) + "/img_titleIcon")->GetComponent<engine::Image>()->sprite,
              "icon_autoclick");
    EXPECT_EQ(TextAt(std::string(CHECK) + "/txt_description"), "Auto click for 15 minutes?");
    Click(std::string(CHECK) + "/btn_showAd");
    EXPECT_EQ(confirmed, 1) << "the popup closes first, then the callback runs";

    // The last argument is now true, the tutorial case, where the banner must stay hidden.
    // Cancelling has to close the popup without running the callback, so the count stays at 1.
    popups().OpenAdsCheckPopup([&] { ++confirmed; }, eAdType::AutoClick, "icon_autoclick", "free", true);
    EXPECT_FALSE(Shown(std::string(CHECK) + "/_adsBanner"));
    Click(std::string(CHECK) + "/btn_cancel");
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(popupMgr().IsStackClean());
}

TEST_F(AdScreensTest, TheOfferShowsAfter120SecondsThen240AfterEachTap) {
    prefs.SetInt(SaveKey::SawIntro, 1);
    Start();
    RunUntil(119.9);
    EXPECT_FALSE(Shown(OFFER));
    RunUntil(120.1);
    EXPECT_TRUE(Shown(OFFER));
    // Tapping at 300 tells two rules apart. Counted from the first showing at about 120, the offer
    // would be back near 360; counted from the tap it is back near 540, and the check at 239.9
    // seconds after the tap accepts only the second.
    RunUntil(300.0);
    Click(OFFER);
    const double tapped = runtime->Time();
    EXPECT_FALSE(Shown(OFFER));
    EXPECT_TRUE(Shown(GOLD_POPUP));
    Click(std::string(GOLD_POPUP) + "/btn_getReward");
    RunUntil(tapped + 239.9);
    EXPECT_FALSE(Shown(OFFER));
    RunUntil(tapped + 240.1);
    EXPECT_TRUE(Shown(OFFER));
}

TEST_F(AdScreensTest, TheOfferWaitsForTheIntroAndLooksAgainEvery5Seconds) {
    Start();
    // As if the intro had not been seen: the offer reads the flag at each look.
    prefs.SetInt(SaveKey::SawIntro, 0);
    RunUntil(200.0);
    EXPECT_FALSE(Shown(OFFER)) << "the intro story was not seen";
    prefs.SetInt(SaveKey::SawIntro, 1);
    // With a look every 5 seconds, a wait of 5.1 contains one wherever in the period the flag was
    // set.
    RunSeconds(5.1);
    EXPECT_TRUE(Shown(OFFER));
}

TEST_F(AdScreensTest, TheOfferIsASumOverHiredWorkersOnly) {
    Start();
    EXPECT_EQ(GetGoldAds::Offer(assets()), 0.0) << "nobody hired";
    AlbaData& first = assets().Alba(0);
    first.LevelUp();
    // A new worker starts at making and keeping level 1 each.
    ASSERT_EQ(first.MakeGiftLevel() + first.KeepGiftLevel(), 2);
    // The middle factor is 1 plus a tenth of the making and keeping levels together: 2 gives 1.2
    // here, and 5 gives 1.5 for the second worker. The last factor is 7 for worker 0 and 6 for
    // worker 1.
    const double firstShare = first.GetAlbaTickAddLv(0) * 1.2 * 7.0;
    EXPECT_DOUBLE_EQ(GetGoldAds::Offer(assets()), firstShare);
    AlbaData& second = assets().Alba(1);
    second.LevelUp();
    // Two steps in making and one in keeping, on top of the starting 1 + 1, give the 5 asserted
    // below. Unequal steps show that both kinds of level count.
    second.MakeGiftLevelUp();
    second.MakeGiftLevelUp();
    second.KeepGiftLevelUp();
    ASSERT_EQ(second.MakeGiftLevel() + second.KeepGiftLevel(), 5);
    EXPECT_DOUBLE_EQ(GetGoldAds::Offer(assets()), firstShare + second.GetAlbaTickAddLv(0) * 1.5 * 6.0);

    prefs.SetInt(SaveKey::SawIntro, 1);
    RunUntil(121.0);
    Click(OFFER);
    // The popup's amount is compared with a fresh calculation, which matches only while the
    // workers' levels stay as they were at the tap.
    EXPECT_DOUBLE_EQ(goldPopup().GoldValue(), GetGoldAds::Offer(assets()));
}

TEST_F(AdScreensTest, TheGoldPopupPaysOnceOnEveryKindOfClose) {
    // The factor is what the close must pay as a multiple of the offered 1000. Only a watched
    // advertisement pays 5000.
    struct Case {
        const char* name;
        std::function<void()> close;
        double factor;
    };
    const Case cases[] = {
        {"take button", [this] { Click(std::string(GOLD_POPUP) + "/btn_getReward"); }, 1.0},
        {"close button", [this] { Click(std::string(GOLD_POPUP) + "/btn_close"); }, 1.0},
        {"back key",
         [this] {
             // The back key is input, so unlike a direct call it takes a frame before the popup
             // can react to it.
             runtime->GetInput().PressBack();
             Frame();
         },
         1.0},
        {"advertisement watched",
         [this] {
             Click(std::string(GOLD_POPUP) + "/btn_getRewardWithAds");
             WatchAd();
         },
         5.0},
        {"advertisement closed early, then taken",
         [this] {
             // Closing the advertisement early must neither pay nor close the popup. The player
             // can still take the plain amount afterwards, so the whole case pays 1000 and not
             // 6000 or nothing.
             Click(std::string(GOLD_POPUP) + "/btn_getRewardWithAds");
             CloseAdEarly();
             EXPECT_TRUE(Shown(GOLD_POPUP));
             Click(std::string(GOLD_POPUP) + "/btn_getReward");
         },
         1.0},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Frame();
        // All cases run in one scene and the gold adds up from case to case, so each compares with
        // the balance it started from.
        const double before = save().Teddy();
        // Opening the popup directly goes round the offer's timer and formula and fixes the amount
        // at a round number.
        popups().OpenGetGoldAdsPopup(1000.0);
        EXPECT_EQ(TextAt(std::string(GOLD_POPUP) + "/txt_reward"),
                  "Reward : " + ConvertUnit::ConvertCash(1000.0, 2, true));
        c.close();
        EXPECT_FALSE(Shown(GOLD_POPUP));
        EXPECT_DOUBLE_EQ(save().Teddy() - before, 1000.0 * c.factor);
        // The notice names the amount really paid, after the factor, while the label above showed
        // the amount before it.
        EXPECT_EQ(Notice(), "You got <color=yellow>" + ConvertUnit::ConvertCash(1000.0 * c.factor, 2, false) +
                                "</color> gold!");
        // A second payment could come from something that runs after the popup has closed. Another
        // second of frames gives it time to show up in the balance.
        RunSeconds(1.0);
        EXPECT_DOUBLE_EQ(save().Teddy() - before, 1000.0 * c.factor) << "paid once";
    }
}

TEST_F(AdScreensTest, AnOfferTooLargeToMultiplyPaysTheLargestAmountNotNothing) {
    Start();
    // Half of the largest double times 5 is outside the range of a double and would become
    // infinity. The balance must end at the largest finite value instead.
    popups().OpenGetGoldAdsPopup(std::numeric_limits<double>::max() / 2);
    Click(std::string(GOLD_POPUP) + "/btn_getRewardWithAds");
    WatchAd();
    EXPECT_EQ(save().Teddy(), std::numeric_limits<double>::max());
}

TEST_F(AdScreensTest, StoreGivesOneManaPerWatchedAdvertisementAndNothingForAClosedOne) {
    // The balance is stored before Start(), so the panel's first text must come from the saved 3
    // and not from a later change.
    prefs.SetInt(SaveKey::Mana, 3);
    Start();
    Click("UI/btn_store");
    ASSERT_TRUE(Shown(STORE));
    EXPECT_EQ(TextAt(std::string(STORE) + "/txt_manaBox/txt_mana"), "3");
    Click(std::string(STORE) + "/btn_getManaWithAds");
    CloseAdEarly();
    EXPECT_EQ(save().Mana(), 3);
    Frame();
    Click(std::string(STORE) + "/btn_getManaWithAds");
    WatchAd();
    EXPECT_EQ(save().Mana(), 4);
    EXPECT_EQ(TextAt(std::string(STORE) + "/txt_manaBox/txt_mana"), "4");
    EXPECT_EQ(Notice(), "You got 1 Mana!");
    // One event is recorded for each advertisement asked for, the one closed early included, so
    // two events stand beside a single reward.
    EXPECT_EQ(analytics.Events(), (std::vector<std::string>{"Ads_Android_Mana_1", "Ads_Android_Mana_1"}));
    // The panel is still open here, so its text has to follow the balance without being opened
    // again.
    save().AddMana(2);
    EXPECT_EQ(TextAt(std::string(STORE) + "/txt_manaBox/txt_mana"), "6") << "Mana from elsewhere shows too";
}

TEST_F(AdScreensTest, SupportMailEscapesEveryByteAndSpacesAsPercent20) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    // Letters, digits and - _ . ~ stay as they are; other bytes become % and two upper-case hex
    // digits. A space must be %20 because a mail link takes + as a real plus sign. The Korean
    // letter is three bytes in UTF-8, hence three groups.
    for (const Case& c :
         {Case{"a b", "a%20b"}, Case{"1+1", "1%2B1"}, Case{"x\ny", "x%0Ay"}, Case{"[t&s]", "%5Bt%26s%5D"},
          Case{"A-z_0.~", "A-z_0.~"}, Case{"한", "%ED%95%9C"}, Case{"?=%", "%3F%3D%25"}}) {
        EXPECT_EQ(SupportMail::Escape(c.text), c.escaped) << c.text;
    }
}

TEST_F(AdScreensTest, AskOpensTheComposedSupportMail) {
    config.supportMail = "help@example.org";
    Start();
    Click("UI/btn_store");
    Click(std::string(STORE) + "/btn_ask");
    const engine::PlatformInfo& p = runtime->GetPlatform();
    const std::string title = SupportMail::Escape("[Jingle Works - Santa's Workshop]");
    ASSERT_EQ(links.Opened().size(), 1u);
    // The platform's values are put in as they stand, so this comparison holds only while they
    // contain nothing that Escape would change. The title appears twice, as the subject and again
    // in the body before the UID line.
    EXPECT_EQ(links.Opened()[0], "mailto:help@example.org?subject=" + title + "&body=" + "-%20Version%3A" +
                                     p.appVersion + "%0A-%20Device%20Model%3A" + p.deviceModel +
                                     "%0A-%20OS%3A" + p.operatingSystem + "%0A-%20Language%3Aen" +
                                     "%0A-%20DeviceLanguage%3Aen" + title + "%0AUID%20%3A%20");
}

TEST_F(AdScreensTest, TheBannerOpensThePromotedGames) {
    // Two different ids show which button leads where: the icon opens the first game through a
    // market link, the close mark opens the second through the web address.
    config.promotedGameId1 = "org.example.one";
    config.promotedGameId2 = "org.example.two";
    config.storeWebDetailsUrl = "https://store.example/details?id=";
    Start();
    Click("UI/btn_store");
    Click(std::string(STORE) + "/Banner/btn_bannerIcon");
    Click(std::string(STORE) + "/Banner/btn_bannerClose");
    EXPECT_EQ(links.Opened(), (std::vector<std::string>{"market://details?id=org.example.one",
                                                        "https://store.example/details?id=org.example.two"}));
    EXPECT_TRUE(Shown(STORE)) << "the banner's close mark leads to the store page, it closes nothing";
}

TEST_F(AdScreensTest, FirstPurchasesAreSentAndOnlyTheFirstReindeerEverAsksForARating) {
    Start();
    // So much gold keeps prices out of the test; only the kind of purchase decides the results.
    save().AddTeddy(1e30, false);
    ASSERT_EQ(Trade::BuyAsset(save(), eAssetType::TreeDeco, 2), eTradeResult::FirstPurchase);
    ASSERT_EQ(Trade::BuyAsset(save(), eAssetType::Deer, 0), eTradeResult::FirstPurchase);
    // The popup is due 5 seconds after the reindeer is bought, so the checks stand at 4.9 and 5.1
    // seconds.
    RunSeconds(4.9);
    EXPECT_FALSE(Shown(RATING));
    RunSeconds(0.2);
    EXPECT_TRUE(Shown(RATING));
    EXPECT_EQ(analytics.Events(),
              (std::vector<std::string>{"Asset_Purchase_TreeDeco_2", "Asset_Purchase_Deer_0"}));

    Click(std::string(RATING) + "/btn_rate");
    EXPECT_FALSE(Shown(RATING));
    EXPECT_EQ(links.Opened(), std::vector<std::string>{config.gameStoreUrl});

    // Selling does not erase that the item was once bought. The second purchase is therefore
    // Bought, not FirstPurchase, and must bring neither a popup nor an event.
    Trade::SellAsset(save(), eAssetType::Deer, 0);
    ASSERT_EQ(Trade::BuyAsset(save(), eAssetType::Deer, 0), eTradeResult::Bought);
    // Six seconds is longer than the popup's delay of 5, so a popup wrongly started by this
    // purchase would be visible by now.
    RunSeconds(6.0);
    EXPECT_FALSE(Shown(RATING)) << "not a first purchase";
    EXPECT_EQ(analytics.Events().size(), 2u);
}

}  // namespace
