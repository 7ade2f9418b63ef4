/*
 * Plays the tutorial in the whole game scene, from stored progress to the final reward. Most tests
 * store a state with StartAt, change the save or press a button, and let RunChecks or RunSeconds
 * pass so that the tutorial notices. They then read which panel shows, where its pointer stands,
 * which controls are held back and what was paid. The stored save point matters only to the
 * booster tutorial, while the earlier goals are worked out from gold and levels. Panels are
 * counted from 0, so panel 3 holds Tutorial4 and panel 5 holds Tutorial6.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/CardList.h"
#include "platform/engine/Image.h"
#include "platform/engine/Resources.h"
#include "play/ClickMission.h"
#include "tutorial/Tutorial4.h"
#include "tutorial/Tutorial6.h"
#include "tutorial/TutorialFixture.h"
#include "world/GiftObj.h"
#include "world/WorldAlba.h"
#include "world/WorldAlbas.h"
#include "world/WorldManager.h"

namespace {

// A stored game and the index of the panel it must open on; the name appears in the failure text.
struct FirstPanelCase {
    const char* name;
    double teddy;
    int santaLevel;
    int albaLevel;
    int savePoint;
    int panel;
};

// The rows sit on both sides of each threshold: 9999 gold leaves Santa's level 10 at panel 2,
// while 10000 opens panel 3. Santa at level 9 opens panel 1 even with no gold, because the level
// shows that the first gold goal is behind the player.
const FirstPanelCase FIRST_PANEL_CASES[] = {
    {"no gold, Santa at level 0", 0.0, 0, 0, 0, 0},
    {"gold for the upgrade, Santa at level 0", 100.0, 0, 0, 0, 1},
    {"Santa below level 10", 0.0, 9, 0, 0, 1},
    {"Santa at 10, too little gold for a worker", 9999.0, 10, 0, 0, 2},
    {"Santa at 10, gold for a worker", 10000.0, 10, 0, 0, 3},
    {"first worker hired, no booster progress", 0.0, 10, 1, 0, 4},
    {"first worker hired, booster tutorial begun", 0.0, 10, 1, 4, 5},
};

class TutorialFirstPanelTest : public TutorialFixture,
                               public ::testing::WithParamInterface<FirstPanelCase> {};

}  // namespace

TEST_P(TutorialFirstPanelTest, StartsAtTheFirstGoalNotReachedAndHoldsBackWhatComesLater) {
    const FirstPanelCase& c = GetParam();
    StartAt({c.teddy, c.santaLevel, c.albaLevel, c.savePoint});
    EXPECT_TRUE(UIManager::Instance()->IsTutorialShown()) << c.name;
    EXPECT_EQ(ShownPanel(), c.panel) << c.name;
    EXPECT_EQ(tutorial().CurrentIndex(), c.panel) << c.name;
    // The lock group stays hidden whichever panel comes first; it returns only with the end of the
    // tutorial.
    EXPECT_FALSE(ActiveSelf(LOCK_GROUP)) << c.name;
    // The worker button arrives with panel 3 and stays for the later ones, while the quick menu
    // belongs to the last panel alone.
    EXPECT_EQ(ActiveSelf(ALBA_BTN), c.panel >= 3) << c.name;
    EXPECT_EQ(ActiveSelf(QUICK_MENU), c.panel == 5) << c.name;
}

INSTANTIATE_TEST_SUITE_P(States, TutorialFirstPanelTest, ::testing::ValuesIn(FIRST_PANEL_CASES));

using TutorialControllerTest = TutorialFixture;

TEST_F(TutorialControllerTest, AStoredClearSkipsTheTutorialAndGivesBackEverythingHeldBack) {
    // The levels agree with a finished tutorial, but it is the stored Clear that has to skip it.
    StartAt({.santaLevel = 10, .albaLevel = 1, .savePoint = ToInt(eNeedSavingTutorialStep::Clear)});
    EXPECT_FALSE(UIManager::Instance()->IsTutorialShown());
    EXPECT_FALSE(ActiveSelf(CTRL));
    EXPECT_NE(TimeManager::Instance()->NonconnectionRewardGap(), 0.0) << "the start checks ran at once";
    const TutorialTargets& t = tutorial().Targets();
    // The list spans the menu, the quick menu and the click mission, so a control left hidden
    // after a skipped tutorial is caught by name.
    for (const engine::GameObject* shown :
         {t.lockToBtnsParentDuringtutorial, t.quickMenu, t.albaBtn, t.giftPriceBoosterBtn,
          t.makeGiftTimeBooster, t.clickMissionBooster, t.clickMissionSuperBooster}) {
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->ActiveSelf()) << shown->Name();
    }
}

TEST_F(TutorialControllerTest, TheIntroHoldsTheTutorialBackUntilItsEndRunsTheEntryCheck) {
    // The scene is started by hand here because StartAt marks the intro as seen.
    prefs.SetInt(SaveKey::SawIntro, 0);
    prefs.SetInt(SaveKey::Tutorial_SavePoint, 0);
    StartScene([](engine::Runtime& rt) {
        MainScene::Build(rt);
        // A one-page intro set, so that the viewer opens.
        rt.GetResources().Register(
            "Prefebs/Cards/SantaCards/SantaIntro",
            [](engine::Runtime& r, engine::GameObject* parent) { return r.CreateObject("page", parent); });
    });
    // The mark is set as soon as the intro opens, not when it ends: nothing has closed the viewer
    // yet.
    EXPECT_EQ(prefs.GetInt(SaveKey::SawIntro, 0), 1);
    EXPECT_FALSE(UIManager::Instance()->IsTutorialShown()) << "the tutorial waits for the intro's end";
    EXPECT_FALSE(ActiveSelf(LOCK_GROUP));
    EXPECT_FALSE(ActiveSelf(ALBA_BTN));
    EXPECT_FALSE(ActiveSelf(QUICK_MENU));

    // This call stands for the end of the intro. Until it runs, no panel shows, and the held-back
    // controls must already be hidden.
    TimeManager::Instance()->CheckTutorial();
    EXPECT_TRUE(UIManager::Instance()->IsTutorialShown());
    EXPECT_EQ(ShownPanel(), 0);
}

TEST_F(TutorialControllerTest, AFreshGameWithoutItsIntroPicturesGoesStraightToTheTutorial) {
    prefs.SetInt(SaveKey::SawIntro, 0);
    prefs.SetInt(SaveKey::Tutorial_SavePoint, 0);
    StartScene([](engine::Runtime& rt) {
        MainScene::Build(rt);
        // An intro whose pages are not there: the viewer has nothing to open.
        for (int page = 1; page <= CardList::CardMax(CardList::SANTA_INTRO); ++page) {
            // Page names have two digits, so page 1 is SantaIntro/01 and page 10 is SantaIntro/10.
            // Every page has to go, or the viewer would still have something to open.
            rt.GetResources().Unregister(std::string("Prefebs/Cards/SantaCards/SantaIntro/") +
                                         (page < 10 ? "0" : "") + std::to_string(page));
        }
    });
    // The missing set is logged once, so the start doesn't try the intro again and again.
    EXPECT_EQ(CountLog("card set SantaCards/SantaIntro is missing"), 1);
    EXPECT_EQ(prefs.GetInt(SaveKey::SawIntro, 0), 0) << "an intro never shown is not marked seen";
    EXPECT_EQ(ShownPanel(), 0);
}

TEST_F(TutorialControllerTest, TheFirstThreeGoalsPointThePlayerOnAndPayOneManaEach) {
    StartAt({});
    EXPECT_EQ(TextAt(Panel(0) + "/img_panel/txt_title"), "Tap the screen to gather gold");
    EXPECT_EQ(TextAt(Panel(0) + "/img_panel/txt_condition"), "Goal : 100G");

    // This reaches the goal of 100 exactly. The panel changes only when the next check runs, hence
    // RunChecks after each change to the save.
    save().AddTeddy(100.0, false);
    RunChecks();
    EXPECT_EQ(ShownPanel(), 1);
    EXPECT_EQ(save().Mana(), 1);
    EXPECT_EQ(MessageText(),
              "You have the gold for Santa's first upgrade!\n<color=yellow>You got 1 Mana!</color>");
    EXPECT_EQ(TextAt(Panel(1) + "/img_panel/txt_condition"), "Santa reaches Lv.10");

    const TutorialTargets& t = tutorial().Targets();
    // The pointer leads through three buttons, each shown only once the one before it was pressed:
    // the menu, Santa's tab, then the upgrade. The offset is larger at the menu button, 120 units
    // against 70.
    EXPECT_TRUE(PointsAt(1, t.menuOnBtn, 120.0f));
    Press("MainMenuUI/_menuOnBtn");
    RunChecks();
    EXPECT_TRUE(PointsAt(1, t.santaBtn, 70.0f));
    Press(std::string(MENU_BTNS) + "/btn_santa");
    RunChecks();
    EXPECT_TRUE(PointsAt(1, t.santaUpgrade, 70.0f));
    // Adding the full current cost makes sure that the upgrade can be paid, whatever gold is left.
    save().AddTeddy(save().SantaCost(), false);
    Press("MainMenuUI/PanelMenu/_santaPanel/img_slot/btn_upgrade");
    RunChecks();
    ASSERT_EQ(save().SantaLevel, 1);
    EXPECT_FALSE(PointerShown(1)) << "the pointer leaves once the button is known";
    // The bar shows progress towards level 10, so level 1 fills 1/10 of it.
    EXPECT_FLOAT_EQ(runtime->Find(Panel(1) + "/img_panel/img_fillTrack/img_fill")
                        ->GetComponent<engine::Image>()
                        ->fillAmount,
                    0.1f);

    // The level is set directly to skip nine purchases. The next check must still close the open
    // panels and pay the second mana.
    save().SantaLevel = 10;
    RunChecks();
    EXPECT_EQ(ShownPanel(), 2);
    EXPECT_TRUE(popupMgr().IsStackClean()) << "the Santa panel and the menu close";
    EXPECT_EQ(save().Mana(), 2);
    EXPECT_FALSE(ActiveSelf(ALBA_BTN));

    // AddTeddy adds to the balance, so the difference brings it to exactly 10000, the lowest
    // amount that opens the worker goal.
    save().AddTeddy(10000.0 - save().Teddy(), false);
    RunChecks();
    EXPECT_EQ(ShownPanel(), 3);
    EXPECT_TRUE(ActiveSelf(ALBA_BTN)) << "the worker button comes with the worker goal";
    EXPECT_EQ(save().Mana(), 3);
    EXPECT_EQ(SavePoint(), 0) << "only the booster tutorial stores its progress";
}

// The rows build on each other and nothing is closed between them, so their order matters.
// CheckCondition is asked directly, without a check running in between that could close the popups
// or move the tutorial on.
TEST_F(TutorialControllerTest, CheckConditionCountsALaterStepForTheEarlierOnes) {
    StartAt({.teddy = 10000.0, .santaLevel = 10});
    ASSERT_EQ(ShownPanel(), 3);
    auto& panel = *runtime->Find(Panel(3))->GetComponent<Tutorial4>();
    const TutorialTargets& t = tutorial().Targets();
    struct Row {
        const char* state;
        std::function<void()> reach;
        // The leftmost character is step 1. Thus "111000" means that the menu, the worker panel
        // and the worker popup are done, while hiring, the gift and step 6 are not.
        const char* steps;  // steps 1 to 6, '1' for done
    };
    const Row rows[] = {
        {"nothing open", [] {}, "000000"},
        {"the menu open", [&] { popupMgr().AddPopup(t.panelMenu); }, "100000"},
        {"the worker panel open", [&] { popupMgr().AddPopup(t.albaPanel); }, "110000"},
        {"the worker popup open", [&] { popupMgr().AddPopup(t.albaReinforcementPopup); }, "111000"},
        {"the worker hired", [&] { firstAlba().LevelUp(); }, "111100"},
        {"a gift made and collected",
         [&] {
             // Both calls are needed: making a gift leaves it waiting, and step 5 counts only
             // after it is collected.
             firstAlba().MakeGift();
             firstAlba().CollectGift(0);
         },
         "111110"},
    };
    for (const Row& row : rows) {
        row.reach();
        std::string steps;
        // Step 6 is asked in every row and stays open to the end, so finishing the gift must not
        // complete it as well.
        for (int step = 1; step <= 6; ++step) {
            steps += panel.CheckCondition(step) ? '1' : '0';
        }
        EXPECT_EQ(steps, row.steps) << row.state;
    }
}

TEST_F(TutorialControllerTest, AWorkerHiredBeforeAnyMenuPassesTheStepsAndPointsAtItsGift) {
    StartAt({.teddy = 10000.0, .santaLevel = 10});
    const TutorialTargets& t = tutorial().Targets();
    EXPECT_TRUE(PointsAt(3, t.menuOnBtn, 120.0f));
    // Only the menu is opened. The worker panel and its popup never are, so the hire below has to
    // count for those two steps.
    popupMgr().AddPopup(t.panelMenu);
    RunChecks();
    EXPECT_TRUE(PointsAt(3, t.albaBtn, 70.0f));

    // Hiring directly jumps over the button that the pointer is on. The next check closes the menu
    // and moves the pointer from a canvas control to an object in the world.
    firstAlba().LevelUp();
    RunChecks();
    EXPECT_TRUE(popupMgr().IsStackClean());
    TutorialObjectFollowObjPos& pointer = *Pointer(3);
    ASSERT_TRUE(PointerShown(3));
    ASSERT_TRUE(pointer.IsWorldTarget());
    const GiftObj* gift = WorldManager::Instance()->Albas()->GetWorldAlba(0)->GetGiftObj();
    ASSERT_NE(gift, nullptr);
    // The target is one world unit above the gift, which leaves the gift itself visible.
    const engine::Vec3 expected = gift->GetTransform().Position() + engine::Vec3{0.0f, 1.0f, 0.0f};
    EXPECT_FLOAT_EQ(pointer.TargetPos().x, expected.x);
    EXPECT_FLOAT_EQ(pointer.TargetPos().y, expected.y);

    // The camera pans: the pointer stays over the gift.
    engine::Camera* camera = runtime->MainCamera();
    // Moving the camera changes where the gift appears but not its world position. The pointer
    // therefore has to be projected again, and the single step gives it the frame to do so.
    camera->GetTransform().localPosition.x += 2.0f;
    runtime->Step(FRAME);
    const engine::Vec2 onScreen = camera->WorldToScreenPoint(expected).XY();
    // The rectangle's centre is compared in screen pixels with the projected point, to within one
    // pixel.
    const engine::Vec2 at = pointer.Owner().GetComponent<engine::RectTransform>()->ScreenRect().Center();
    EXPECT_NEAR(at.x, onScreen.x, 1.0f);
    EXPECT_NEAR(at.y, onScreen.y, 1.0f);

    const int mana = save().Mana();
    // A gift that is made but not collected must keep panel 3 open; collecting it is what finishes
    // the goal.
    firstAlba().MakeGift();
    RunChecks();
    EXPECT_EQ(ShownPanel(), 3) << "the gift waits to be collected";
    firstAlba().CollectGift(0);
    RunChecks();
    EXPECT_EQ(ShownPanel(), 4);
    EXPECT_EQ(MessageText(), "Your first worker is hired and the first gifts are sold!");
    EXPECT_EQ(save().Mana(), mana) << "the worker goal pays nothing";
}

// Unlike the earlier goals this one is told by the mission itself: the panel changes straight
// after the last tap, with no RunChecks.
TEST_F(TutorialControllerTest, TheClickMissionGoalListensOnlyWhileShownAndStartsTheBoosterTutorial) {
    StartAt({.santaLevel = 10, .albaLevel = 1});
    ASSERT_EQ(ShownPanel(), 4);
    const TutorialTargets& t = tutorial().Targets();
    ClickMission& mission = *t.clickMission;
    EXPECT_TRUE(mission._tutorialEvent);
    EXPECT_TRUE(mission.Owner().ActiveInHierarchy()) << "the mission shows for the hired worker";
    EXPECT_FALSE(t.clickMissionBooster->ActiveSelf());
    EXPECT_FALSE(t.clickMissionSuperBooster->ActiveSelf());
    EXPECT_TRUE(PointsAt(4, t.clickMissionFill, -120.0f));

    const int mana = save().Mana();
    // The goal is read once, before the first tap, and counted down, so the loop isn't disturbed
    // if finishing the mission sets a new goal.
    for (int i = mission.GoalClickCnt(); i > 0; --i) {
        mission.Clicked();
    }
    EXPECT_EQ(ShownPanel(), 5);
    EXPECT_EQ(SavePoint(), ToInt(eNeedSavingTutorialStep::Used_AutoClick));
    EXPECT_EQ(save().Mana(), mana + 1);
    EXPECT_EQ(MessageText(), "Click mission complete!\n<color=yellow>You got 1 Mana!</color>");
    EXPECT_TRUE(ActiveSelf(QUICK_MENU));
    EXPECT_FALSE(mission._tutorialEvent) << "the hidden panel no longer listens";

    // A whole second mission is played with the panel hidden. If the listener were still attached,
    // the mana would rise again.
    for (int i = mission.GoalClickCnt(); i > 0; --i) {
        mission.Clicked();
    }
    EXPECT_EQ(SavePoint(), ToInt(eNeedSavingTutorialStep::Used_AutoClick));
    EXPECT_EQ(save().Mana(), mana + 1);
}

// Boosters appear by the stored number alone: auto-click from 1, the gift price from 3, the gift
// time from 4, the mission booster from 5 and the super booster from 6. Storing 2 adds nothing to
// 1.
TEST_F(TutorialControllerTest, CheckActiveShowsEachBoosterOncePastItsThreshold) {
    StartAt({.santaLevel = 10, .albaLevel = 1, .savePoint = 2});
    auto& panel = *runtime->Find(Panel(5))->GetComponent<Tutorial6>();
    const TutorialTargets& t = tutorial().Targets();
    // The order of the controls is the order of the digits in the rows below.
    const engine::GameObject* controls[] = {t.autoClickBtn, t.giftPriceBoosterBtn, t.makeGiftTimeBooster,
                                            t.clickMissionBooster, t.clickMissionSuperBooster};
    const struct {
        int savePoint;
        const char* shown;
    } rows[] = {{0, "00000"}, {1, "10000"}, {2, "10000"}, {3, "11000"},
                {4, "11100"}, {5, "11110"}, {6, "11111"}};
    for (const auto& row : rows) {
        prefs.SetInt(SaveKey::Tutorial_SavePoint, row.savePoint);
        // CheckActive is called directly, so the result comes from the stored number and not from
        // a timed check.
        panel.CheckActive();
        std::string shown;
        for (const engine::GameObject* control : controls) {
            shown += control->ActiveSelf() ? '1' : '0';
        }
        EXPECT_EQ(shown, row.shown) << "stored " << row.savePoint;
    }
}

TEST_F(TutorialControllerTest, TheBoosterTutorialLeadsThroughFiveBoostersThenEndsTheTutorial) {
    StartAt({.santaLevel = 10, .albaLevel = 1, .savePoint = 2});
    const TutorialTargets& t = tutorial().Targets();
    const std::string condition = Panel(5) + "/img_panel/txt_condition";
    EXPECT_EQ(TextAt(Panel(5) + "/img_panel/txt_title"), "Boosters");
    EXPECT_EQ(TextAt(condition), "Auto-click taps for you. 1 free use!");
    EXPECT_TRUE(PointsAt(5, t.autoClickBtn, 120.0f));

    // What the quick menu's free boosters store when they start.
    prefs.SetInt(SaveKey::Tutorial_SavePoint, 3);
    RunChecks();
    EXPECT_EQ(TextAt(condition), "Gifts sell for 2 times the price. 1 free use!");
    EXPECT_TRUE(PointsAt(5, t.giftPriceBoosterBtn, 120.0f));
    prefs.SetInt(SaveKey::Tutorial_SavePoint, 4);
    RunChecks();
    EXPECT_EQ(TextAt(condition), "Workers make gifts 2 times as fast. 1 free use!");
    EXPECT_TRUE(PointsAt(5, t.makeGiftTimeBooster, 120.0f));
    prefs.SetInt(SaveKey::Tutorial_SavePoint, 5);
    RunChecks();
    EXPECT_EQ(TextAt(condition), "Mission taps count 5 times. 1 free use!");
    EXPECT_TRUE(PointsAt(5, t.clickMissionBooster, -120.0f));
    // For the mission boosters the pointer stands below its target and is turned half round to
    // point up at it.
    EXPECT_FLOAT_EQ(Pointer(5)->GetTransform().localEulerAngles.z, -180.0f);

    const int mana = save().Mana();
    const int goldenMana = save().GoldenMana();
    // From here on a real button is pressed, so the save point must change through the booster's
    // own code and without costing mana.
    Press("UI/Click/ClickMission/btn_booster");
    EXPECT_EQ(SavePoint(), 6);
    EXPECT_EQ(save().Mana(), mana) << "the tutorial's booster is free";
    RunChecks();
    EXPECT_FALSE(PointerShown(5));
    // With the 0.1 s check already run, this stops short of 30 s. The next 0.6 s crosses it, so
    // the two readings enclose the moment when the booster ends.
    RunSeconds(29.5);
    EXPECT_FALSE(t.clickMissionSuperBooster->ActiveSelf()) << "the booster's 30 seconds run first";
    RunSeconds(0.6);
    EXPECT_TRUE(t.clickMissionSuperBooster->ActiveSelf());
    EXPECT_EQ(TextAt(condition), "Mission taps count 10 times. 1 free use!");
    // The super booster's pointer isn't expected at once; this leaves it a little over a second to
    // arrive.
    RunSeconds(1.05);
    EXPECT_TRUE(PointsAt(5, t.clickMissionSuperBooster, -120.0f));

    Press("UI/Click/ClickMission/btn_superBooster");
    EXPECT_EQ(SavePoint(), 7);
    EXPECT_EQ(save().GoldenMana(), goldenMana);
    // The press has already stored 7, yet the tutorial stays open and sends no event until the
    // super booster's own 30 s are over.
    RunSeconds(29.5);
    EXPECT_TRUE(UIManager::Instance()->IsTutorialShown());
    EXPECT_TRUE(analytics.Events().empty());
    RunSeconds(0.6);
    EXPECT_FALSE(UIManager::Instance()->IsTutorialShown());
    EXPECT_EQ(save().GoldenMana(), goldenMana + 1);
    EXPECT_EQ(
        MessageText(),
        "You tried every booster. The tutorial is complete!\n<color=yellow>You got 1 Golden Mana!</color>");
    EXPECT_TRUE(ActiveSelf(LOCK_GROUP));
    // The gap is read just after the tutorial closes, as the value to compare with. It must be
    // unchanged after 2.9 s and different 0.2 s later.
    const double gapBefore = TimeManager::Instance()->NonconnectionRewardGap();
    RunSeconds(2.9);
    EXPECT_EQ(TimeManager::Instance()->NonconnectionRewardGap(), gapBefore) << "the clear event waits 3 s";
    RunSeconds(0.2);
    EXPECT_NE(TimeManager::Instance()->NonconnectionRewardGap(), gapBefore);
    // A further minute passes before the whole list is compared, so an event sent twice would fail
    // as well.
    RunSeconds(60.0);
    EXPECT_EQ(analytics.Events(), (std::vector<std::string>{"Tutorial_Clear_Android"}));
}

TEST_F(TutorialControllerTest, AResumedBoosterTutorialSkipsTheWaitsItHasPassed) {
    StartAt({.santaLevel = 10, .albaLevel = 1, .savePoint = 5});
    const TutorialTargets& t = tutorial().Targets();
    EXPECT_TRUE(t.makeGiftTimeBooster->ActiveSelf());
    EXPECT_TRUE(t.clickMissionBooster->ActiveSelf());
    EXPECT_FALSE(t.clickMissionSuperBooster->ActiveSelf());
    EXPECT_TRUE(PointsAt(5, t.clickMissionBooster, -120.0f));

    // Storing 6 and loading again is like leaving the game after the mission booster was used. Its
    // 30 s run can't be resumed, so the super booster must be there from the start.
    prefs.SetInt(SaveKey::Tutorial_SavePoint, 6);
    ReloadAndStart();
    // The targets are fetched again because the ones in t belong to the scene before the reload.
    const TutorialTargets& again = tutorial().Targets();
    EXPECT_TRUE(again.clickMissionSuperBooster->ActiveSelf())
        << "no 30-second wait for a booster used before";
    RunSeconds(1.05);
    EXPECT_TRUE(PointsAt(5, again.clickMissionSuperBooster, -120.0f));
}

TEST_F(TutorialControllerTest, TheStoreWaitsForTheEndOfTheTutorial) {
    StartAt({});
    // The button still answers during the tutorial, but with a message; the clean popup stack
    // shows that no store panel opened behind it.
    Press("UI/btn_store");
    EXPECT_TRUE(MessageShown());
    EXPECT_EQ(MessageText(), "Opens after the tutorial.");
    EXPECT_TRUE(popupMgr().IsStackClean());
}
