// Auto-selling as the worker popup and the worker panel sell it: the three offers and when each shows,
// the six-hour cap, the stored end time against the trusted clock, the countdown that switches the gauge
// off, and the all-workers button with its eligibility and price.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "ads/AdManager.h"
#include "core/SaveKey.h"
#include "economy/AlbaData.h"
#include "platform/engine/Button.h"
#include "platform/headless/ScriptedAds.h"
#include "platform/services/Settings.h"
#include "play/PlayScreenFixture.h"
#include "screens/AlbaBuy.h"
#include "screens/AlbaReinforcementPopup.h"
#include "time/TimeManager.h"
#include "time/TimeText.h"
#include "ui/FunctionCheckPopup.h"
#include "world/AlbaAutoSellTimers.h"
#include "world/GiftGage.h"
#include "world/WorldAlba.h"
#include "world/WorldAlbas.h"
#include "world/WorldManager.h"

namespace {

using namespace std::chrono_literals;
using Span = AlbaAutoSellTimers::Span;

constexpr const char* POPUP = "UI/Popups/_albaReinforcementPopup";
constexpr const char* BAND = "UI/Popups/_albaReinforcementPopup/_autoSell";
constexpr const char* OFFERS = "UI/Popups/_albaReinforcementPopup/_autoSell/_autoSellBtnsParent";
constexpr const char* AD_OFFER =
    "UI/Popups/_albaReinforcementPopup/_autoSell/_autoSellBtnsParent/_autoSellWithAdsBtn";
constexpr const char* MANA_OFFER =
    "UI/Popups/_albaReinforcementPopup/_autoSell/_autoSellBtnsParent/_autoSellWithMana";
constexpr const char* GOLDEN_OFFER =
    "UI/Popups/_albaReinforcementPopup/_autoSell/_autoSellBtnsParent/_autoSellWithGoldenMana";
constexpr const char* LOCK = "UI/Popups/_albaReinforcementPopup/_autoSell/_autoSellLock";
constexpr const char* TIME_LEFT = "UI/Popups/_albaReinforcementPopup/_autoSell/txt_autoSellRemainedTime";
constexpr const char* PANEL = "MainMenuUI/PanelMenu/_albaPanel";
constexpr const char* ALL_BUTTON = "MainMenuUI/PanelMenu/_albaPanel/_allAlbaAutoSellParent/btn_allAutoSell";
constexpr const char* CHECK_POPUP = "UI/Popups/_functionCheckPopup";

class AutoSellTest : public PlayScreenFixture {
protected:
    // The advertisement ids are filled in before the services are handed over, so whoever reads
    // the settings from there finds them complete.
    void SetUp() override {
        PlayScreenFixture::SetUp();
        config.adUnitId = "0123456789abcdef";
        config.adSdkKey = "key";
        ProvideAds();
    }

    // Kept apart from SetUp because the restart test builds a new runtime: the scripted ads must
    // be attached to that one and the services provided again.
    void ProvideAds() {
        ads.Attach(runtime.get());
        GameServices::Provide({.preferences = &prefs,
                               .localization = &localization,
                               .settings = &config,
                               .webTime = &webTime,
                               .ads = &ads});
    }

    // Workers stored as a game in progress finds them, so the world shows them with their gauges.
    void StartWithLevels(std::initializer_list<std::pair<int, int>> levels) {
        // Each pair is a worker's index and level. The gift-making and gift-keeping levels are
        // stored as 1 beside it, and all of this happens before the scene is started, which reads
        // it.
        for (const auto& [index, level] : levels) {
            prefs.SetInt(SaveKey::Indexed(SaveKey::AlbaLv, index), level);
            prefs.SetInt(SaveKey::Indexed(SaveKey::AlbaMakeGiftLv, index), 1);
            prefs.SetInt(SaveKey::Indexed(SaveKey::AlbaKeepGiftLv, index), 1);
        }
        StartMainScene();
    }

