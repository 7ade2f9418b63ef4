/*
 * Covers the menu kinds that open once the workers have made enough gifts. The count is stored
 * before the scene starts, then raised while it runs. Two paths react to it: a tap on a cover
 * tells how many gifts are missing or takes the cover away at once, while a repeated check
 * announces an opening within about a second. Kinds already open at the start are not announced,
 * which is why the count must be stored before StartPlay.
 */
#include <gtest/gtest.h>

#include "economy/AssetData.h"
#include "play/PlayScreenFixture.h"
#include "screens/CheckMenuBtnLock.h"

namespace {

constexpr const char* GROUP = "MainMenuUI/PanelMenu/MenuBtns/_lockToBtnsParentDuringtutorial";
constexpr const char* TREE_DECO_COVER =
    "MainMenuUI/PanelMenu/MenuBtns/_lockToBtnsParentDuringtutorial/btn_treeDeco/_treeDecoLockBtn";

class CheckMenuBtnLockTest : public PlayScreenFixture {
protected:
    // The whole count goes to worker 0; the assertion makes sure that no other worker adds to the
    // total.
    void StartWithMadeGifts(int count) {
        prefs.SetInt("AlbaMadeGiftCnt0", count);
        StartPlay();
        ASSERT_EQ(assets().GetTotalMadeGiftCnt(), count);
    }
    CheckMenuBtnLock& lock() { return *runtime->Find("MainMenuUI")->GetComponent<CheckMenuBtnLock>(); }
    // Steps frames until the message board shows, at most `seconds`.
    bool RunUntilMessage(double seconds) {
        // At 60 frames a second, 1.1 s allows 66 frames. Stopping on the first frame with a
        // message lets later waits be counted from its appearance. A message already showing
        // returns true without a step, so an old one must be gone first.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0) && !MessageShown(); ++frame) {
            runtime->Step(FRAME);
        }
        return MessageShown();
    }
    bool CoverShown(const char* button, const char* cover) {
        return Shown(std::string(GROUP) + "/" + button + "/" + cover);
    }
};

TEST_F(CheckMenuBtnLockTest, ACoverTellsTheGiftsMissingAndGoesWithinASecondOfTheThreshold) {
    StartWithMadeGifts(9999);
    Press("MainMenuUI/_menuOnBtn");
    EXPECT_TRUE(Shown(TREE_DECO_COVER));
    EXPECT_EQ(TextAt("MainMenuUI/PanelMenu/MenuBtns/txt_totalMadeGiftCnt"),
              "Gifts made by workers: <size=36><color=red>9,999</color></size>");

    Press(TREE_DECO_COVER);
    EXPECT_TRUE(MessageShown());
    EXPECT_EQ(MessageText(), "Opens when the workers have made <color=yellow>1</color> more gifts.");
    EXPECT_EQ(popupMgr().popupsCount(), 1) << "the shop did not open";
    RunSeconds(2.1);
    EXPECT_FALSE(MessageShown());

    assets().Alba(0).AddMadeGiftCnt(1);
    ASSERT_TRUE(RunUntilMessage(1.1));
    EXPECT_EQ(MessageText(), "Tree Decorations unlocked!");
    RunSeconds(1.1);
    EXPECT_FALSE(Shown(TREE_DECO_COVER));
    EXPECT_TRUE(CoverShown("btn_interior", "_interiorLockBtn"));
    // Counted from the announcement, 1.1 + 1.8 = 2.9 s is just inside the three seconds, and the
    // next 0.2 s goes past them.
    RunSeconds(1.8);
    EXPECT_TRUE(MessageShown()) << "the announcement stays three seconds";
    RunSeconds(0.2);
    EXPECT_FALSE(MessageShown());
    // Announced once only.
    RunSeconds(3.0);
    EXPECT_FALSE(MessageShown());
}

TEST_F(CheckMenuBtnLockTest, ACoverTappedAfterItsKindOpenedGoesWithoutAWrongCount) {
    StartWithMadeGifts(9999);
    Press("MainMenuUI/_menuOnBtn");
    // 9,999 + 5 = 10,004 is four past the threshold of 10,000. The tap comes before the repeated
    // check has announced the opening.
    assets().Alba(0).AddMadeGiftCnt(5);
    Press(TREE_DECO_COVER);
    EXPECT_FALSE(Shown(TREE_DECO_COVER));
    EXPECT_FALSE(MessageShown()) << "no count of -4 missing gifts: " << MessageText();
    ASSERT_TRUE(RunUntilMessage(1.1));
    EXPECT_EQ(MessageText(), "Tree Decorations unlocked!");
}

TEST_F(CheckMenuBtnLockTest, KindsOpenAtStartAreNeverAnnouncedAndTheCheckStopsWhenAllAreOpen) {
    StartWithMadeGifts(100000);
    EXPECT_FALSE(lock().IsWatching(0));
    EXPECT_FALSE(lock().IsWatching(1));
    EXPECT_TRUE(lock().IsWatching(2));
    // The total of 3,100,000 passes all the remaining thresholds at once, so one round of the
    // check has to handle several kinds.
    assets().Alba(0).AddMadeGiftCnt(3000000);
    RunSeconds(1.1);
    // Happiness, factories and chain stores opened in the same second; the last notice stays.
    EXPECT_EQ(MessageText(), "Chain Stores unlocked!");
    for (int i = 0; i < Config::CONTENT_LOCK_CNT; ++i) {
        EXPECT_FALSE(lock().IsWatching(i)) << i;
    }
    Press("MainMenuUI/_menuOnBtn");
    for (const auto& [button, cover] :
         {std::pair{"btn_treeDeco", "_treeDecoLockBtn"}, std::pair{"btn_chainStore", "_chainStoreLockBtn"}}) {
        EXPECT_FALSE(CoverShown(button, cover)) << cover;
    }
}

}  // namespace
