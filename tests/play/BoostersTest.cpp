// The quick menu's boosters in the real scene: bought through an advertisement (free at their tutorial
// step), stored as end times of the trusted clock, resumed after a restart, and the tap booster.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "ads/AdFixture.h"
#include "ads/AdsCheckPopup.h"
#include "core/SaveKey.h"
#include "economy/AlbaData.h"
#include "platform/headless/VirtualClock.h"
#include "play/AutoClickItem.h"
#include "play/Click.h"
#include "play/CoroutineProcessManager.h"
#include "play/GiftPriceBoosterButton.h"
#include "play/QuickMenu.h"
#include "time/TimeManager.h"
#include "world/WorldAlbas.h"
#include "world/WorldManager.h"

namespace {

using std::chrono::seconds;

// Scene paths of the buttons. Buy clicks one of the booster paths and then CONFIRM_AD in the popup
// that opens.
constexpr const char* MENU = "UI/QuickMenu";
constexpr const char* AUTO_CLICK = "UI/QuickMenu/autoClickBtn";
constexpr const char* GIFT_PRICE = "UI/QuickMenu/giftPriceBoosterBtn";
constexpr const char* MAKE_GIFT_TIME = "UI/QuickMenu/makeGiftTimeBooster";
constexpr const char* CONFIRM_AD = "UI/Popups/_adsCheckPopup/btn_showAd";
// The stored end times in the tests below are measured from this moment, so changing it changes
// their expected remainders.
constexpr const char* START = "2026/12/24 10:00:00";

// Runs the game scene on a device clock that the test sets, so the seconds a booster has left can
// be worked out exactly. A test writes its keys to prefs, calls Start, then compares the countdown
// manager, the save and the menu, which must agree about a booster.
class BoostersTest : public AdFixture {
protected:
    // The base goes first because UseDevice needs the runtime it sets up.
    void SetUp() override {
        AdFixture::SetUp();
        UseDevice(START);
    }
    // The trusted time without network is the device clock's: the game starts at `localTime`.
    void UseDevice(const char* localTime) {
        device.SetLocalTime(localTime);
        runtime->SetClock(&device);
    }
    // A restart of the program on the same store, the device clock at `localTime`.
    void Restart(const char* localTime) {
        SetUpRuntimeAgain();
        UseMainScene();
        UseDevice(localTime);
        Start();
    }
    // The whole paid path: the booster's button opens the popup, the popup's button shows the
    // advertisement, and WatchAd sees it through. Tests of a broken-off purchase make the first
    // clicks themselves.
    void Buy(const char* button) {
        Click(button);
        Click(CONFIRM_AD);
        WatchAd();
    }
    // Looked up at each call, because a restart or scene reload brings new objects and a kept
    // reference would still mean the old ones.
    CoroutineProcessManager& boosters() { return *CoroutineProcessManager::Instance(); }
    QuickMenu& menu() { return *UIManager::Instance()->_quickMenu; }
    Save& save() { return *Save::Instance(); }
    bool Interactable(const char* path) {
        return runtime->Find(path)->GetComponent<engine::Button>()->interactable;
    }
    std::string RemainedText(const char* button) {
        return TextAt(std::string(button) + "/txt_remainedTime/Text");
    }