    // Asks for the instance on each call instead of keeping it, so it also gives the right one
    // after a restart.
    AlbaAutoSellTimers& timers() { return *AlbaAutoSellTimers::Instance(); }
    LocalTime Now() { return TimeManager::Instance()->CurrentTime(); }
    // An end time that leaves exactly `left` once the restarted countdown has taken its first second.
    void SetLeft(int index, Span left) {
        // For 62 s the stored end is 63 s ahead, and the restarted countdown takes its first
        // second at once, which leaves 62. The end is stored before the restart because the
        // countdown starts from it.
        prefs.SetString(SaveKey::Indexed(SaveKey::EndTime_AlbaAutoSell, index),
                        TimeText::Format(Now() + left + 1s));
        timers().PlayAlbaAutoSellProcess(index, true);
    }
    // Gives an empty text while no end time is stored, which the tests use to show that nothing
    // was granted.
    std::string StoredEnd(int index) {
        return prefs.GetString(SaveKey::Indexed(SaveKey::EndTime_AlbaAutoSell, index));
    }
    // Valid only for workers that the world shows, so a test must have named the index in
    // StartWithLevels.
    GiftGage& Gage(int index) { return *WorldManager::Instance()->Albas()->GetWorldAlba(index)->Gage(); }
    AlbaData& Alba(int index) { return save().GetAssetData().Alba(index); }

    void OpenPanel() {
        Press("MainMenuUI/_menuOnBtn");
        Press("MainMenuUI/PanelMenu/MenuBtns/btn_alba");
        ASSERT_TRUE(Shown(PANEL));
    }
    void OpenWorker(int index) {
        OpenPanel();
        Press(std::string(PANEL) + "/PanelAlba" + std::to_string(index));
        ASSERT_TRUE(Shown(POPUP)) << "worker " << index;
    }
    AlbaBuy& panel() { return *runtime->Find(PANEL)->GetComponent<AlbaBuy>(); }
    // Returns an empty text while the board is inactive, so a message left over in the label is
    // not taken for a current one.
    std::string Notice() {
        MessageBoard* board = UIManager::Instance()->_popups->_messageBoard;
        return board->Owner().ActiveSelf() ? board->messageText->GetText() : "";
    }
    std::string CheckText() { return TextAt(std::string(CHECK_POPUP) + "/txt_description"); }

