// The popup opener: the dimmer rule, the currency read-outs and the setting panel's place.
#include <functional>
#include <vector>

#include "UiFixture.h"
#include "core/Save.h"
#include "platform/engine/Button.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Text.h"

namespace {

// Checks the opener by calling it and reading the scene: whether the dimmer object is visible,
// which texts appear and where the setting panel is placed. The dimmer is one object shared by the
// popups and holds only the last state set, not a count of open popups. The popup tests start the
// UI in SetUp, while the currency tests start it themselves after preparing terms or stored
// balances.
class PopupsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        StartAndInitUi();
    }

    bool Dimmed() { return Shown("UI/Popups/_blind"); }
};

TEST_F(PopupsTest, DimmerFollowsTheLastDimmingPopupShownOrHidden) {
    struct Step {
        const char* what;
        std::function<void(Popups&, PopupMgr&)> act;
        bool dimmed;
    };
    // The steps are one story on one stack, so their order matters. Removing the achievement popup
    // undims the screen although the store is still open. Later the exit panel opens over the
    // attendance popup and leaves the dimmer on, but hiding it turns the dimmer off with
    // attendance still open; opened once more, it leaves the screen undimmed.
    const std::vector<Step> steps = {
        {"a dimming popup shows", [](Popups& p, PopupMgr&) { p.OpenStore(); }, true},
        {"a second one on top", [](Popups& p, PopupMgr&) { p.OpenAchievementPopup(); }, true},
        {"the top one hides, one still open", [](Popups&, PopupMgr& m) { m.RemovePopup(); }, false},
        {"a popup that does not dim", [](Popups& p, PopupMgr&) { p.OpenExplanationPopup(); }, false},
        {"a dimming one again", [](Popups& p, PopupMgr&) { p.OpenAttendancePopup(); }, true},
        {"the exit panel keeps the dimmer as it is", [](Popups& p, PopupMgr&) { p.OpenExitPopup(); }, true},
        {"the exit panel hides", [](Popups&, PopupMgr& m) { m.RemovePopup(); }, false},
        {"the exit panel on an undimmed screen", [](Popups& p, PopupMgr&) { p.OpenExitPopup(); }, false},
    };
    for (const Step& step : steps) {
        step.act(popups(), popupMgr());
        EXPECT_EQ(Dimmed(), step.dimmed) << step.what;
    }
}

TEST_F(PopupsTest, EveryDimmingPopupOfTheSceneTurnsTheDimmerOn) {
    using Open = void (Popups::*)();
    // Pointers to members let one body serve all the listed openers; an opener that takes
    // arguments would not fit the type.
    for (Open open : {&Popups::OpenStore, &Popups::OpenAchievementPopup, &Popups::OpenAttendancePopup,
                      &Popups::OpenChainStorePopup, &Popups::OpenRatingPopup}) {
        (popups().*open)();
        EXPECT_TRUE(Dimmed());
        // Cleaning between rounds also undims, so the next round cannot pass on the dimmer left by
        // the previous popup.
        popupMgr().PopupClean();
        EXPECT_FALSE(Dimmed());
    }
}

TEST_F(PopupsTest, ConfirmPopupShowsItsTextAndItsButtonClosesIt) {
    popups().ShowConfirmPopup("Saved to the cloud");
    EXPECT_EQ(Find("UI/Popups/_confirmPopup/txt_description")->GetComponent<engine::Text>()->GetText(),
              "Saved to the cloud");
    Find("UI/Popups/_confirmPopup/btn_ok")->GetComponent<engine::Button>()->Click();
    EXPECT_FALSE(Shown("UI/Popups/_confirmPopup"));
}

// Has no SetUp of its own, because its tests must set the unit term or the stored balance before
// the game starts.
class ManaTextTest : public UiFixture {};

TEST_F(ManaTextTest, ReadOutsShowPlainCountsWithTheUnitTerm) {
    // The count and the term are joined without a separator, so the space has to be part of the
    // term: 0 and " pcs" give "0 pcs".
    localization.SetTerm("en", "unit", " pcs");
    StartAndInitUi();
    engine::Text* mana = UIManager::Instance()->txt_mana;
    engine::Text* golden = UIManager::Instance()->txt_goldenMana;
    EXPECT_EQ(mana->GetText(), "0 pcs");
    EXPECT_EQ(golden->GetText(), "0 pcs");

    // Every change of either currency reaches the read-outs through the game manager.
    save().AddMana(12345);
    save().AddGoldenMana(7);
    EXPECT_EQ(mana->GetText(), "12345 pcs");
    EXPECT_EQ(golden->GetText(), "7 pcs");
    // Subtracting does not stop at zero: 12345 - 12346 leaves -1, and the read-out shows the sign.
    // A caller that must not overdraw has to compare first.
    save().SubtractMana(12346);
    EXPECT_EQ(mana->GetText(), "-1 pcs");
}

TEST_F(ManaTextTest, ReadOutsShowTheStoredBalanceAtStart) {
    // Written before the start, since the balances are loaded from the preferences when the game
    // starts.
    prefs.SetInt("Mana", 40);
    prefs.SetInt("GoldenMana", 3);
    localization.SetTerm("en", "unit", "");
    StartAndInitUi();
    EXPECT_EQ(UIManager::Instance()->txt_mana->GetText(), "40");
    EXPECT_EQ(UIManager::Instance()->txt_goldenMana->GetText(), "3");
}

TEST_F(PopupsTest, SettingPanelBuiltElsewhereMovesOverTheDimmer) {
    // Created directly under UI and not under UI/Popups, so that the move can be observed.
    engine::GameObject* setting = runtime->CreateObject("SettingPanel", Find("UI"));
    setting->AddComponent<engine::RectTransform>();
    setting->SetActive(false);
    popups().SetSetting(setting);
    EXPECT_EQ(setting->Parent(), Find("UI/Popups"));
    // Later siblings draw over earlier ones, so a new parent alone is not enough; the panel must
    // also come after the dimmer.
    EXPECT_GT(setting->SiblingIndex(), Find("UI/Popups/_blind")->SiblingIndex());

    popups().OpenSetting();
    EXPECT_TRUE(setting->ActiveSelf());
    EXPECT_EQ(popupMgr().IsPeek(), setting);
}

}  // namespace