    headless::VirtualClock device;
};

TEST_F(BoostersTest, AWatchedAdvertisementStartsTheBoosterAndStoresItsEnd) {
    Start();
    ASSERT_TRUE(Shown(MENU));
    EXPECT_TRUE(Shown(std::string(AUTO_CLICK) + "/img_exclamationMark"));
    // Read before the purchase, so the stored end must be exactly 15 minutes after this text.
    const std::string trusted = TimeText::Format(TimeManager::Instance()->CurrentTime());
    Buy(AUTO_CLICK);
    EXPECT_EQ(prefs.GetString(SaveKey::EndTime_AutoClick, "(none)"),
              TimeText::Format(*TimeText::Parse(trusted) + std::chrono::minutes(15)));
    EXPECT_TRUE(boosters().IsRunning(boosters().AutoClick()));
    EXPECT_FALSE(Interactable(AUTO_CLICK));
    EXPECT_FALSE(Shown(std::string(AUTO_CLICK) + "/img_exclamationMark"));
    // Only one second is counted in 1.2 s: 15 minutes are 900 s, 899 are left, and the text reads
    // 14:59.
    RunSeconds(1.2);
    EXPECT_TRUE(Shown(std::string(AUTO_CLICK) + "/txt_remainedTime/Text"));
    EXPECT_EQ(RemainedText(AUTO_CLICK), "14:59");
    // Nothing touches the screen from here on, so a rise in gold within the next second comes from
    // the booster.
    const double before = save().Teddy();
    RunSeconds(1.0);
    EXPECT_GT(save().Teddy(), before) << "the booster taps by itself";
}

// Two ways to miss the reward: the gift-price advertisement is started but closed early, and the
// making-time popup is cancelled before one is shown. Neither may write an end time, disable its
// button or move a factor from 1.
TEST_F(BoostersTest, AnAdvertisementClosedEarlyOrRefusedGrantsNothing) {
    Start();
    Click(GIFT_PRICE);
    Click(CONFIRM_AD);
    CloseAdEarly();
    Click(MAKE_GIFT_TIME);
    Click("UI/Popups/_adsCheckPopup/btn_cancel");
    for (const char* key :
         {SaveKey::EndTime_GiftPriceBooster.data(), SaveKey::EndTime_MakeGiftTimeBooster.data()}) {
        // The fallback text comes back only if the key holds nothing, so this tells a missing end
        // from a stored one.
        EXPECT_EQ(prefs.GetString(key, "(none)"), "(none)") << key;
    }
    EXPECT_TRUE(Interactable(GIFT_PRICE));
    EXPECT_EQ(boosters().GiftPriceBoosterCoef(), 1.0f);
    EXPECT_EQ(boosters().MakeGiftTimeBoosterCoef(), 1.0f);
}

TEST_F(BoostersTest, AnEndBoughtBeforeMidnightIsStoredOnTheNextDay) {
    // Five minutes before midnight, so the 15 minutes of the booster end at about 00:10 on the
    // 25th.
    UseDevice("2026/12/24 23:55:00");
    Start();
    const LocalTime trusted = TimeManager::Instance()->CurrentTime();
    Buy(MAKE_GIFT_TIME);
    EXPECT_EQ(prefs.GetString(SaveKey::EndTime_MakeGiftTimeBooster, ""),
              TimeText::Format(trusted + std::chrono::minutes(15)));
    // The first 13 characters are the date and the hour. An end that kept the old date would lie
    // in the past after a restart, and the booster would be lost.
    EXPECT_EQ(prefs.GetString(SaveKey::EndTime_MakeGiftTimeBooster, "").substr(0, 13), "2026/12/25 00");
}

// The stored end minus the trusted start time is what a restart resumes with (less the second the first
// step counts at once); the gift-price factor needs more than 5 s of it, the making-time factor any.
TEST_F(BoostersTest, ARestartResumesWithTheStoredEndMinusTheTrustedStart) {
    // The same end is stored for both boosters. An end at 10:10:00 is 600 s after START, and 599
    // remain after the first step. At 10:00:06 the 6 s pass the gift-price limit; at 10:00:05 the
    // 5 s do not, so only the making-time factor is 2. An end at or before START leaves 0 and both
    // factors at 1. The next day's 10:10:00 gives 86400 + 600 - 1 = 86999, so a whole day is not
    // cut off.
    struct Case {
        const char* end;
        long long leftAfterFirstStep;
        float giftCoef;
        float makeCoef;
    } cases[] = {
        {"2026/12/24 10:10:00", 599, 2.0f, 2.0f},   {"2026/12/24 10:00:06", 5, 2.0f, 2.0f},
        {"2026/12/24 10:00:05", 4, 1.0f, 2.0f},     {"2026/12/24 10:00:01", 0, 1.0f, 2.0f},
        {"2026/12/24 10:00:00", 0, 1.0f, 1.0f},     {"2026/12/23 23:00:00", 0, 1.0f, 1.0f},
        {"2026/12/25 10:10:00", 86999, 2.0f, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        // Both keys are overwritten in every round, so what an earlier round left in the store
        // does not matter.
        prefs.SetString(SaveKey::EndTime_GiftPriceBooster, c.end);
        prefs.SetString(SaveKey::EndTime_MakeGiftTimeBooster, c.end);
        Restart(START);
        // Had the start itself moved the clock, the remainders in the table would be off, so the
        // round stops here if it did.
        ASSERT_EQ(TimeText::Format(TimeManager::Instance()->CurrentTime()), START);
        EXPECT_EQ(boosters().GiftPriceBooster().RemainedTime(), seconds(c.leftAfterFirstStep));
        EXPECT_EQ(boosters().MakeGiftTimeBooster().RemainedTime(), seconds(c.leftAfterFirstStep));
        EXPECT_EQ(boosters().GiftPriceBoosterCoef(), c.giftCoef);
        // The factor is kept in the manager and again in the save; a resume has to set both.
        EXPECT_EQ(save().giftPriceBoosterCoef, c.giftCoef);
        EXPECT_EQ(boosters().MakeGiftTimeBoosterCoef(), c.makeCoef);
        // The workers hold their own copy of the making-time factor, which must follow the
        // manager's too.
        EXPECT_EQ(WorldManager::Instance()->Albas()->BoosterCoef(), c.makeCoef);
    }
}

TEST_F(BoostersTest, AnEndingBoosterPutsPricesAndMakingSpeedBack) {
    // Worker 0 must be hired before the start so that there is a gift price to compare.
    prefs.SetInt(SaveKey::Indexed(SaveKey::AlbaLv, 0), 3);
    prefs.SetInt(SaveKey::Indexed(SaveKey::AlbaMakeGiftLv, 0), 1);
    prefs.SetInt(SaveKey::Indexed(SaveKey::AlbaKeepGiftLv, 0), 1);
    prefs.SetString(SaveKey::EndTime_GiftPriceBooster, "2026/12/24 10:00:10");
    prefs.SetString(SaveKey::EndTime_MakeGiftTimeBooster, "2026/12/24 10:00:10");
    Start();
    // Read while the factor is 2, so this price must be twice the one read after the end.
    const double boosted = save().GetAssetData().Alba(0).AlbaTick();
    EXPECT_TRUE(boosters().IsRunning(boosters().GiftPriceBooster()));
    // The end is 10 s after the start and the first second is counted at once, so 10 s more carry
    // both countdowns past zero.
    RunSeconds(10.0);
    EXPECT_FALSE(boosters().IsRunning(boosters().GiftPriceBooster()));
    EXPECT_FALSE(boosters().IsRunning(boosters().MakeGiftTimeBooster()));
    EXPECT_DOUBLE_EQ(save().GetAssetData().Alba(0).AlbaTick() * 2.0, boosted);
    // The end must reach the workers' copy as well, or they would go on at the boosted speed.
    EXPECT_EQ(WorldManager::Instance()->Albas()->BoosterCoef(), 1.0f);
    EXPECT_TRUE(Interactable(GIFT_PRICE));
    EXPECT_TRUE(Interactable(MAKE_GIFT_TIME));
}

TEST_F(BoostersTest, AStoredEndThatIsNoDateIsNoBoosterAndIsLogged) {
    // Day first and with dots, while the stored form is year first with slashes.
    prefs.SetString(SaveKey::EndTime_AutoClick, "24.12.2026 10:10");
    Start();
    EXPECT_FALSE(boosters().IsRunning(boosters().AutoClick()));
    EXPECT_TRUE(Interactable(AUTO_CLICK));
    // The count must be exactly 1: the bad text is reported, and not again at later steps.
    EXPECT_EQ(
        CountLog(
            "ERROR: stored end time of 'EndTime_AutoClick' is not a date: '24.12.2026 10:10'; the booster "
            "is not running"),
        1);
}

TEST(BoosterTimeText, MinutesAndSecondsPartsOfTheTimeLeft) {
    // Whole hours drop out of the text: 3600 s reads 00:00, and 3661 s, one hour, one minute and
    // one second, reads 01:01. The 15 minutes of a purchase stay below that limit.
    const std::pair<long long, const char*> cases[] = {
        {0, "00:00"},   {9, "00:09"},    {59, "00:59"},   {61, "01:01"},
        {900, "15:00"}, {3600, "00:00"}, {3661, "01:01"},
    };
    for (const auto& [left, text] : cases) {
        EXPECT_EQ(BoosterButton::RemainedTimeText(seconds(left)), text) << left;
    }
}

TEST(BoosterCountdown, ACallbackIsListedOnceAndTheTimeLeftNeverGoesBelowZero) {
    CoroutineItem item;
    int calls = 0;
    // Only the address of `owner` is used: it is the key under which a callback is listed and
    // removed.
    const int owner = 0;
    item.PushFunc(&owner, [&] { ++calls; });
    item.PushFunc(&owner, [&] { calls += 10; });
    item.CallFuncs();
    // The second callback took the first one's place: keeping the first would give 1, keeping both
    // 11.
    EXPECT_EQ(calls, 10);
    item.PopFunc(&owner);
    EXPECT_FALSE(item.HasFuncs());
    const LocalTime now = *TimeText::Parse(START);
    // An end 3 s in the past would be -3 s and is raised to 0.
    item.SetRemainedTime(now - seconds(3), now);
    EXPECT_EQ(item.RemainedTime(), seconds(0));
    item.SetRemainedTime(seconds(1));
    // The first call goes from 1 to 0, the second finds 0 and must leave it there.
    item.SubtractSecond();
    item.SubtractSecond();
    EXPECT_EQ(item.RemainedTime(), seconds(0));
}

// At frames of 0.03 s the auto-click taps every fourth frame (0.12 s > 0.1 s) and counts a second at the
// ninth tap (1.08 s > 1 s), when both counters start again.
TEST_F(BoostersTest, AutoClickTapsAfterEachTenthAndCountsALongSecond) {
    // Twenty seconds are enough to keep the booster running through the 72 frames, which last 2.16
    // s.
    prefs.SetString(SaveKey::EndTime_AutoClick, "2026/12/24 10:00:20");
    Start();
    // The loop below sees a tap by the gold it adds, so a tap must be worth something.
    ASSERT_GT(save().GPC(), 0.0);
    // A fresh process: its first step counts the frame time of the frame it starts in.
    boosters().PlayAutoClickProcess(true);
    // Read after the process is started afresh, so that what the start itself counted is not taken
    // for part of the measured 72 frames.
    const seconds leftAtStart = boosters().AutoClick().RemainedTime();
    int taps = 0;
    std::string tapFrames;
    for (int frame = 1; frame <= 72; ++frame) {
        const double before = save().Teddy();
        runtime->Step(0.03);
        if (save().Teddy() > before) {
            ++taps;
            // The first twelve frames are enough to show the rhythm; the total is checked
            // separately.
            if (frame <= 12) {
                tapFrames += std::to_string(frame) + " ";
            }
        }
    }
    // The first tap falls in frame 3, since 1/60 + 3 x 0.03 is about 0.107 s, and then one comes
    // every four frames up to frame 71, which makes 18. The ninth and the eighteenth, in frames 35
    // and 71, each count a second, hence the 2 s below.
    EXPECT_EQ(taps, 18);
    EXPECT_EQ(boosters().AutoClick().RemainedTime(), leftAtStart - seconds(2));
    // The start counted 1/60 s, so the first tap comes a frame early.
    EXPECT_EQ(tapFrames, "3 7 11 ");
}

// The tap booster: Mana pays x3, GoldenMana x10, for 30 counted seconds shown 30 ... 0, ending one
// second after the 0.
TEST_F(BoostersTest, TheTapBoosterMultipliesGoldPerTapWhileItRuns) {
    struct Case {
        bool isSuper;
        int coef;
        const char* button;
    } cases[] = {{false, 3, "UI/QuickMenu/btn_gpcBooster"}, {true, 10, "UI/QuickMenu/btn_superGpcBooster"}};
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Both currencies are in hand in each round, so the checks can show that the booster takes
        // its own and leaves the other alone.
        save().AddMana(1);
        save().AddGoldenMana(1);
        const int mana = save().Mana();
        const int golden = save().GoldenMana();
        // The tap value without a booster. It is read anew in each round, after the previous
        // booster has ended.
        const double plain = UIManager::Instance()->_click->GPC();
        Click(c.button);
        EXPECT_EQ(save().Mana(), c.isSuper ? mana : mana - 1);
        EXPECT_EQ(save().GoldenMana(), c.isSuper ? golden - 1 : golden);
        EXPECT_DOUBLE_EQ(UIManager::Instance()->_click->GPC(), plain * c.coef);
        EXPECT_EQ(TextAt("UI/QuickMenu/gpcItemTimer/txt_coefTogpcItemTimer"), "x" + std::to_string(c.coef));
        EXPECT_EQ(TextAt(std::string(c.button) + "/countText"), "30");
        // In the super round there is Mana to spend, so an unchanged count shows that the press
        // was refused and not merely unaffordable.
        Click("UI/QuickMenu/btn_gpcBooster");  // a second booster while one runs: nothing
        EXPECT_EQ(save().Mana(), c.isSuper ? mana : mana - 1);
        RunSeconds(30.0);
        EXPECT_EQ(TextAt(std::string(c.button) + "/countText"), "0");
        EXPECT_DOUBLE_EQ(UIManager::Instance()->_click->GPC(), plain * c.coef);
        RunSeconds(1.0);
        EXPECT_DOUBLE_EQ(UIManager::Instance()->_click->GPC(), plain);
        EXPECT_FALSE(Shown("UI/QuickMenu/gpcItemTimer"));
        EXPECT_TRUE(Interactable(c.button));
    }
}

TEST_F(BoostersTest, TheTapBoosterWithoutItsCurrencyOnlyOffersTheStore) {
    const std::pair<const char*, const char*> cases[] = {
        {"UI/QuickMenu/btn_gpcBooster", "Not enough Mana. Go to the store?"},
        {"UI/QuickMenu/btn_superGpcBooster", "Not enough Golden Mana. Go to the store?"},
    };
    Start();
    // The value of a tap must be the same after each refused press as here, before the first.
    const double plain = UIManager::Instance()->_click->GPC();
    for (const auto& [button, question] : cases) {
        Click(button);
        EXPECT_TRUE(Shown("UI/Popups/_functionCheckPopup")) << button;
        EXPECT_EQ(TextAt("UI/Popups/_functionCheckPopup/txt_description"), question);
        // -1 stands for no running tap booster.
        EXPECT_EQ(save()._gpcBooster, -1);
        EXPECT_DOUBLE_EQ(UIManager::Instance()->_click->GPC(), plain);
        // The popup is taken away and a frame run, so the second question is not read from the
        // first one's popup.
        popupMgr().RemovePopup();
        Frame();
    }
}

// At its tutorial step a booster comes free, in the popup's tutorial form, and moves the step on; at any
// other step the tutorial's entry does nothing.
TEST_F(BoostersTest, TheTutorialStepGrantsItsBoosterWithoutAnAdvertisement) {
    // Save point 2 is the auto-click step; taking the free booster moves it to 3, which is the
    // gift-price step.
    prefs.SetInt(SaveKey::Tutorial_SavePoint, 2);
    Start();
    Click(AUTO_CLICK);
    auto* popup = popups()._adsCheckPopup->GetComponent<AdsCheckPopup>();
    EXPECT_FALSE(popup->_adsBanner->ActiveSelf());
    EXPECT_NE(popup->txt_description->GetText().find("<color=red>1 free use!</color>"), std::string::npos);
    Click(CONFIRM_AD);
    EXPECT_FALSE(Shown("AdStandIn"));
    EXPECT_TRUE(boosters().IsRunning(boosters().AutoClick()));
    EXPECT_EQ(prefs.GetInt(SaveKey::Tutorial_SavePoint, 0), 3);
    // The loaded advertisement is still there, so the free booster did not use it up.
    EXPECT_EQ(manager().HasLoaded(), true) << "no advertisement was used";

    // From here the tutorial entry is called directly, without the popup; its result tells whether
    // the booster was granted.
    auto* giftPrice = runtime->Find(GIFT_PRICE)->GetComponent<GiftPriceBoosterButton>();
    // 7 is not this button's step, so nothing may start. With 3 the same call grants the booster
    // and moves the save point to 4.
    prefs.SetInt(SaveKey::Tutorial_SavePoint, 7);
    EXPECT_FALSE(giftPrice->StartTutorialBooster());
    EXPECT_FALSE(boosters().IsRunning(boosters().GiftPriceBooster()));
    prefs.SetInt(SaveKey::Tutorial_SavePoint, 3);
    EXPECT_TRUE(giftPrice->StartTutorialBooster());
    EXPECT_EQ(boosters().GiftPriceBoosterCoef(), 2.0f);
    EXPECT_EQ(prefs.GetInt(SaveKey::Tutorial_SavePoint, 0), 4);
}

// A reload (clear-all, cloud restore) brings a fresh countdown manager: what is still stored resumes, what
// was deleted runs no more, and the old scene's processes reach nothing of the new one.
TEST_F(BoostersTest, AReloadResumesWhatIsStoredAndNothingElse) {
    Start();
    Buy(AUTO_CLICK);
    Buy(GIFT_PRICE);
    ASSERT_EQ(boosters().GiftPriceBoosterCoef(), 2.0f);
    // Deleted while the booster is still running, so after the reload only a leftover of the old
    // scene could keep tapping.
    prefs.DeleteKey(SaveKey::EndTime_AutoClick);
    runtime->Scenes().ReloadActiveScene();
    // The reloaded scene needs its starting time before its boosters and buttons can be judged.
    RunSeconds(GAME_START_SECONDS);
    EXPECT_FALSE(boosters().IsRunning(boosters().AutoClick()));
    EXPECT_TRUE(boosters().IsRunning(boosters().GiftPriceBooster()));
    EXPECT_EQ(save().giftPriceBoosterCoef, 2.0f);
    EXPECT_TRUE(Interactable(AUTO_CLICK));
    EXPECT_FALSE(Interactable(GIFT_PRICE));
    // Two seconds would hold well over ten auto-click taps, so even one surviving process would
    // show in the gold.
    const double before = save().Teddy();
    RunSeconds(2.0);
    EXPECT_EQ(save().Teddy(), before) << "no auto-click taps after the reload";
}

}  // namespace
