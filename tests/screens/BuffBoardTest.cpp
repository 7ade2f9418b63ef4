/*
 * Checks the buff board on a running play screen: a worker's level is raised in the save, the
 * board is opened by pressing through the menu, and its texts are compared with amounts worked out
 * from the same save. The two total texts are expected to follow a level change while the board
 * stays open, whereas a row's colour and icon are compared only after the board has been closed
 * and opened again.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ConvertUnit.h"
#include "economy/AlbaData.h"
#include "platform/engine/Image.h"
#include "play/PlayScreenFixture.h"
#include "screens/AlbaLv20Buff.h"
#include "screens/BonusBuffItem.h"
#include "screens/TotalBuffBoard.h"
#include "ui/SpriteManager.h"

namespace {

constexpr const char* BOARD = "UI/Popups/_buffBoard";

class BuffBoardTest : public PlayScreenFixture {
protected:
    void SetUp() override {
        PlayScreenFixture::SetUp();
        StartPlay();
    }
    // Levels only go up here: a worker already at or above the level is left as it is. SetGPC runs
    // once at the end, after the last level-up.
    void SetLevel(int index, int level) {
        AlbaData& alba = save().GetAssetData().Alba(index);
        while (alba.Level() < level) {
            alba.LevelUp();
        }
        save().SetGPC();
    }
    void OpenBoard() {
        Press("MainMenuUI/_menuOnBtn");
        Press("MainMenuUI/PanelMenu/MenuBtns/btn_santa");
        Press("MainMenuUI/PanelMenu/_santaPanel/img_slot/btn_buffBoard");
        ASSERT_TRUE(Shown(BOARD));
    }
    // The index counts from 0 and is not checked against the number of rows.
    BonusBuffItem& Row(int index) {
        return *runtime->Find(BOARD)->GetComponent<AlbaLv20Buff>()->Items()[static_cast<size_t>(index)];
    }
    std::string Cash(double amount) { return ConvertUnit::ConvertCash(amount, 3, true); }
};

TEST_F(BuffBoardTest, WithoutAWorkerAtLevelTwentyOnlyTheBaseGoldPerTapShows) {
    OpenBoard();
    EXPECT_EQ(TextAt(std::string(BOARD) + "/gpcText"), "Gold per tap : " + Cash(save().SantaClick()));
    EXPECT_EQ(TextAt(std::string(BOARD) + "/buff1Text"),
              "Worker bonus from Lv.30 : <color=red>  + 0%</color>");
}

TEST_F(BuffBoardTest, AWorkerAtLevelTwentyAddsItsBonusWithinAFifthOfASecond) {
    SetLevel(3, 19);
    OpenBoard();
    EXPECT_EQ(Row(3).txt_buff->GetText(), "Noel\n+40%");
    EXPECT_EQ(Row(3).txt_buff->color, engine::Color::FromRgba8(144, 144, 144, 144));
    EXPECT_EQ(Row(3).img_icon->sprite, SpriteManager::Instance()->spr_lock);

    SetLevel(3, 20);
    // 0.15 s stops short of the 0.2 s refresh; the further 0.1 s brings the total to 0.25 s, just
    // past it.
    RunSeconds(0.15);
    EXPECT_EQ(TextAt(std::string(BOARD) + "/buff1Text"),
              "Worker bonus from Lv.30 : <color=red>  + 0%</color>")
        << "not refreshed before 0.2 s";
    RunSeconds(0.1);
    EXPECT_EQ(TextAt(std::string(BOARD) + "/buff1Text"),
              "Worker bonus from Lv.30 : <color=red>  + 40%</color>");
    EXPECT_EQ(TextAt(std::string(BOARD) + "/gpcText"),
              "Gold per tap : " + Cash(save().SantaClick()) + " -> " + Cash(save().GPCwithBuff()));
    // A bonus of 40% means 1.4 times the base. The tolerance is a millionth of the base, so it
    // scales with the amount.
    EXPECT_NEAR(save().GPCwithBuff(), 1.4 * save().SantaClick(), 1e-6 * save().SantaClick());

    // The rows are written when the board is shown.
    Press(std::string(BOARD) + "/btn_close");
    OpenBoard();
    EXPECT_EQ(Row(3).txt_buff->color, engine::Color::FromRgba8(131, 73, 0, 255));
    EXPECT_EQ(Row(3).img_icon->sprite, "alba_icon3");
    // Worker 2 was never levelled, so its row must keep the locked colour while row 3 changes.
    EXPECT_EQ(Row(2).txt_buff->color, BonusBuffItem::LOCKED_COLOR);
}

}  // namespace
