// The popup stack and the back key.
#include <vector>

#include "UiFixture.h"
#include "core/Save.h"
#include "platform/engine/Button.h"
#include "platform/engine/Text.h"
#include "platform/headless/VirtualClock.h"

namespace {

// Drives the popup stack through the manager, the opener and simulated back key presses, then
// checks stack order, visibility and flushes of the preferences. The base fixture is set up before
// the UI starts, because the tests use the manager and the opener straight away. Where only stack
// order matters, plain objects act as popups; tests that name UI/Popups paths use the popups of
// the scene. A back key press closes the top popup, and on an empty stack it opens the exit panel
// instead.
class PopupMgrTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        StartAndInitUi();
    }

    // Starts inactive, so an active object later on can only be the result of a push.
    engine::GameObject* Hidden(const char* name) {
        engine::GameObject* object = runtime->CreateObject(name);
        object->SetActive(false);
        return object;
    }
};

TEST_F(PopupMgrTest, PushingAnOpenPopupAgainNeitherMovesNorReshowsIt) {
    engine::GameObject* a = Hidden("a");
    engine::GameObject* b = Hidden("b");
    popupMgr().AddPopup(a);
    popupMgr().AddPopup(b);
    // Hidden by someone else while still in the stack: a second push must not bring it back.
    a->SetActive(false);
    popupMgr().AddPopup(a);

    // Three pushes with one duplicate count as 2, and b on top shows that the duplicate did not
    // lift a.
    EXPECT_EQ(popupMgr().popupsCount(), 2);
    EXPECT_EQ(popupMgr().IsPeek(), b);
    // An inactive object can still be on the stack, so visibility does not tell whether a popup is
    // stacked.
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_TRUE(popupMgr().IsContains(a));
    EXPECT_TRUE(popupMgr().IsObjectInStack(b));
}

TEST_F(PopupMgrTest, RemoveClosesTheTopAndCleanClosesAllTopFirst) {
    engine::GameObject* a = Hidden("a");
    engine::GameObject* b = Hidden("b");
    engine::GameObject* c = Hidden("c");
    for (engine::GameObject* popup : {a, b, c}) {
        popupMgr().AddPopup(popup);
    }
    // Pops c only; b stayed active underneath and needs no reopening to become the top.
    popupMgr().RemovePopup();
    EXPECT_FALSE(c->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_EQ(popupMgr().IsPeek(), b);

    // The stack is listed in the log, one name per popup from the top down. Older lines must go
    // first, because the whole log is compared.
    log.clear();
    popupMgr().TestShowStack();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));

    popupMgr().PopupClean();
    EXPECT_TRUE(popupMgr().IsStackClean());
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    // Despite its name this returns the top object, and null on an empty stack, so callers have to
    // check it before use.
    EXPECT_EQ(popupMgr().IsPeek(), nullptr);

    popupMgr().RemovePopup();  // on an empty stack: nothing
    EXPECT_EQ(popupMgr().popupsCount(), 0);
}

TEST_F(PopupMgrTest, BackKeyOnAnEmptyStackOpensTheExitPanelAndSavesTwice) {
    // Starting the game may have flushed already, so the test counts from here.
    const int flushesBefore = prefs.FlushCount();
    BackKey();
    EXPECT_TRUE(Shown("UI/Popups/_exitPanel"));
    EXPECT_EQ(popupMgr().popupsCount(), 1);
    // Once when the panel shows, once more by the opener after the push.
    EXPECT_EQ(prefs.FlushCount() - flushesBefore, 2);
    EXPECT_FALSE(Shown("UI/Popups/_blind"));

    // The exit panel is an ordinary stack entry for the second press. Closing it does not save, so
    // the difference stays at 2.
    BackKey();
    EXPECT_FALSE(Shown("UI/Popups/_exitPanel"));
    EXPECT_TRUE(popupMgr().IsStackClean());
    EXPECT_EQ(prefs.FlushCount() - flushesBefore, 2);
}

TEST_F(PopupMgrTest, TheExitPanelSavesTheTimeOfLeavingNotOfStarting) {
    headless::VirtualClock clock;
    ASSERT_TRUE(clock.SetLocalTime("2026/12/24 21:30:05"));
    // Installed only after the game has started, so the expected time cannot come from the start.
    runtime->SetClock(&clock);
    BackKey();
    // Discards values that were set but not flushed; the time read next must have been flushed.
    prefs.DropUnflushed();
    EXPECT_EQ(prefs.GetString("LastPlayTime"), "2026/12/24 21:30:05");
    // The clock is a local variable and the runtime outlives this body, so the pointer is taken
    // back before the clock is destroyed.
    runtime->SetClock(nullptr);
}

TEST_F(PopupMgrTest, BackKeyClosesOnlyTheWorkerPopupOverTheMenuPanel) {
    engine::GameObject* menuPanel = Hidden("menuPanel");
    popupMgr().AddPopup(menuPanel);
    popups().OpenAlbaReinforcementPopup(save().GetAssetData().Alba(0));
    ASSERT_TRUE(Shown("UI/Popups/_albaReinforcementPopup"));

    // Each press does one thing: the first closes the worker popup, the second the menu panel, and
    // the third finds an empty stack and opens the exit panel.
    BackKey();
    EXPECT_FALSE(Shown("UI/Popups/_albaReinforcementPopup"));
    EXPECT_TRUE(menuPanel->ActiveSelf());

    BackKey();
    EXPECT_FALSE(menuPanel->ActiveSelf());
    EXPECT_FALSE(Shown("UI/Popups/_exitPanel"));

    BackKey();
    EXPECT_TRUE(Shown("UI/Popups/_exitPanel"));
}

