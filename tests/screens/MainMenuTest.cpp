/*
 * Drives the main menu by presses and the back key, and checks after each step what shows and what
 * the popup stack holds. The menu and a panel opened from it are separate entries on that stack,
 * so the toggle closes the panel first and the menu on the next press. Closing the menu with the
 * toggle takes the finger hint away; closing it with the back key does not. After a reload there
 * must be one menu, closed and with no entries left over.
 */
#include <gtest/gtest.h>

#include "play/PlayScreenFixture.h"

namespace {

constexpr const char* MENU_ON = "MainMenuUI/_menuOnBtn";
constexpr const char* FINGER = "MainMenuUI/_menuOnBtn/_clickFingerOfMenuOnBtn";
constexpr const char* PANEL = "MainMenuUI/PanelMenu";
constexpr const char* MENU_OFF = "MainMenuUI/PanelMenu/btn_menuOff";
constexpr const char* BUTTONS = "MainMenuUI/PanelMenu/MenuBtns";
constexpr const char* SANTA_PANEL = "MainMenuUI/PanelMenu/_santaPanel";
constexpr const char* TITLE = "MainMenuUI/PanelMenu/_title";

class MainMenuTest : public PlayScreenFixture {};

TEST_F(MainMenuTest, AtStartTheOpenButtonAndItsFingerHintShowAndTheMenuIsClosed) {
    StartPlay();
    EXPECT_TRUE(Shown(MENU_ON));
    EXPECT_TRUE(Shown(FINGER));
    EXPECT_FALSE(Shown(PANEL));
    EXPECT_FALSE(mainMenu().IsOpeningPanel());
}

TEST_F(MainMenuTest, TheToggleOpensAndClosesTheMenuAndTheFirstCloseTakesTheHintAway) {
    StartPlay();
    Press(MENU_ON);
    EXPECT_TRUE(Shown(PANEL));
    EXPECT_TRUE(popupMgr().IsObjectInStack(runtime->Find(PANEL)));
    EXPECT_FALSE(Shown(MENU_ON));
    Press(MENU_OFF);
    EXPECT_FALSE(Shown(PANEL));
    EXPECT_TRUE(Shown(MENU_ON));
    EXPECT_FALSE(Shown(FINGER));
    EXPECT_TRUE(popupMgr().IsStackClean());
}

TEST_F(MainMenuTest, ClosingByTheBackKeyShowsTheOpenButtonAndKeepsTheHint) {
    StartPlay();
    Press(MENU_ON);
    // The back key takes effect during a frame, so one is stepped before the result is read.
    runtime->GetInput().PressBack();
    runtime->Step(FRAME);
    EXPECT_FALSE(Shown(PANEL));
    EXPECT_FALSE(mainMenu().IsOpeningPanel());
    EXPECT_TRUE(Shown(MENU_ON));
    EXPECT_TRUE(Shown(FINGER));
}

TEST_F(MainMenuTest, WithAPanelOpenTheToggleClosesThePanelFirst) {
    StartPlay();
    Press(MENU_ON);
    Press("MainMenuUI/PanelMenu/MenuBtns/btn_santa");
    EXPECT_TRUE(Shown(SANTA_PANEL));
    EXPECT_FALSE(Shown(BUTTONS)) << "a panel hides the menu's buttons";
    EXPECT_TRUE(Shown(TITLE));
    EXPECT_EQ(TextAt("MainMenuUI/PanelMenu/_title/txt_title"), "Santa");

    Press(MENU_OFF);
    EXPECT_FALSE(Shown(SANTA_PANEL));
    EXPECT_TRUE(Shown(PANEL));
    EXPECT_TRUE(mainMenu().IsOpeningPanel());
    EXPECT_TRUE(Shown(BUTTONS));
    EXPECT_FALSE(Shown(TITLE));
    // The hint sits under the open button, which is hidden while the menu is open, so its own flag
    // is read. Closing a panel does not count as the first close of the menu.
    EXPECT_TRUE(runtime->Find(FINGER)->ActiveSelf()) << "the menu is still open";

    Press(MENU_OFF);
    EXPECT_FALSE(Shown(PANEL));
    EXPECT_TRUE(Shown(MENU_ON));
}

TEST_F(MainMenuTest, TheStoryButtonOpensTheGalleryOverTheMenu) {
    StartPlay();
    Press(MENU_ON);
    Press(std::string(BUTTONS) + "/_lockToBtnsParentDuringtutorial/btn_card");
    // One entry is the menu, the other the gallery on top of it.
    EXPECT_EQ(popupMgr().popupsCount(), 2);
    EXPECT_TRUE(Shown("MainMenuUI/PanelMenu/CardGallery"));
    EXPECT_FALSE(Shown(BUTTONS));
}

TEST_F(MainMenuTest, TheOpenButtonIsMarkedWithinASecondOfTheGoldCoveringSomethingToBuy) {
    StartPlay();
    engine::GameObject* mark = mainMenu()._exclamationMark;
    // Each wait of 1.1 s leaves room for one round of the mark's check.
    RunSeconds(1.1);
    EXPECT_FALSE(mark->ActiveSelf());
    // The first worker costs 100,000; the mark needs strictly more.
    save().AddTeddy(100000.0, false);
    RunSeconds(1.1);
    EXPECT_FALSE(mark->ActiveSelf());
    save().AddTeddy(1.0, false);
    RunSeconds(1.1);
    EXPECT_TRUE(mark->ActiveSelf());
}

TEST_F(MainMenuTest, TheMenuKeptOverAReloadComesBackClosedAndWorking) {
    StartPlay();
    Press(MENU_ON);
    Press("MainMenuUI/PanelMenu/MenuBtns/btn_santa");
    save().AddTeddy(1000.0, false);
    ReloadAndStart();

    int menus = 0;
    // A root waiting to be destroyed can still be in the list, so it is not counted as a second
    // menu.
    for (const auto& root : runtime->Roots()) {
        menus += root->Name() == "MainMenuUI" && !root->IsDestroyPending() ? 1 : 0;
    }
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(UIManager::Instance()->_mainMenu, &mainMenu());
    EXPECT_FALSE(Shown(PANEL));
    // The closed menu would hide this panel anyway. Its own flag must be off too, or the panel
    // would be back at the next opening.
    EXPECT_FALSE(runtime->Find(SANTA_PANEL)->ActiveSelf());
    EXPECT_TRUE(Shown(MENU_ON));

    Press(MENU_ON);
    Press("MainMenuUI/PanelMenu/MenuBtns/btn_santa");
    EXPECT_TRUE(Shown(SANTA_PANEL));
    // Exactly two entries: any left from before the reload would make the count higher, and the
    // two closing presses would not empty the stack.
    EXPECT_EQ(popupMgr().popupsCount(), 2);
    Press(MENU_OFF);
    Press(MENU_OFF);
    EXPECT_TRUE(popupMgr().IsStackClean());
    EXPECT_TRUE(Shown(MENU_ON));
}

}  // namespace
