// The achievement popup, its rows and the main screen's achievement button: claiming every ladder
// through its row, the titles and progress, the marker's look every 0.2 s and the tutorial's notice.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "achievements/AchievementData.h"
#include "economy/AlbaData.h"
#include "economy/AssetData.h"
#include "platform/engine/Image.h"
#include "play/PlayScreenFixture.h"
#include "screens/AchievementItem.h"
#include "screens/AchievementPopup.h"

namespace {

using Type = eAchievementConditionType;

constexpr const char* POPUP = "UI/Popups/_achievementPopup";
constexpr const char* BUTTON = "UI/btn_achievement";
// The marker is a child of the button, so switching the button off and on also disables and
// enables the marker.
constexpr const char* MARKER = "UI/btn_achievement/_exclamationMark";

class AchievementScreensTest : public PlayScreenFixture {
protected:
    // The base fixture is set up first because StartPlay runs on it. Each test then begins with
    // play already started and can press buttons at once.
    void SetUp() override {
        PlayScreenFixture::SetUp();
        StartPlay();
    }

    // Rows are named by the numeric value of their type, so a type with value 3 has its row at
    // AchievementItem3 under trs_parent. Renumbering the enum moves these paths.
    static std::string Row(Type type) {
        return std::string(POPUP) + "/trs_parent/AchievementItem" + std::to_string(ToInt(type));
    }
    static std::string Part(Type type, const char* part) { return Row(type) + "/" + part; }
    AchievementItemData& Ladder(Type type) { return save().GetAchievementData().Item(type); }
    AlbaData& Alba(int index) { return save().GetAssetData().Alba(index); }
    // Takes the getter and the raising method as member pointers, so one loop serves all three
    // level ladders. It does nothing when worker 0 is already at the target, and it ends only if
    // the method passed as up raises the level that the getter reads.
    void LevelUpTo(int (AlbaData::*level)() const, void (AlbaData::*up)(), int target) {
        while ((Alba(0).*level)() < target) {
            (Alba(0).*up)();
        }
    }
    void Buy(eAssetType type) { assets().PurchaseAssetAndCheckHavePurchased(type, 0); }
    void OpenPopup() {
        Press(BUTTON);
        ASSERT_TRUE(Shown(POPUP));
    }
};

TEST_F(AchievementScreensTest, EveryLadderIsClaimedThroughItsRowForOneMana) {
    // The step that meets the condition is stored as a callable and not run while the table is
    // built, so the loop can first check that the row offers nothing.
    struct Case {
        Type type;
        std::function<void()> reach;
    };
    // Hiring first: the level ladders below hire worker 0 on their way.
    const Case cases[] = {
        {Type::EmployAlba, [this] { Alba(0).LevelUp(); }},
        {Type::SantaLv, [this] { save().SantaLevel = 200; }},
        {Type::AlbaTotalLv, [this] { LevelUpTo(&AlbaData::Level, &AlbaData::LevelUp, 50); }},
        {Type::MakeGiftTotalLv,
         [this] { LevelUpTo(&AlbaData::MakeGiftLevel, &AlbaData::MakeGiftLevelUp, 30); }},
        {Type::KeepGiftTotalLv,
         [this] { LevelUpTo(&AlbaData::KeepGiftLevel, &AlbaData::KeepGiftLevelUp, 50); }},
        {Type::HaveMana, [this] { save().AddMana(20); }},
        {Type::HaveGoldenMana, [this] { save().AddGoldenMana(10); }},
        {Type::PurchaseDeer, [this] { Buy(eAssetType::Deer); }},
        {Type::PurchaseTreeDeco, [this] { Buy(eAssetType::TreeDeco); }},
        {Type::PurchaseInterior, [this] { Buy(eAssetType::Interior); }},
        {Type::PurchaseHappiness, [this] { Buy(eAssetType::Happiness); }},
        {Type::PurchaseFactory, [this] { Buy(eAssetType::Factory); }},
        {Type::PurchaseChainStore, [this] { assets().PurchaseChainStore(0); }},
        {Type::Ads, [this] { Ladder(Type::Ads).AddValue(10); }},
    };
    OpenPopup();
    // Order matters for mana too. The five claims before the HaveMana case have paid only 5, so
    // its target of 20 is still out of reach until its own step adds 20.
    for (const Case& c : cases) {
        SCOPED_TRACE(ToInt(c.type));
        EXPECT_FALSE(Shown(Part(c.type, "_getRewardBtn"))) << "nothing to claim before its condition holds";
        c.reach();
        // Slightly more than one check period, so the row has looked at the new state at least
        // once.
        RunSeconds(AchievementPopup::CHECK_PERIOD + 0.05);
        ASSERT_TRUE(Shown(Part(c.type, "_getRewardBtn")));
        // Both balances are read after the condition is met, because the mana cases change them on
        // the way there. The difference is then the reward alone.
        const int mana = save().Mana();
        const int goldenMana = save().GoldenMana();
        Press(Part(c.type, "_getRewardBtn"));
        EXPECT_EQ(save().Mana(), mana + 1);
        EXPECT_EQ(save().GoldenMana(), goldenMana);
        // Written and flushed at the claim: nothing of it waits for the next full save.
        prefs.DropUnflushed();
        const std::string key = std::to_string(ToInt(c.type));
        // A claimed ladder moves to step 1, except the advertisement ladder: it repeats its single
        // step, so its stored step stays 0 while the claim spends its count.
        EXPECT_EQ(prefs.GetInt("AchievementGetRewardStep" + key), c.type == Type::Ads ? 0 : 1);
        EXPECT_EQ(prefs.GetInt("AchievementValueCount" + key), Ladder(c.type).ValueCount());
        EXPECT_FALSE(Shown(Part(c.type, "_getRewardBtn")));
    }
}

TEST_F(AchievementScreensTest, TheLastStepPaysGoldenManaAndTheTitleSaysMax) {
    // Level 900 meets all five Santa steps at once, so the claims can follow each other without
    // raising the level again.
    save().SantaLevel = 900;
    OpenPopup();
    EXPECT_EQ(TextAt(Part(Type::SantaLv, "txt_title")), "Santa reaches Lv.200");
    // Four claims pay 1 mana each and leave the fifth and last step open. No time is run between
    // them, so a claim itself has to bring up the next step.
    for (int step = 0; step < 4; ++step) {
        Press(Part(Type::SantaLv, "_getRewardBtn"));
    }
    EXPECT_EQ(TextAt(Part(Type::SantaLv, "txt_title")), "Santa reaches Lv.900");
    auto* reward =
        runtime->Find(Part(Type::SantaLv, "_rewardObject/img_rewardIcon"))->GetComponent<engine::Image>();
    EXPECT_EQ(reward->sprite, "icon_goldenmana") << "the next claim is the last";
    Press(Part(Type::SantaLv, "_getRewardBtn"));
    // Four mana from the first four steps and one golden mana from the fifth: the last claim pays
    // golden mana instead of mana, not on top of it.
    EXPECT_EQ(save().Mana(), 4);
    EXPECT_EQ(save().GoldenMana(), 1);
    EXPECT_EQ(TextAt(Part(Type::SantaLv, "txt_title")), "Santa reaches Lv.900 (MAX)");
    EXPECT_FALSE(Shown(Part(Type::SantaLv, "_rewardObject")));
    // Long enough for several refreshes. Santa is still at level 900, so a row that looked only at
    // the condition would bring the button back.
    RunSeconds(1.0);
    EXPECT_FALSE(Shown(Part(Type::SantaLv, "_getRewardBtn"))) << "the last condition still holds";
}

TEST_F(AchievementScreensTest, ItemLaddersNameTheStepsItemAndShowNoProgress) {
    OpenPopup();
    struct Case {
        Type type;
        const char* title;
        const char* icon;
        bool progress;
    };
    const Case cases[] = {
        {Type::SantaLv, "Santa reaches Lv.200", "icon_santa", true},
        {Type::HaveGoldenMana, "Hold 10 Golden Mana", "icon_goldenmana", true},
        {Type::EmployAlba, "Hire Holly", "alba_icon0", false},
        {Type::PurchaseDeer, "Get Dasher", "deer0", false},
        {Type::PurchaseChainStore, "Get Village Shop", "chainstore_santa0", false},
        {Type::Ads, "Watch 10 advertisements", "icon_ads", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextAt(Part(c.type, "txt_title")), c.title);
        EXPECT_EQ(runtime->Find(Part(c.type, "img_icon"))->GetComponent<engine::Image>()->sprite, c.icon)
            << c.title;
        // Ladders that count towards a number show a progress bar; those whose step is one
        // particular item show none.
        EXPECT_EQ(Shown(Part(c.type, "_achievementRate")), c.progress) << c.title;
    }
    // Hiring worker 0 moves the hiring ladder's title and icon to worker 1 once claimed.
    Alba(0).LevelUp();
    // Lets the row refresh and offer the claim, as the level was raised behind the popup's back.
    RunSeconds(0.35);
    Press(Part(Type::EmployAlba, "_getRewardBtn"));
    EXPECT_EQ(TextAt(Part(Type::EmployAlba, "txt_title")), "Hire Jasper");
    EXPECT_EQ(runtime->Find(Part(Type::EmployAlba, "img_icon"))->GetComponent<engine::Image>()->sprite,
              "alba_icon1");
}

TEST_F(AchievementScreensTest, ProgressFollowsTheValueEveryThreeTenths) {
    OpenPopup();
    auto* fill =
        runtime->Find(Part(Type::HaveMana, "_achievementRate/img_fill"))->GetComponent<engine::Image>();
    EXPECT_EQ(TextAt(Part(Type::HaveMana, "_achievementRate/txt_condition")), "0 / 20");
    save().AddMana(5);
    // The balance and the ladder's own value are both set to 5, so the expected text does not
    // depend on which of them the row reads.
    Ladder(Type::HaveMana).SetValue(5);
    RunSeconds(0.25);
    EXPECT_EQ(TextAt(Part(Type::HaveMana, "_achievementRate/txt_condition")), "0 / 20")
        << "before the refresh";
    RunSeconds(0.1);
    EXPECT_EQ(TextAt(Part(Type::HaveMana, "_achievementRate/txt_condition")), "5 / 20");
    // 5 of 20 is a quarter of the bar.
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.25f);
    // Thousands are grouped as the invariant culture writes them.
    Ladder(Type::SantaLv).SetValue(1234);
    Ladder(Type::Ads).AddValue(13);
    RunSeconds(0.35);
    // The count is not capped at the target: 1,234 is shown against 200.
    EXPECT_EQ(TextAt(Part(Type::SantaLv, "_achievementRate/txt_condition")), "1,234 / 200");
    Press(Part(Type::Ads, "_getRewardBtn"));
    EXPECT_EQ(TextAt(Part(Type::Ads, "_achievementRate/txt_condition")), "3 / 10") << "ten spent, three kept";
    EXPECT_EQ(TextAt(Part(Type::Ads, "txt_title")), "Watch 10 advertisements") << "the ladder never ends";
}

