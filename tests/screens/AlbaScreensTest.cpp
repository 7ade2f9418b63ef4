/*
 * Drives the worker panel and the worker popup through the running main scene: it opens the menu,
 * picks a slot, presses or holds buttons, and reads the result from the save data, texts, colours,
 * achievements and popup stack. Levels and gold are put straight into the save, so an open screen
 * shows them only after its periodic refresh or a new Init. Time is run by hand, in seconds for
 * refreshes and messages and in exact frames for holds. Levels can only rise, so tests with
 * several cases on one worker take them in ascending order.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ConvertUnit.h"
#include "data/AlbaConfig.h"
#include "economy/AlbaData.h"
#include "platform/engine/Image.h"
#include "platform/engine/Resources.h"
#include "play/PlayScreenFixture.h"
#include "screens/AlbaBuy.h"
#include "screens/AlbaReinforcementPopup.h"
#include "screens/AlbaReinforcementPopupMissionStar.h"
#include "screens/PanelAlba.h"
#include "ui/SpriteManager.h"
#include "world/WorldAlba.h"
#include "world/WorldAlbas.h"
#include "world/WorldManager.h"

namespace {

constexpr const char* POPUP = "UI/Popups/_albaReinforcementPopup";
constexpr const char* PANEL = "MainMenuUI/PanelMenu/_albaPanel";
constexpr const char* LEVEL_UP = "UI/Popups/_albaReinforcementPopup/img_levelUpSlotBG/btn_levelUp";
constexpr const char* MAKE_GIFT_UP =
    "UI/Popups/_albaReinforcementPopup/img_makeGiftLevelUpSlotBG/btn_makeGiftLevelUp";
constexpr const char* KEEP_GIFT_UP =
    "UI/Popups/_albaReinforcementPopup/img_keepGiftLevelUpSlotBG/btn_keepGiftLevelUp";
constexpr const char* HIRE = "UI/Popups/_albaReinforcementPopup/_albaLock/btn_hire";
// Frames of 1/64 s add up exactly: the hold's first step comes on frame 20 (0.3125 s), then one every
// 2 frames (0.03125 s).
constexpr double EXACT_FRAME = 1.0 / 64.0;

// Formats expected amounts with ConvertUnit, so the tests check which amount a text shows and do
// not repeat the unit rules.
std::string Gold(double amount) {
    return ConvertUnit::ConvertCash(amount, 2, true);
}

class AlbaScreensTest : public PlayScreenFixture {
protected:
    void SetUp() override {
        PlayScreenFixture::SetUp();
        StartMainScene();
        // The first worker's card sets, one page each, as the story screens will store them: a set
        // that does not exist opens no card.
        for (const std::string set : {"Prefebs/Cards/ALBA0", "Prefebs/Cards/ALBA_GOMINS0"}) {
            runtime->GetResources().Register(set, [](engine::Runtime& rt, engine::GameObject* parent) {
                return rt.CreateObject("page", parent);
            });
        }
    }

    AlbaData& Alba(int index) { return save().GetAssetData().Alba(index); }
    // Levels set the way loading would find them, without paying.
    void SetLevels(int index, int level, int makeGift = 1, int keepGift = 1) {
        // Each loop only raises: a target at or below the current level changes nothing, so
        // SetLevels(0, 10) after SetLevels(0, 9) adds a single level. Raising a worker from level
        // 0 counts as hiring it.
        AlbaData& alba = Alba(index);
        while (alba.Level() < level) {
            alba.LevelUp();
        }
        while (alba.MakeGiftLevel() < makeGift) {
            alba.MakeGiftLevelUp();
        }
        while (alba.KeepGiftLevel() < keepGift) {
            alba.KeepGiftLevelUp();
        }
        // Called after all three loops so that it works from the final levels.
        save().SetAlbaTick();
    }
    void OpenPanel() {
        Press("MainMenuUI/_menuOnBtn");
        Press("MainMenuUI/PanelMenu/MenuBtns/btn_alba");
        ASSERT_TRUE(Shown(PANEL));
    }
    // Goes through the panel's slot as a player would, so the worker must be unlocked: for any but
    // worker 0, the previous worker has to be at level 10 or the popup stays closed.
    void OpenWorker(int index) {
        OpenPanel();
        Press(std::string(PANEL) + "/PanelAlba" + std::to_string(index));
        ASSERT_TRUE(Shown(POPUP)) << "worker " << index;
    }
    PanelAlba& Slot(int index) {
        return *runtime->Find(PANEL)->GetComponent<AlbaBuy>()->_albas[static_cast<size_t>(index)];
    }
    AlbaReinforcementPopup& popup() { return *runtime->Find(POPUP)->GetComponent<AlbaReinforcementPopup>(); }
    std::string PopupText(std::string_view child) {
        return TextAt(std::string(POPUP) + "/" + std::string(child));
    }
    int Achievement(eAchievementConditionType type) {
        return save().GetAchievementData().Item(type).ValueCount();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime->Step(EXACT_FRAME);
        }
    }
    // Presses, runs the given frames and releases. The extra frame after the release lets the hold
    // end before the test reads the levels.
    void Hold(const char* button, int frames) {
        ButtonAt(button)->PointerDown(0);
        Frames(frames);
        ButtonAt(button)->PointerUp(0, false);
        Frames(1);
    }
    const SpriteManager& sprites() { return *SpriteManager::Instance(); }
};

TEST_F(AlbaScreensTest, SlotsUnlockAtTheFirstMilestoneOfThePreviousWorkerAndTintByWhatTheGoldCovers) {
    OpenPanel();
    EXPECT_EQ(Slot(1).img_albaIcon->sprite, sprites().spr_lock);
    EXPECT_EQ(Slot(1).img_slotBG->color, PanelAlba::LOCKED_COLOR);
    EXPECT_EQ(Slot(0).img_albaIcon->sprite, sprites().GetAssetIcon(eAssetType::Alba, 0));
    EXPECT_FALSE(Slot(0)._exclamationMark->ActiveSelf()) << "no gold, nothing to hire";

    // The mark compares with the worker's table cost, not with worker 0's cheaper hiring price.
    save().AddTeddy(AlbaConfig::ALBA_COST[0] - 1.0, false);
    // The panel updates its slots from time to time and not at the moment the gold changes, so
    // each change is followed by 1.1 s before the slots are read.
    RunSeconds(1.1);
    EXPECT_FALSE(Slot(0)._exclamationMark->ActiveSelf());
    // This brings the gold to exactly the table cost, which must already be enough.
    save().AddTeddy(1.0, false);
    RunSeconds(1.1);
    EXPECT_TRUE(Slot(0)._exclamationMark->ActiveSelf());
    EXPECT_EQ(Slot(0).img_slotBG->color, PanelAlba::LOCKED_COLOR) << "not hired yet";

    SetLevels(0, 9);
    RunSeconds(1.1);
    EXPECT_EQ(Slot(1).img_albaIcon->sprite, sprites().spr_lock) << "level 9 keeps the next slot locked";
    // SetLevels took no payment, so the gold added above is still there and covers a level. The
    // same gold no longer raises the mark, which is for hiring only.
    EXPECT_EQ(Slot(0).img_slotBG->color, sprites().color_affordable);
    EXPECT_FALSE(Slot(0)._exclamationMark->ActiveSelf());
    SetLevels(0, 10);
    RunSeconds(1.1);
    EXPECT_EQ(Slot(1).img_albaIcon->sprite, sprites().GetAssetIcon(eAssetType::Alba, 1));
}

TEST_F(AlbaScreensTest, AbleLevelUpNeedsAnyOneOfTheThreeCostsEvenAtMaximumLevels) {
    // Make-gift and keep-gift start at their maximum, where nothing more can be bought, yet their
    // costs still take part in the comparison.
    SetLevels(0, 5, AlbaData::MAKE_GIFT_LEVEL_MAX, AlbaData::KEEP_GIFT_LEVEL_MAX);
    OpenPanel();
    const AlbaData& alba = Alba(0);
    // The limit is the lowest of the three costs, whichever row it belongs to. One gold less must
    // fail and the exact amount must pass.
    const double cheapest =
        std::min({alba.LevelUpCost(), alba.MakeGiftLevelUpCost(), alba.KeepGiftLevelUpCost()});
    save().AddTeddy(cheapest - 1.0, false);
    EXPECT_FALSE(Slot(0).AbleLevelUp());
    save().AddTeddy(1.0, false);
    EXPECT_TRUE(Slot(0).AbleLevelUp()) << "the maximum levels are not considered";
    // AbleLevelUp answers from the current gold at once, while the slot's colour waits for the
    // panel's refresh.
    RunSeconds(1.1);
    EXPECT_EQ(Slot(0).img_slotBG->color, sprites().color_affordable);
}

TEST_F(AlbaScreensTest, ALockedSlotNamesTheWorkerToRaiseAndTheLevelForTwoSeconds) {
    OpenPanel();
    // Slot 2 waits for worker 1, so the message names Jasper, even though Jasper's own slot is
    // still locked as well.
    Press(std::string(PANEL) + "/PanelAlba2");
    EXPECT_FALSE(Shown(POPUP));
    EXPECT_EQ(MessageText(), "Raise Jasper to Lv.10 first!");
    // The message lasts 2 s: it is still there at 1.9 s and gone at 2.1 s.
    RunSeconds(1.9);
    EXPECT_TRUE(MessageShown());
    RunSeconds(0.2);
    EXPECT_FALSE(MessageShown());
}

TEST_F(AlbaScreensTest, TheRowsOfAWorkerNotHiredShowTheHiringPriceAndTheFirstGiftPrice) {
    OpenWorker(0);
    EXPECT_TRUE(Shown(std::string(POPUP) + "/_albaLock"));
    EXPECT_EQ(PopupText("_albaLock/btn_hire/txt_albaLockLevelUpCost"), Gold(10000));
    // Before hiring there is no current price, so the row shows the first price alone instead of a
    // pair with an arrow.
    EXPECT_EQ(PopupText("img_levelUpSlotBG/txt_giftValue"), "<color=red>" + Gold(4000) + "</color>");
    EXPECT_EQ(PopupText("img_levelUpSlotBG/txt_nameLv"), "Gift price<color=red> Lv0</color>");
    EXPECT_EQ(PopupText("txt_levelAchieveEvent"), "-");
    EXPECT_EQ(PopupText("txt_albaName"), "Holly");
}

TEST_F(AlbaScreensTest, EveryRowTextFollowsTheLevels) {
    struct Case {
        // The levels to set and the texts they must give. The button flags are false where the row
        // is at its maximum and its button has to disappear.
        int level, makeGift, keepGift;
        const char* nameLv;
        const char* makeGiftLevel;
        const char* makeGiftValue;
        bool makeGiftButton;
        const char* keepGiftLevel;
        const char* keepGiftValue;
        bool keepGiftButton;
        const char* milestone;
    };
    // Making time falls by 0.1 s a level from 5.0 s: level 40 gives 5.0 - 39 x 0.1 = 1.1 s, and
    // level 41 reaches 1.0 s. Storage grows by one from 10: level 90 holds 10 + 89 = 99, and level
    // 91 holds 100. The milestone line names the first one not yet reached, so level 149 still
    // points to 150, and level 150 marks that last one complete.
    const Case cases[] = {
        {1, 1, 1, "Gift price<color=red> Lv1</color>", "Making time<color=red> Lv1</color>",
         "5.0s -> <color=red>4.9</color>s", true, "Gift storage<color=red> Lv1</color>", "10 pcs -> 11 pcs",
         true, "Next: Lv.10 : the next worker can be hired"},
        {15, 40, 90, "Gift price<color=red> Lv15</color>", "Making time<color=red> Lv40</color>",
         "1.1s -> <color=red>1.0</color>s", true, "Gift storage<color=red> Lv90</color>", "99 pcs -> 100 pcs",
         true, "Next: Lv.30 : Santa's tap bonus"},
        {70, AlbaData::MAKE_GIFT_LEVEL_MAX, AlbaData::KEEP_GIFT_LEVEL_MAX,
         "Gift price<color=red> Lv70</color>", "Making time<color=red> Lv41 (MAX)</color>", "1.0s", false,
         "Gift storage<color=red> Lv91 (MAX)</color>", "100 pcs", false, "Next: Lv.100 : workshop object 1"},
        {149, AlbaData::MAKE_GIFT_LEVEL_MAX, AlbaData::KEEP_GIFT_LEVEL_MAX,
         "Gift price<color=red> Lv149</color>", "Making time<color=red> Lv41 (MAX)</color>", "1.0s", false,
         "Gift storage<color=red> Lv91 (MAX)</color>", "100 pcs", false, "Next: Lv.150 : workshop object 2"},
        {150, AlbaData::MAKE_GIFT_LEVEL_MAX, AlbaData::KEEP_GIFT_LEVEL_MAX,
         "Gift price<color=red> Lv150</color>", "Making time<color=red> Lv41 (MAX)</color>", "1.0s", false,
         "Gift storage<color=red> Lv91 (MAX)</color>", "100 pcs", false,
         "Next: Lv.150 : workshop object 2 (complete)"},
    };
    // Levels only rise, so the cases run up one worker.
    OpenWorker(0);
    for (const Case& c : cases) {
        SetLevels(0, c.level, c.makeGift, c.keepGift);
        // No time runs inside the loop, so the popup has to be initialised again to show the new
        // levels.
        popup().Init(Alba(0));
        const AlbaData& alba = Alba(0);
        EXPECT_FALSE(Shown(std::string(POPUP) + "/_albaLock"));
        EXPECT_EQ(PopupText("img_levelUpSlotBG/txt_nameLv"), c.nameLv);
        // The pair is the price at the current level and at one level more, with only the second
        // in red.
        EXPECT_EQ(
            PopupText("img_levelUpSlotBG/txt_giftValue"),
            Gold(alba.GetAlbaTickAddLv(0)) + " -> <color=red>" + Gold(alba.GetAlbaTickAddLv(1)) + "</color>");
        EXPECT_EQ(PopupText("img_levelUpSlotBG/btn_levelUp/txt_levelUpCost"), Gold(alba.LevelUpCost()));
        EXPECT_EQ(PopupText("img_makeGiftLevelUpSlotBG/txt_makeGiftLevel"), c.makeGiftLevel) << c.level;
        EXPECT_EQ(PopupText("img_makeGiftLevelUpSlotBG/txt_makeGiftValue"), c.makeGiftValue) << c.level;
        EXPECT_EQ(Shown(MAKE_GIFT_UP), c.makeGiftButton) << c.level;
        EXPECT_EQ(PopupText("img_keepGiftLevelUpSlotBG/txt_keepGiftLevel"), c.keepGiftLevel) << c.level;
        EXPECT_EQ(PopupText("img_keepGiftLevelUpSlotBG/txt_keepGiftValue"), c.keepGiftValue) << c.level;
        EXPECT_EQ(Shown(KEEP_GIFT_UP), c.keepGiftButton) << c.level;
        EXPECT_EQ(PopupText("txt_levelAchieveEvent"), c.milestone) << c.level;
        // A star is on from exactly its milestone level, so reaching the level is enough.
        for (size_t i = 0; i < popup()._missionStars.size(); ++i) {
            EXPECT_EQ(popup()._missionStars[i]->IsOn(), c.level >= AlbaConfig::ALBA_LEVEL_ACHIEVE_EVENT[i])
                << "star " << i << " at level " << c.level;
        }
    }
}

TEST_F(AlbaScreensTest, RowsTakeTheMaximumColourAtTheirMaximumAndTheMadeGiftsRefreshEveryHalfSecond) {
    SetLevels(0, 3, AlbaData::MAKE_GIFT_LEVEL_MAX, 1);
    OpenWorker(0);
    // The maximum colour does not depend on gold: there is none here, and the other rows stay at
    // the standard colour.
    EXPECT_EQ(popup().img_makeGiftLevelUpSlotBG->color, sprites().color_affordableMax);
    EXPECT_EQ(popup().img_levelUpSlotBG->color, sprites().color_standard);
    EXPECT_EQ(PopupText("txt_madeGiftCnt"), "Gifts made : 0");
    // Gold for exactly one price level. Storage costs more than that, so its row must keep the
    // standard colour while the price row changes.
    save().AddTeddy(Alba(0).LevelUpCost(), false);
    Alba(0).MakeGift();
    // Just past the half-second refresh, which updates both the row colours and the gift count.
    RunSeconds(0.55);
    EXPECT_EQ(popup().img_levelUpSlotBG->color, sprites().color_affordable);
    EXPECT_EQ(popup().img_keepGiftLevelUpSlotBG->color, sprites().color_standard);
    EXPECT_EQ(PopupText("txt_madeGiftCnt"), "Gifts made : 1");
}

TEST_F(AlbaScreensTest, HiringClosesEveryPopupShowsTheWorkerAndItsCardASecondLater) {
    // Exactly the hiring price, so the gold must end at 0.
    save().AddTeddy(10000.0, false);
    OpenWorker(0);
    Press(HIRE);
    EXPECT_EQ(Alba(0).Level(), 1);
    EXPECT_EQ(save().Teddy(), 0.0);
    // Hiring closes the menu as well as the worker popup, so that the new worker can be seen in
    // the world.
    EXPECT_TRUE(popupMgr().IsStackClean());
    EXPECT_FALSE(Shown(POPUP));
    EXPECT_FALSE(Shown("MainMenuUI/PanelMenu"));
    EXPECT_TRUE(WorldManager::Instance()->Albas()->GetWorldAlba(0)->Owner().ActiveInHierarchy());
    // Hiring brings all three of the worker's levels to 1 and records each total at once.
    EXPECT_EQ(Achievement(eAchievementConditionType::AlbaTotalLv), 1);
    EXPECT_EQ(Achievement(eAchievementConditionType::MakeGiftTotalLv), 1);
    EXPECT_EQ(Achievement(eAchievementConditionType::KeepGiftTotalLv), 1);
    EXPECT_TRUE(Shown("UI/Click/ClickMission")) << "the first worker brings the mission card";
    // The card is due one second after hiring: not at 0.9 s, but there at 1.1 s. It can open only
    // because SetUp registered the worker's card sets.
    RunSeconds(0.9);
    EXPECT_EQ(runtime->Find("UI/CardMessage"), nullptr);
    RunSeconds(0.2);
    EXPECT_NE(runtime->Find("UI/CardMessage"), nullptr);
}

TEST_F(AlbaScreensTest, ATapThatTheGoldDoesNotCoverDoesNothing) {
    SetLevels(0, 1);
    OpenWorker(0);
    // One gold short of the price row's cost. The other two presses prove something only while
    // their rows cost more than this amount, so a cheaper cost table would break the test.
    save().AddTeddy(Alba(0).LevelUpCost() - 1.0, false);
    for (const char* button : {LEVEL_UP, MAKE_GIFT_UP, KEEP_GIFT_UP}) {
        Press(button);
    }
    EXPECT_EQ(Alba(0).Level(), 1);
    EXPECT_EQ(Alba(0).MakeGiftLevel(), 1);
    EXPECT_EQ(Alba(0).KeepGiftLevel(), 1);
}

TEST_F(AlbaScreensTest, ReachingLevelThirtyOpensTheMessageAndRaisesTheStoredGoldPerTap) {
    SetLevels(0, 29);
    OpenWorker(0);
    // Read after the levels are set, so the comparison shows only what the step from 29 to 30
    // adds.
    const double before = save().GPC();
    save().AddTeddy(Alba(0).LevelUpCost(), false);
    Press(LEVEL_UP);
    EXPECT_EQ(Alba(0).Level(), 30);
    EXPECT_TRUE(Shown("UI/Popups/_alba20Msg"));
    EXPECT_TRUE(Shown(POPUP)) << "the message opens over the worker popup";
    // The tolerance is relative to the old value, so rounding in the multiplication does not fail
    // the test.
    EXPECT_NEAR(save().GPC(), before * 1.1, before * 1e-6) << "worker 0's 10 % from level 20";
    EXPECT_EQ(TextAt("UI/Popups/_alba20Msg/buffTxt"), " + 10%");
}

TEST_F(AlbaScreensTest, LevelsOneHundredAndOneHundredFiftyCloseThePopupsAndSeventyShowsTheCard) {
    struct Case {
        int from;
        bool closes;
        bool card;
    };
    // The levels before three milestones, in rising order because all cases use worker 0. Level 70
    // keeps the popup open and shows a card; levels 100 and 150 close everything and show none.
    for (const Case& c : {Case{69, false, true}, Case{99, true, false}, Case{149, true, false}}) {
        SetLevels(0, c.from);
        // The case at level 70 leaves the popup open, and OpenWorker starts from the closed menu.
        popupMgr().PopupClean();
        OpenWorker(0);
        // The cost is read at the present level and pays for one step, so nothing is left over for
        // the next case.
        save().AddTeddy(Alba(0).LevelUpCost(), false);
        Press(LEVEL_UP);
        EXPECT_EQ(Alba(0).Level(), c.from + 1);
        EXPECT_EQ(popupMgr().IsStackClean(), c.closes) << c.from + 1;
        // This card is there right after the press, unlike the hiring card with its delay of a
        // second.
        engine::GameObject* card = runtime->Find("UI/CardMessage");
        EXPECT_EQ(card != nullptr, c.card) << c.from + 1;
        if (card != nullptr) {
            card->Destroy();
            // A frame is run after the card is destroyed, so that the next case does not find it
            // again.
            Frames(1);
        }
    }
}

TEST_F(AlbaScreensTest, HoldingRepeatsAfterThreeTenthsThenEveryThreeHundredthsAndOneFlagServesAllThree) {
    SetLevels(0, 10);
    OpenWorker(0);
    // More gold than the holds can spend, so only the timing and the milestones limit them.
    save().AddTeddy(1e12, false);
    ButtonAt(LEVEL_UP)->PointerDown(0);
    Frames(19);
    EXPECT_EQ(Alba(0).Level(), 10) << "0.297 s: no repeat yet";
    // Pressed with a second pointer one frame before the first step is due, while the first button
    // is still held.
    ButtonAt(KEEP_GIFT_UP)->PointerDown(1);
    Frames(1);
    EXPECT_EQ(Alba(0).Level(), 11);
    // Frames 22 and 24 each bring a step, so together with the one on frame 20 the level goes from
    // 10 to 13.
    Frames(4);
    EXPECT_EQ(Alba(0).Level(), 13);
    EXPECT_EQ(Alba(0).KeepGiftLevel(), 1) << "a second button pressed during a hold is ignored";
    ButtonAt(KEEP_GIFT_UP)->PointerUp(1, false);
    ButtonAt(LEVEL_UP)->PointerUp(0, false);
    Frames(10);
    EXPECT_EQ(Alba(0).Level(), 13) << "released: the hold is over";

    Hold(MAKE_GIFT_UP, 24);
    // Make-gift waits its period before each step: 0.3125 s, then steps at 0.34375 s and on.
    EXPECT_EQ(Alba(0).MakeGiftLevel(), 3);
}

TEST_F(AlbaScreensTest, AHoldStopsAtTheClickBuffLevelWithoutItsClosingStep) {
    SetLevels(0, 25);
    OpenWorker(0);
    save().AddTeddy(1e12, false);
    const int total = Achievement(eAchievementConditionType::AlbaTotalLv);
    ButtonAt(LEVEL_UP)->PointerDown(0);
    // Five steps, on frames 20, 22, 24, 26 and 28, lead from 25 to 30. The other 32 frames prove
    // that the hold does not go on past the milestone while the button is still down.
    Frames(60);
    EXPECT_EQ(Alba(0).Level(), 30);
    EXPECT_FALSE(popup().IsHolding());
    // The level total is recorded by the closing step, so it keeps its old value although five
    // levels were gained.
    EXPECT_EQ(Achievement(eAchievementConditionType::AlbaTotalLv), total) << "the closing step did not run";
}

TEST_F(AlbaScreensTest, TheReleaseThatEndsAHoldAddsNoLevelButTheHoldsClosingStep) {
    SetLevels(0, 25);
    OpenWorker(0);
    save().AddTeddy(1e12, false);
    ButtonAt(LEVEL_UP)->PointerDown(0);
    Frames(60);
    // The hold has already stopped at 30 by itself. The release must not count as a tap that buys
    // level 31, but it does run the closing step, which records the total of 30.
    ButtonAt(LEVEL_UP)->PointerUp(0, true);
    Frames(1);
    EXPECT_EQ(Alba(0).Level(), 30) << "the hold stopped at the milestone and stays there";
    EXPECT_EQ(Achievement(eAchievementConditionType::AlbaTotalLv), 30);
    Press(LEVEL_UP);
    EXPECT_EQ(Alba(0).Level(), 31) << "the next tap levels again";
}

TEST_F(AlbaScreensTest, AHoldThatRunsOutOfGoldRunsItsClosingStep) {
    SetLevels(0, 1);
    OpenWorker(0);
    // Exactly the three keep-gift levels from 1 to 4.
    double cost = 0.0;
    for (int level = 1; level < 4; ++level) {
        // The step from a level costs a tenth of the table cost times the next level, plus 100000.
        // From levels 1, 2 and 3 that is 0.2, 0.3 and 0.4 of the table cost, so 0.9 of it plus
        // 300000 in all.
        cost += (level + 1) * 0.1 * AlbaConfig::ALBA_COST[0] + 100000.0;
    }
    save().AddTeddy(cost, false);
    ButtonAt(KEEP_GIFT_UP)->PointerDown(0);
    Frames(60);
    EXPECT_EQ(Alba(0).KeepGiftLevel(), 4);
    EXPECT_EQ(save().Teddy(), 0.0);
    // Checked before the button is released: running out of gold runs the closing step by itself,
    // unlike stopping at the milestone of level 30.
    EXPECT_EQ(Achievement(eAchievementConditionType::KeepGiftTotalLv), 4) << "set by the closing step";
    ButtonAt(KEEP_GIFT_UP)->PointerUp(0, false);
}

TEST_F(AlbaScreensTest, PagingKeepsTheNextWorkerForLevelTenAndHidesItForTheLast) {
    OpenWorker(0);
    EXPECT_FALSE(Shown(std::string(POPUP) + "/btn_prevAlba"));
    EXPECT_TRUE(Shown(std::string(POPUP) + "/btn_nextAlba"));
    // The button to the next worker is visible but cannot be pressed until this worker reaches
    // level 10, the same rule that unlocks the slots.
    EXPECT_FALSE(popup().btn_nextAlba->interactable);
    SetLevels(0, 10);
    // The popup takes in the new level through Init, as no time is run for a refresh.
    popup().Init(Alba(0));
    EXPECT_TRUE(popup().btn_nextAlba->interactable);
    Press(std::string(POPUP) + "/btn_nextAlba");
    EXPECT_EQ(popup().Shown()->Index(), 1);
    EXPECT_TRUE(Shown(std::string(POPUP) + "/btn_prevAlba"));
    // Init opens the last worker directly, without the levels that paging forward would ask for.
    // With no worker after it, the next button is hidden and not merely disabled.
    popup().Init(Alba(AlbaConfig::ALBA_CNT - 1));
    EXPECT_FALSE(Shown(std::string(POPUP) + "/btn_nextAlba"));
    EXPECT_TRUE(Shown(std::string(POPUP) + "/btn_prevAlba"));
    // Paging back asks for no level.
    Press(std::string(POPUP) + "/btn_prevAlba");
    EXPECT_EQ(popup().Shown()->Index(), AlbaConfig::ALBA_CNT - 2);
}

}  // namespace
