#include "tutorial/Tutorial5.h"

#include "core/Save.h"
#include "data/GameEnums.h"
#include "platform/engine/GameObject.h"
#include "play/Click.h"
#include "play/ClickMission.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialObjectFollowObjPos.h"
#include "tutorial/TutorialOffsets.h"
#include "ui/UIManager.h"

void Tutorial5::OnEnable() {
    if (_tutorialCtrl == nullptr) {
        return;
    }
    if (_steps != nullptr) {
        _steps->Hide();
    }
    // The mission shows itself once the first worker is hired.
    if (const UIManager* ui = UIManager::Instance(); ui != nullptr && ui->_click != nullptr) {
        ui->_click->CheckClickMission();
    }
    if (ClickMission* mission = _tutorialCtrl->Targets().clickMission) {
        mission->_tutorialEvent = [this] { TutorialClear(); };
    }
    Tutorial::OnEnable();
}

void Tutorial5::OnDisable() {
    if (_steps != nullptr) {
        _steps->Hide();
    }
    if (_tutorialCtrl != nullptr && _tutorialCtrl->Targets().clickMission != nullptr) {
        _tutorialCtrl->Targets().clickMission->_tutorialEvent = nullptr;
    }
}

// The mission's boosters wait for the booster tutorial; the pointer shows where the taps count.
engine::Process Tutorial5::Watch() {
    const TutorialTargets& targets = _tutorialCtrl->Targets();
    for (engine::GameObject* booster : {targets.clickMissionBooster, targets.clickMissionSuperBooster}) {
        if (booster != nullptr) {
            booster->SetActive(false);
        }
    }
    if (_steps != nullptr) {
        _steps->PointAt(targets.clickMissionFill, TutorialOffsets::CLICK_MISSION);
    }
    co_return;
}

void Tutorial5::TutorialClear() {
    ShowClearMessage(CLEAR_TERM, GET_MANA_TERM);
    CloseAllPopups();
    // Stored before the booster tutorial shows: its first step reads it.
    TutorialController::WriteSavePoint(ToInt(eNeedSavingTutorialStep::Used_AutoClick));
    if (Save* save = Save::Instance()) {
        save->AddMana(1);
    }
    Tutorial::TutorialClear();
}