TEST_F(AchievementScreensTest, TheMarkerLooksEveryTwoTenthsAndHidesWhenShown) {
    RunSeconds(0.3);
    EXPECT_FALSE(Shown(MARKER));
    save().AddMana(20);
    // 0.1 s after the mana arrives no look has come yet. The further 0.15 s makes 0.25 s, more
    // than one whole period of 0.2 s, so a look must have fallen within it.
    RunSeconds(0.1);
    EXPECT_FALSE(Shown(MARKER)) << "not before the next look";
    RunSeconds(0.15);
    EXPECT_TRUE(Shown(MARKER));
    // Spending below the target makes the step unclaimable again.
    save().SubtractMana(1);
    // 19 mana is one short of the target. Just over one period is run, which is enough for the
    // next look to hide the marker.
    RunSeconds(0.21);
    EXPECT_FALSE(Shown(MARKER));
    save().AddMana(1);
    RunSeconds(0.21);
    ASSERT_TRUE(Shown(MARKER));
    // No time passes between the two calls, so the marker can only have been hidden by the
    // switching itself and not by a look. The step is still claimable, which is why the next look
    // shows it again.
    runtime->Find(BUTTON)->SetActive(false);
    runtime->Find(BUTTON)->SetActive(true);
    EXPECT_FALSE(Shown(MARKER)) << "hidden on enable until the next look";
    RunSeconds(0.21);
    EXPECT_TRUE(Shown(MARKER));
}

TEST_F(AchievementScreensTest, WhileTheTutorialIsShownTheButtonOnlySaysSo) {
    // The tutorial's controller is the scene object the UI root looks for.
    runtime->CreateObject(std::string(UIManager::TUTORIAL_OBJECT), runtime->Find("UI"));
    // An object with the tutorial's name is enough to block the popup; it needs no component.
    Press(BUTTON);
    EXPECT_FALSE(Shown(POPUP));
    EXPECT_TRUE(Shown("UI/Popups/_messageBoard"));
    // Searches for the sentence instead of comparing the whole text, so other text around it does
    // not matter.
    EXPECT_NE(TextAt("UI/Popups/_messageBoard/messageText").find("Opens after the tutorial."),
              std::string::npos);
}

}  // namespace
