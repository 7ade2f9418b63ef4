/*
 * Leads the player through three waits in a row: menu open, Santa's panel open, goal level
 * reached. The pointer moves to the next target as each wait ends, and a condition that already
 * holds passes at once. Clearing then closes the popups, moves on and adds one mana.
 */
#include "tutorial/Tutorial2.h"

#include "core/Save.h"
#include "platform/engine/Image.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialObjectFollowObjPos.h"
#include "tutorial/TutorialOffsets.h"
#include "ui/PopupMgr.h"

void Tutorial2::SetTutorial(TutorialController* tutorialCtrl, std::string_view title,
                            std::string_view condition) {
    Tutorial::SetTutorial(tutorialCtrl, title, condition);
    _save = Save::Instance();
}

// Disabling can stop Watch between two steps, which would leave the pointer on its last target.
void Tutorial2::OnDisable() {
    if (_steps != nullptr) {
        _steps->Hide();
    }
}

// Level 3 fills 0.3 and level 10 the whole bar. Needs a save, which Watch checks before calling.
void Tutorial2::FillLevel() {
    if (img_fill != nullptr) {
        img_fill->SetFillAmount(static_cast<float>(_save->SantaLevel) * LEVEL_FILL_STEP);
    }
}

engine::Process Tutorial2::Watch() {
    if (_save == nullptr || _steps == nullptr) {
        co_return;
    }
    // These locals live in the coroutine, so the lambdas may hold them by reference across the
    // waits. The controller is present because the base OnEnable starts Watch only with one.
    const TutorialTargets& targets = _tutorialCtrl->Targets();
    const PopupMgr* popups = PopupMgr::Instance();
    const auto onStack = [popups](const engine::GameObject* panel) {
        return popups != nullptr && popups->IsObjectInStack(panel);
    };
    _steps->Hide();
    FillLevel();

    _steps->PointAt(targets.menuOnBtn, TutorialOffsets::MENU_OPEN_BUTTON);
    co_await WaitFor([&] { return onStack(targets.panelMenu); });
    _steps->Hide();

    _steps->PointAt(targets.santaBtn, TutorialOffsets::MENU_BUTTON);
    co_await WaitFor([&] { return onStack(targets.santaPanel); });

    _steps->PointAt(targets.santaUpgrade, TutorialOffsets::MENU_BUTTON);
    co_await WaitFor([this] {
        // Once Santa has been upgraded the player knows the button; the bar alone counts on.
        if (_save->SantaLevel > 0) {
            _steps->Hide();
        }
        FillLevel();
        return _save->SantaLevel >= TutorialController::SANTA_GOAL_LEVEL;
    });
    TutorialClear();
}

void Tutorial2::TutorialClear() {
    ShowClearMessage(CLEAR_TERM, GET_MANA_TERM);
    CloseAllPopups();
    Tutorial::TutorialClear();
    if (_save != nullptr) {
        _save->AddMana(1);
    }
}
