#include <gtest/gtest.h>

#include "core/SaveKey.h"
#include "platform/engine/Image.h"
#include "play/PlayScreenFixture.h"
#include "play/SantaReinforcement.h"
#include "ui/AssetPanel.h"

namespace {

constexpr const char* UPGRADE_BUTTON = "MainMenuUI/PanelMenu/_santaPanel/img_slot/btn_upgrade";
// Frames of 1/64 s add up exactly, so the hold's 0.2 s and 0.04 s waits fall on known frames: the first
// hold upgrade 13 frames after the press, then one every 3 frames.
constexpr double EXACT_FRAME = 1.0 / 64.0;

class SantaReinforcementTest : public PlayScreenFixture {
protected:
    void OpenSantaPanel() {
        Press("MainMenuUI/_menuOnBtn");
        Press("MainMenuUI/PanelMenu/MenuBtns/btn_santa");
        ASSERT_TRUE(Shown("MainMenuUI/PanelMenu/_santaPanel"));
    }
    SantaReinforcement& santa() {
        return *runtime->Find("MainMenuUI/PanelMenu/_santaPanel")->GetComponent<SantaReinforcement>();
    }
    engine::Button& upgrade() { return *ButtonAt(UPGRADE_BUTTON); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime->Step(EXACT_FRAME);
        }
    }
};

TEST_F(SantaReinforcementTest, ThePanelShowsTheNextUpgradeAndTintsTheSlotByAffordability) {
    StartPlay();
    OpenSantaPanel();
    EXPECT_EQ(santa().nowInfo->GetText(), "Santa Lv0");
    EXPECT_EQ(santa().itemInfo->GetText(), "Cost: 100\nNext: Lv1 / tap power");
    // Beside them, what the upgrade gives: 1 gold a tap now, 2.07 at level 1.
    EXPECT_EQ(santa().txt_gpcNext->GetText(), "Gold per tap: 1G \u2192 2G");
    EXPECT_EQ(santa().img_slot->color, AssetPanel::STANDARD);

    save().AddTeddy(99.0, false);
    RunSeconds(0.25);
    EXPECT_EQ(santa().img_slot->color, AssetPanel::STANDARD) << "99 gold does not cover 100";
    EXPECT_EQ(santa().img_upgrade->color, SantaReinforcement::UPGRADE_UNAFFORDABLE);
    save().AddTeddy(1.0, false);
    RunSeconds(0.25);
    EXPECT_EQ(santa().img_slot->color, AssetPanel::AFFORDABLE) << "exactly the price is affordable";
    EXPECT_EQ(santa().img_upgrade->color, SantaReinforcement::UPGRADE_READY);
}

TEST_F(SantaReinforcementTest, AnUpgradeWithExactlyThePriceLeavesNoGoldAndRaisesEverythingThatFollows) {
    StartPlay();
    OpenSantaPanel();
    save().AddTeddy(save().SantaCost(), false);
    audio.Clear();
    Press(UPGRADE_BUTTON);
    EXPECT_EQ(save().Teddy(), 0.0);
    EXPECT_EQ(save().SantaLevel, 1);
    EXPECT_EQ(prefs.GetInt(SaveKey::SantaLv, -1), 1);
    EXPECT_NEAR(save().GPC(), 2.0714, 1e-4);
    EXPECT_EQ(save().GetAchievementData().Item(eAchievementConditionType::SantaLv).ValueCount(), 1);
    EXPECT_EQ(audio.CountOf("effect_buttonclick"), 1);
    EXPECT_EQ(santa().nowInfo->GetText(), "Santa Lv1") << "refreshed at once, not at the next tick";
    EXPECT_EQ(santa().itemInfo->GetText(), "Cost: 104\nNext: Lv2 / tap power");

    // Without the gold nothing happens, silently.
    audio.Clear();
    Press(UPGRADE_BUTTON);
    EXPECT_EQ(save().SantaLevel, 1);
    EXPECT_EQ(audio.CountOf("effect_buttonclick"), 0);
}

TEST_F(SantaReinforcementTest, AShortPressUpgradesOnceAndAHoldRepeatsAfterAFifthOfASecond) {
    StartPlay();
    OpenSantaPanel();
    save().AddTeddy(1e9, false);
    struct Case {
        int heldFrames;
        int upgrades;
    };
    const Case cases[] = {
        {1, 1},    // a tap: the click upgrades once
        {12, 1},   // 0.1875 s: still a short press
        {13, 1},   // released on the frame the hold would start: no hold upgrade yet, the click pays
        {14, 1},   // the hold has upgraded once at frame 13; the release adds nothing
        {64, 18},  // a second: frames 13, 16, ..., 64
    };
    for (const Case& c : cases) {
        const int before = save().SantaLevel;
        upgrade().PointerDown(0);
        Frames(c.heldFrames);
        upgrade().PointerUp(0, true);
        Frames(1);
        EXPECT_EQ(save().SantaLevel - before, c.upgrades) << "held " << c.heldFrames << " frames";
    }
}

TEST_F(SantaReinforcementTest, AClickWithoutAPressAfterAHoldStillUpgrades) {
    StartPlay();
    OpenSantaPanel();
    save().AddTeddy(1e9, false);
    upgrade().PointerDown(0);
    Frames(20);
    upgrade().PointerUp(0, true);
    Frames(1);
    const int afterHold = save().SantaLevel;
    upgrade().Click();  // a click that comes without a press, as a script's would
    EXPECT_EQ(save().SantaLevel, afterHold + 1);
}

TEST_F(SantaReinforcementTest, AHoldWithoutGoldKeepsFailingSilentlyUntilRelease) {
    StartPlay();
    OpenSantaPanel();
    // Enough for exactly two upgrades.
    save().AddTeddy(100.0 + 103.5, false);
    upgrade().PointerDown(0);
    Frames(64);
    EXPECT_EQ(save().SantaLevel, 2);
    EXPECT_NEAR(save().Teddy(), 0.0, 1e-9);
    save().AddTeddy(1e6, false);
    Frames(3);
    EXPECT_EQ(save().SantaLevel, 3) << "the hold is still running";
    upgrade().PointerUp(0, true);
    Frames(10);
    EXPECT_EQ(save().SantaLevel, 3);
}

TEST_F(SantaReinforcementTest, ClosingThePanelWhileHeldEndsTheHold) {
    StartPlay();
    OpenSantaPanel();
    save().AddTeddy(1e9, false);
    upgrade().PointerDown(0);
    Frames(20);
    const int level = save().SantaLevel;
    // The back key closes the panel under the finger; the finger comes up later, off a hidden button.
    runtime->GetInput().PressBack();
    Frames(30);
    EXPECT_FALSE(Shown("MainMenuUI/PanelMenu/_santaPanel"));
    EXPECT_EQ(save().SantaLevel, level);
    upgrade().PointerUp(0, false);
    // Opened again, a fresh press works.
    Press("MainMenuUI/PanelMenu/MenuBtns/btn_santa");
    Press(UPGRADE_BUTTON);
    EXPECT_EQ(save().SantaLevel, level + 1);
}

}  // namespace