TEST_F(PopupMgrTest, BlindMessageBlocksTheBackKeyUntilItIsHidden) {
    popups().ShowBlindMessage("Saving...");
    EXPECT_EQ(Find("UI/Popups/_blindMessage/txt_message")->GetComponent<engine::Text>()->GetText(),
              "Saving...");
    // Showing the message also switches the back key off, so the player cannot dismiss it.
    EXPECT_FALSE(popupMgr().IsAbleClickEscapeBtn);

    BackKey();
    BackKey();
    EXPECT_TRUE(Shown("UI/Popups/_blindMessage"));
    EXPECT_FALSE(Shown("UI/Popups/_exitPanel"));

    // Closing from code works while the key is off, and closing this message is what switches the
    // key on again.
    popupMgr().RemovePopup();
    EXPECT_TRUE(popupMgr().IsAbleClickEscapeBtn);
    BackKey();
    EXPECT_TRUE(Shown("UI/Popups/_exitPanel"));
}

TEST_F(PopupMgrTest, BackKeyIsIgnoredWhileSwitchedOff) {
    popups().OpenStore();
    // The switch is a public field, set here directly to show that it also protects an ordinary
    // popup.
    popupMgr().IsAbleClickEscapeBtn = false;
    BackKey();
    EXPECT_TRUE(Shown("UI/Popups/_store"));
    popupMgr().IsAbleClickEscapeBtn = true;
    BackKey();
    EXPECT_FALSE(Shown("UI/Popups/_store"));
}

TEST_F(PopupMgrTest, ExitPanelCloudButtonLeavesOnlyTheCloudSavePopupOpen) {
    popups().OpenStore();
    popups().OpenAchievementPopup();
    popups().OpenExitPopup();
    ASSERT_EQ(popupMgr().popupsCount(), 3);

    // The button has to empty the whole stack, not just close its own panel, before it opens the
    // cloud popup: 3 entries become 1.
    Find("UI/Popups/_exitPanel/btn_cloud")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(popupMgr().popupsCount(), 1);
    EXPECT_TRUE(Shown("UI/Popups/_cloudSavePopup"));
    EXPECT_FALSE(Shown("UI/Popups/_store"));
    EXPECT_FALSE(Shown("UI/Popups/_achievementPopup"));

    // The second press opens the exit panel, which proves that the store and achievement popups
    // left the stack and were not merely hidden.
    BackKey();
    EXPECT_FALSE(Shown("UI/Popups/_cloudSavePopup"));
    BackKey();
    EXPECT_TRUE(Shown("UI/Popups/_exitPanel"));
}

TEST_F(PopupMgrTest, ExitPanelQuitButtonEndsTheApplication) {
    popups().OpenExitPopup();
    Find("UI/Popups/_exitPanel/btn_quit")->GetComponent<engine::Button>()->Click();
    // One frame passes before the check, so a request handled during the frame counts as well.
    Frame();
    EXPECT_TRUE(runtime->QuitRequested());
}

TEST_F(PopupMgrTest, CloseButtonClosesTheTopPopupWithTheClickSound) {
    popups().OpenStore();
    // Drops the sounds of starting and opening, so the one click counted below belongs to the
    // close button.
    audio.Clear();
    Find("UI/Popups/_store/btn_close")->GetComponent<engine::Button>()->Click();
    EXPECT_FALSE(Shown("UI/Popups/_store"));
    EXPECT_EQ(audio.CountOf("effect_buttonclick"), 1);
}

TEST_F(PopupMgrTest, OpeningAPopupTheSceneLacksOpensNothingAndSaysSo) {
    // Clearing the opener's reference imitates a scene without this popup. The opener must log it
    // once and push nothing, so that no null reaches the stack.
    popups()._ratingPopup = nullptr;
    log.clear();
    popups().OpenRatingPopup();
    EXPECT_TRUE(popupMgr().IsStackClean());
    EXPECT_EQ(CountLog("ERROR: popup _ratingPopup is not in this scene"), 1);
}

TEST_F(PopupMgrTest, UnstackedPopupsAreNotClosedByTheBackKey) {
    // Both of these show without entering the stack, so a clean stack does not mean that no popup
    // is visible.
    popups().OpenNonconnectionRewardPopup();
    popups().SetSaveModeOnOff();
    EXPECT_TRUE(popupMgr().IsStackClean());
    BackKey();
    EXPECT_TRUE(Shown("UI/Popups/_nonConnectionRewardPopup"));
    EXPECT_TRUE(Shown("UI/Popups/_saveModePopup"));
    EXPECT_TRUE(Shown("UI/Popups/_exitPanel"));

    // The same call shows and hides the cover; since the back key skips it, this toggle is the way
    // to close it here.
    popups().SetSaveModeOnOff();
    EXPECT_FALSE(Shown("UI/Popups/_saveModePopup"));
}

}  // namespace