    headless::ScriptedAds ads;
    services::Settings config;
};

// Worker 0 is at 15, the first level that may auto-sell. The stored end is exactly two hours
// ahead, while the countdown and both texts already show one second less.
TEST_F(AutoSellTest, TwoHoursWithManaReportOneHourFiftyNineAndTheGaugeSellsAtOnce) {
    StartWithLevels({{0, 15}});
    save().AddMana(3);
    OpenWorker(0);
    EXPECT_FALSE(Shown(LOCK));
    EXPECT_EQ(TextAt(TIME_LEFT), "");
    // Two gifts are left waiting first, so that switching the gauge on has something to collect.
    // The gold must rise and the waiting count fall to 0.
    Alba(0).MakeGift();
    Alba(0).MakeGift();
    const double gold = save().Teddy();

    Press(MANA_OFFER);
    EXPECT_EQ(save().Mana(), 2);
    EXPECT_EQ(prefs.GetInt(SaveKey::Mana), 2) << "spent at once";
    EXPECT_EQ(StoredEnd(0), TimeText::Format(Now() + 2h));
    EXPECT_EQ(timers().RemainedTime(0), 2h - 1s);
    EXPECT_EQ(Notice(), "Auto-sell: 1 h 59 min left")
        << "the restarted countdown has counted its first second";
    EXPECT_EQ(TextAt(TIME_LEFT), "01:59:59   (max 6 h)");
    EXPECT_TRUE(Gage(0).IsAutoSell());
    EXPECT_EQ(Alba(0).CollectableGiftCnt(), 0) << "switching on collects what waits";
    EXPECT_GT(save().Teddy(), gold);
    RunSeconds(1.0);
    EXPECT_EQ(TextAt(TIME_LEFT), "01:59:58   (max 6 h)");
}

// What the band offers by the time left: GoldenMana only under a minute, nothing from four hours on.
TEST_F(AutoSellTest, TheOffersFollowTheTimeLeft) {
    StartWithLevels({{0, 20}});
    OpenWorker(0);
    // The pairs of values lie on either side of each limit: 59 s and 60 s for GoldenMana, 239 min
    // 59 s and 240 min for the whole group.
    const struct {
        Span left;
        bool group;
        bool golden;
    } cases[] = {
        {0s, true, true},       {59s, true, true}, {60s, true, false}, {239min + 59s, true, false},
        {240min, false, false},
    };
    for (const auto& c : cases) {
        SetLeft(0, c.left);
        ASSERT_EQ(timers().RemainedTime(0), c.left);
        AlbaReinforcementPopup& popup = *runtime->Find(POPUP)->GetComponent<AlbaReinforcementPopup>();
        // Makes the popup work out its offers now, without waiting for it to refresh by itself.
        popup.CheckAutoSellBtnState();
        EXPECT_EQ(Shown(OFFERS), c.group) << c.left.count();
        EXPECT_EQ(Shown(GOLDEN_OFFER), c.golden) << c.left.count();
        EXPECT_EQ(Shown(AD_OFFER), c.group) << c.left.count();
    }
}

TEST_F(AutoSellTest, BelowTheAutoSellLevelTheBandIsLockedAndReachingItSellsAtOnce) {
    StartWithLevels({{0, 14}});
    // Plenty of gold, so that the level-up further down cannot fail for lack of it.
    save().AddTeddy(1e12, false);
    OpenWorker(0);
    EXPECT_TRUE(Shown(LOCK));
    // Time bought before the level (the all-workers button counts from 15; a saved game may hold some).
    timers().AddTime(0, 2h);
    Alba(0).MakeGift();
    EXPECT_EQ(Alba(0).CollectableGiftCnt(), 1) << "below the level gifts wait";
    // One press takes the worker from 14 to 15. The two hours added before had no effect on the
    // waiting gift until then; now it is collected without a further gift being made.
    Press("UI/Popups/_albaReinforcementPopup/img_levelUpSlotBG/btn_levelUp");
    ASSERT_EQ(Alba(0).Level(), 15);
    EXPECT_EQ(Alba(0).CollectableGiftCnt(), 0) << "the gauge was told the level was reached";
    EXPECT_FALSE(Shown(LOCK));
}

TEST_F(AutoSellTest, GoldenManaGivesSixHoursAndNoPurchaseGoesPastSix) {
    StartWithLevels({{0, 15}});
    save().AddGoldenMana(1);
    OpenWorker(0);
    Press(GOLDEN_OFFER);
    EXPECT_EQ(save().GoldenMana(), 0);
    EXPECT_EQ(StoredEnd(0), TimeText::Format(Now() + 6h));
    EXPECT_FALSE(Shown(OFFERS)) << "six hours left: nothing more is offered";

    // Five and a half hours plus two would make seven and a half, so the stored end shows the cap:
    // six hours from now.
    SetLeft(0, 5h + 30min);
    timers().AddTime(0, 2h);
    EXPECT_EQ(StoredEnd(0), TimeText::Format(Now() + 6h)) << "capped at exactly six hours";
}

// A currency that runs short offers the store and spends nothing.
TEST_F(AutoSellTest, ShortOfACurrencyTheStoreIsOfferedAndNothingIsSpent) {
    const struct {
        const char* offer;
        const char* text;
    } cases[] = {{MANA_OFFER, "Not enough Mana.\nGo to the store?"},
                 {GOLDEN_OFFER, "Not enough Golden Mana.\nGo to the store?"}};
    StartWithLevels({{0, 15}});
    // Each round starts from the main screen. That is why the popups are cleaned away at the end
    // and a short time is run before the next worker is opened.
    for (const auto& c : cases) {
        OpenWorker(0);
        Press(c.offer);
        EXPECT_TRUE(Shown(CHECK_POPUP)) << c.offer;
        EXPECT_EQ(CheckText(), c.text);
        EXPECT_EQ(StoredEnd(0), "") << c.offer;
        Press(std::string(CHECK_POPUP) + "/btn_confirm");
        EXPECT_TRUE(Shown("UI/Popups/_store")) << c.offer;
        EXPECT_EQ(save().Mana(), 0);
        EXPECT_EQ(save().GoldenMana(), 0);
        PopupMgr::Instance()->PopupClean();
        RunSeconds(0.1);
    }
}

// The same offer is taken twice, first closed early and then watched to the end, so the two
// outcomes differ only in how the advertisement ended.
TEST_F(AutoSellTest, AWatchedAdvertisementGivesTwoHoursAndOneClosedEarlyNothing) {
    StartWithLevels({{0, 15}, {1, 15}});
    RunSeconds(0.5);
    OpenWorker(0);
    Press(AD_OFFER);
    std::string error;
    ASSERT_TRUE(ads.CloseEarly(error)) << error;
    RunSeconds(0.1);
    EXPECT_EQ(StoredEnd(0), "");

    // The popup shows the next worker by the time the reward arrives, so worker 0 gets the hours
    // only if the request remembered whom it was for. Worker 1 must have no end time.
    Press(AD_OFFER);
    // The reward goes to the worker the advertisement was for, even after paging on.
    Press("UI/Popups/_albaReinforcementPopup/btn_nextAlba");
    ASSERT_TRUE(ads.Watch(error)) << error;
    RunSeconds(0.1);
    EXPECT_EQ(StoredEnd(0), TimeText::Format(Now() + 2h));
    EXPECT_EQ(StoredEnd(1), "");
    EXPECT_TRUE(Gage(0).IsAutoSell());
}

TEST_F(AutoSellTest, WhenTheTimeRunsOutTheGaugeStopsSellingAndTheGoldenOfferComesBack) {
    StartWithLevels({{0, 15}});
    OpenWorker(0);
    SetLeft(0, 62s);
    // SetLeft changes only the timer, so the gauge is switched on by hand, and the popup is then
    // initialised again to show the new time.
    Gage(0).SetAutoSell(true);
    runtime->Find(POPUP)->GetComponent<AlbaReinforcementPopup>()->Init(Alba(0));
    EXPECT_EQ(TextAt(TIME_LEFT), "00:01:02   (max 6 h)");
    EXPECT_FALSE(Shown(GOLDEN_OFFER));
    // From 62 s this leads to 59 s, just under the minute at which the GoldenMana offer returns,
    // while the gauge goes on selling.
    RunSeconds(3.0);
    EXPECT_EQ(TextAt(TIME_LEFT), "00:00:59   (max 6 h)");
    EXPECT_TRUE(Shown(GOLDEN_OFFER)) << "under a minute left";
    EXPECT_TRUE(Gage(0).IsAutoSell());
    // Slightly longer than the 59 s left, so the countdown reaches zero and has switched the gauge
    // off.
    RunSeconds(60.1);
    EXPECT_EQ(timers().RemainedTime(0), 0s);
    EXPECT_FALSE(Gage(0).IsAutoSell());
    EXPECT_EQ(TextAt(TIME_LEFT), "");
    EXPECT_TRUE(Shown(GOLDEN_OFFER));
    Alba(0).MakeGift();
    RunSeconds(6.0);
    // At least one and not exactly one, because the worker may finish further gifts of its own
    // during the six seconds.
    EXPECT_GE(Alba(0).CollectableGiftCnt(), 1) << "gifts wait again";
}

TEST_F(AutoSellTest, AStoredEndTimeSurvivesARestartAndOneThatPassedIsNone) {
    StartWithLevels({{0, 15}, {1, 15}});
    prefs.SetString(SaveKey::Indexed(SaveKey::EndTime_AlbaAutoSell, 0), TimeText::Format(Now() + 1h));
    prefs.SetString(SaveKey::Indexed(SaveKey::EndTime_AlbaAutoSell, 1), TimeText::Format(Now() - 1h));
    // A new runtime stands for the restart, while the stored values are kept. The ads and the
    // scene builder belong to the runtime, so both are set up again before the game starts.
    SetUpRuntimeAgain();
    ProvideAds();
    runtime->Scenes().RegisterBuilder(SCENE, MainScene::Build);
    StartGame();
    RunSeconds(GAME_START_SECONDS);
    // Starting the game takes some of the hour, so the check allows for up to a minute of it.
    EXPECT_GT(timers().RemainedTime(0), 59min);
    EXPECT_TRUE(Gage(0).IsAutoSell()) << "the gauge reads its countdown when it comes up";
    EXPECT_EQ(timers().RemainedTime(1), 0s);
    EXPECT_FALSE(Gage(1).IsAutoSell());
}

// Eligible: from level 15 with under four hours left; the button costs one Mana per eligible worker.
TEST_F(AutoSellTest, TheAllWorkersButtonCountsTheEligibleAndChargesOneManaEach) {
    // Worker 1 is out for its level of 14, and worker 2 for having exactly 240 minutes, which is
    // not under four hours. Worker 0 with no time and worker 3 with 239 minutes remain, hence the
    // list of 0 and 3.
    StartWithLevels({{0, 15}, {1, 14}, {2, 30}, {3, 15}});
    SetLeft(2, 240min);
    SetLeft(3, 239min);
    save().AddMana(5);
    OpenPanel();
    EXPECT_EQ(panel().GetSellAbleAlba(), (std::vector<int>{0, 3}));
    EXPECT_EQ(TextAt(std::string(PANEL) + "/_allAlbaAutoSellParent/txt_allAutoSellDescription"),
              "Auto-sell +2 h for 2 workers");
    EXPECT_TRUE(ButtonAt(ALL_BUTTON)->interactable);
    EXPECT_TRUE(Shown(std::string(PANEL) + "/PanelAlba2/_autoSellActiveTag"));
    EXPECT_FALSE(Shown(std::string(PANEL) + "/PanelAlba0/_autoSellActiveTag"));

    Press(ALL_BUTTON);
    EXPECT_EQ(CheckText(), "Auto-sell +2 h for 2 workers\nCost:  : Mana <color=blue>2</color> pcs");
    EXPECT_EQ(save().Mana(), 5) << "nothing is spent before the player confirms";
    Press(std::string(CHECK_POPUP) + "/btn_confirm");
    EXPECT_EQ(save().Mana(), 3);
    EXPECT_EQ(StoredEnd(0), TimeText::Format(Now() + 2h));
    // 239 minutes plus 120 make 359, one short of the six-hour cap, so the sum is kept whole.
    EXPECT_EQ(StoredEnd(3), TimeText::Format(Now() + 359min)) << "what was left and two hours more";
    EXPECT_EQ(StoredEnd(1), "");
    EXPECT_TRUE(Gage(0).IsAutoSell());
    EXPECT_EQ(Notice(), "Auto-sell +2 h for 2 workers");
    // Worker 0 with about two hours could be extended again; worker 3, close to six, could not.
    EXPECT_EQ(panel().GetSellAbleAlbaCnt(), 1) << "worker 0 now has under four hours; worker 3 six";
}

TEST_F(AutoSellTest, TheAllWorkersButtonWithoutEnoughManaOffersTheStoreAndWithNoneEligibleDoesNothing) {
    StartWithLevels({{0, 15}, {1, 15}});
    // One Mana for two eligible workers: the price is not met, and the button must not serve just
    // one of them.
    save().AddMana(1);
    OpenPanel();
    Press(ALL_BUTTON);
    EXPECT_EQ(CheckText(), "Not enough Mana.\nGo to the store?");
    Press(std::string(CHECK_POPUP) + "/btn_cancel");
    EXPECT_EQ(save().Mana(), 1);
    EXPECT_EQ(StoredEnd(0), "");

    // Five hours are above the four-hour limit, so neither worker is eligible, and the panel is
    // told to refresh before the button is looked at.
    SetLeft(0, 5h);
    SetLeft(1, 5h);
    panel().UpdateScreen();
    EXPECT_FALSE(ButtonAt(ALL_BUTTON)->interactable);
    // Calls the handler directly, past the disabled button, to show that the handler itself asks
    // nothing when no worker is eligible.
    panel().OnClickAllAutoSell();
    EXPECT_FALSE(Shown(CHECK_POPUP));
}

// A make-gift level-up changes the gauge's cadence for the gift being made, not from the next start.
TEST_F(AutoSellTest, AMakeGiftLevelUpChangesTheGaugesMakingTimeAtOnce) {
    StartWithLevels({{0, 10}});
    save().AddTeddy(1e12, false);
    OpenWorker(0);
    const float before = Alba(0).TimeToMakeGift(0);
    Press("UI/Popups/_albaReinforcementPopup/img_makeGiftLevelUpSlotBG/btn_makeGiftLevelUp");
    const float after = Alba(0).TimeToMakeGift(0);
    // The new time must be shorter, or the run below could not tell a gift made at the new pace
    // from one made at the old.
    ASSERT_LT(after, before);
    const int made = Alba(0).MadeGiftCnt();
    // A little past the new time, still short of the old one.
    ASSERT_LT(Gage(0).MakeGiftCheckTime(), after);
    // Runs only what is still missing of the new time, plus a small margin. With a new time of 4 s
    // and 1.5 s already counted, that would be 2.55 s, after which exactly one more gift must be
    // made.
    RunSeconds(static_cast<double>(after) + 0.05 - static_cast<double>(Gage(0).MakeGiftCheckTime()));
    EXPECT_EQ(Alba(0).MadeGiftCnt(), made + 1);
}

}  // namespace
