/*
 * Runs the booster tutorial as one process, Watch, which points the arrow at a control, waits
 * until the stored save point rises past that step, then moves on. CheckActive reads the same save
 * point to decide which controls are shown, so it runs again after each wait. The panel only reads
 * the progress here; the waits end when it is written elsewhere. After the last booster has run
 * out, TutorialClear shows the message and grants the reward.
 */
#include "tutorial/Tutorial6.h"

#include <string>

#include "core/GameServices.h"
#include "core/Save.h"
#include "data/Config.h"
#include "data/GameEnums.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "platform/services/Localization.h"
#include "platform/store/Preferences.h"
#include "play/ClickMission.h"
#include "screens/TermText.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialObjectFollowObjPos.h"
#include "tutorial/TutorialOffsets.h"

namespace {

// The goal line of a booster step: what the booster does, then "use it once".
std::string BoosterGoal(std::string_view term, std::string_view value, std::string_view separator) {
    // The two texts are joined with nothing added, so the caller picks the separator: empty for
    // Tutorial10 and Tutorial11, a space for Tutorial13.
    return TermText::WithValue(term, value) + std::string(separator) + TermText::WithValue("Tutorial8", "1");
}

// The wait after a mission booster is used: its 30 seconds run out before the next step.
constexpr double BOOSTER_SECONDS = ClickMission::BOOSTER_MAX_TIME;

}  // namespace

void Tutorial6::OnEnable() {
    GameServices::Prefs().Flush();
    Tutorial::OnEnable();
}

void Tutorial6::OnDisable() {
    // PointAt switches the arrow's own object on, so a panel closed in the middle of a step has to
    // switch it off.
    if (_steps != nullptr) {
        _steps->Hide();
    }
}

void Tutorial6::CheckActive() {
    if (_tutorialCtrl == nullptr) {
        return;
    }
    const TutorialTargets& t = _tutorialCtrl->Targets();
    // The order must match ACTIVE_THRESHOLDS, since both arrays are read with the same index.
    const std::array<engine::GameObject*, 5> controls{t.autoClickBtn, t.giftPriceBoosterBtn,
                                                      t.makeGiftTimeBooster, t.clickMissionBooster,
                                                      t.clickMissionSuperBooster};
    const int savePoint = TutorialController::SavePoint();
    for (size_t i = 0; i < controls.size(); ++i) {
        if (controls[i] != nullptr) {
            // With save point 3 the thresholds 0 and 2 are passed, so auto-click and gift price
            // show, while 3, 4 and 5 keep the other three hidden.
            controls[i]->SetActive(savePoint > ACTIVE_THRESHOLDS[i]);
        }
    }
}

void Tutorial6::SetCondition(std::string_view text) {
    if (txt_condition != nullptr) {
        txt_condition->SetText(text);
    }
}

engine::Process Tutorial6::WaitForSavePointAbove(int value) {
    // The comparison is strict: a save point equal to the step's own value still counts as not
    // used.
    co_await WaitFor([value] { return TutorialController::SavePoint() > value; });
}

engine::Process Tutorial6::Watch() {
    if (_steps == nullptr) {
        co_return;
    }
    // This reference is held across the waits below, so the controller must outlive the process.
    const TutorialTargets& t = _tutorialCtrl->Targets();
    constexpr int autoClick = ToInt(eNeedSavingTutorialStep::Used_AutoClick);
    constexpr int giftPrice = ToInt(eNeedSavingTutorialStep::Used_GiftPriceBooster);
    constexpr int makeGiftTime = ToInt(eNeedSavingTutorialStep::Used_MakeGiftTime);
    constexpr int booster = ToInt(eNeedSavingTutorialStep::Used_ClickMissionBooster1);
    constexpr int superBooster = ToInt(eNeedSavingTutorialStep::Used_ClickMissionBooster2);

    CheckActive();
    _steps->PointAt(t.autoClickBtn, TutorialOffsets::QUICK_MENU_BUTTON);
    co_await WaitForSavePointAbove(autoClick);

    // Runs before the arrow moves, so the next control is already shown under the new progress
    // when PointAt places the arrow on it.
    CheckActive();
    SetCondition(BoosterGoal("Tutorial10", "2", ""));
    _steps->PointAt(t.giftPriceBoosterBtn, TutorialOffsets::QUICK_MENU_BUTTON);
    co_await WaitForSavePointAbove(giftPrice);

    CheckActive();
    SetCondition(BoosterGoal("Tutorial11", "2", ""));
    _steps->PointAt(t.makeGiftTimeBooster, TutorialOffsets::QUICK_MENU_BUTTON);
    co_await WaitForSavePointAbove(makeGiftTime);

    CheckActive();
    SetCondition(BoosterGoal("Tutorial13", std::to_string(Config::CLICKMISSION_BOOSTER_COEF), " "));
    _steps->PointAt(t.clickMissionBooster, TutorialOffsets::CLICK_MISSION, true);
    // A resumed tutorial that is past this booster does not wait for it again.
    if (TutorialController::SavePoint() <= booster) {
        co_await WaitForSavePointAbove(booster);
        // The arrow is hidden while the booster runs, and CheckActive reveals the super booster
        // only after that wait.
        _steps->Hide();
        co_await engine::WaitSeconds(BOOSTER_SECONDS);
    }

    CheckActive();
    SetCondition(BoosterGoal("Tutorial13", std::to_string(Config::CLICKMISSION_SUPERBOOSTER_COEF), " "));
    _steps->PointAt(t.clickMissionSuperBooster, TutorialOffsets::CLICK_MISSION);
    co_await engine::WaitSeconds(SUPER_POINTER_SETTLE_SECONDS);
    _steps->PointAt(t.clickMissionSuperBooster, TutorialOffsets::CLICK_MISSION, true);
    co_await WaitForSavePointAbove(superBooster);
    _steps->Hide();
    co_await engine::WaitSeconds(BOOSTER_SECONDS);
    TutorialClear();
}

void Tutorial6::TutorialClear() {
    ShowClearMessage(CLEAR_TERM, GET_GOLDEN_MANA_TERM);
    Tutorial::TutorialClear();
    // One golden mana is added if a Save exists; the message appears either way.
    if (Save* save = Save::Instance()) {
        save->AddGoldenMana(1);
    }
}
