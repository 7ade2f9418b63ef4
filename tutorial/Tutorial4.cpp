/*
 * Walks the pointer through five steps, each a WaitFor on CheckCondition with that step's number.
 * CheckCondition judges progress from the save and the popup stack alone, so it keeps no state
 * between checks and the steps can be resumed from the start. Once the worker is hired the popups
 * close and the pointer moves from the menus to the gift in the world.
 */
#include "tutorial/Tutorial4.h"

#include "core/Save.h"
#include "economy/AlbaData.h"
#include "economy/AssetData.h"
#include "platform/engine/GameObject.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialObjectFollowObjPos.h"
#include "tutorial/TutorialOffsets.h"
#include "ui/PopupMgr.h"
#include "world/GiftObj.h"
#include "world/WorldAlba.h"
#include "world/WorldAlbas.h"
#include "world/WorldManager.h"

namespace {
// The numbers must rise in playing order, since CheckCondition compares them.
enum eStep : int { OpenMenu = 1, OpenAlbaPanel, OpenAlbaPopup, Hire, CollectGift };
}  // namespace

void Tutorial4::SetTutorial(TutorialController* tutorialCtrl, std::string_view title,
                            std::string_view condition) {
    Tutorial::SetTutorial(tutorialCtrl, title, condition);
    _save = Save::Instance();
}

// Tests run from the last step's condition back to the first, and each `step >=` line stops before
// conditions too early to count. With the worker at level 1 and no gift collected, step 1 passes
// at the level test, while step 5 has already returned false above it.
bool Tutorial4::CheckCondition(int step) const {
    if (step > CollectGift || _save == nullptr || _tutorialCtrl == nullptr) {
        return false;
    }
    const AlbaData& first = _save->GetAssetData().Alba(0);
    // No gift waiting is also true before the first one is made, so the made count has to be above
    // zero too.
    if (first.MadeGiftCnt() > 0 && first.CollectableGiftCnt() == 0) {
        return true;
    }
    if (step >= CollectGift) {
        return false;
    }
    if (first.Level() > 0) {
        return true;
    }
    if (step >= Hire) {
        return false;
    }
    const PopupMgr* popups = PopupMgr::Instance();
    if (popups == nullptr) {
        return false;
    }
    const TutorialTargets& targets = _tutorialCtrl->Targets();
    if (popups->IsObjectInStack(targets.albaReinforcementPopup)) {
        return true;
    }
    if (step >= OpenAlbaPopup) {
        return false;
    }
    if (popups->IsObjectInStack(targets.albaPanel)) {
        return true;
    }
    // An open menu completes only OpenMenu; OpenAlbaPanel needs the panel itself.
    return step < OpenAlbaPanel && popups->IsObjectInStack(targets.panelMenu);
}

void Tutorial4::OnDisable() {
    if (_steps != nullptr) {
        _steps->Hide();
    }
}

// Any missing link on the way to the gift hides the pointer instead. Needs _steps, which Watch has
// checked.
void Tutorial4::PointAtGift() {
    const WorldManager* world = WorldManager::Instance();
    const WorldAlbas* albas = world != nullptr ? world->Albas() : nullptr;
    const WorldAlba* figure = albas != nullptr ? albas->GetWorldAlba(0) : nullptr;
    const GiftObj* gift = figure != nullptr ? figure->GetGiftObj() : nullptr;
    if (gift == nullptr) {
        _steps->Hide();
        return;
    }
    // The position is read once per call and raised, so the pointer is aimed above the gift's own
    // origin.
    engine::Vec3 pos = gift->GetTransform().Position();
    pos.y += TutorialOffsets::GIFT_WORLD_HEIGHT;
    _steps->PointAtWorld(pos);
}

engine::Process Tutorial4::Watch() {
    if (_save == nullptr || _steps == nullptr) {
        co_return;
    }
    const TutorialTargets& targets = _tutorialCtrl->Targets();
    _steps->PointAt(targets.menuOnBtn, TutorialOffsets::MENU_OPEN_BUTTON);
    co_await WaitFor([this] { return CheckCondition(OpenMenu); });
    _steps->Hide();

    _steps->PointAt(targets.albaBtn, TutorialOffsets::MENU_BUTTON);
    co_await WaitFor([this] { return CheckCondition(OpenAlbaPanel); });
    _steps->Hide();

    _steps->PointAt(targets.firstAlbaEntry, TutorialOffsets::MENU_BUTTON);
    co_await WaitFor([this] { return CheckCondition(OpenAlbaPopup); });

    // No pointer is shown while the player hires inside the popup.
    _steps->Hide();
    co_await WaitFor([this] { return CheckCondition(Hire); });
    _steps->Hide();
    CloseAllPopups();

    PointAtGift();
    co_await WaitFor([this] { return CheckCondition(CollectGift); });
    TutorialClear();
}

void Tutorial4::TutorialClear() {
    // The hire is its own reward: the message comes alone.
    ShowClearMessage(CLEAR_TERM, {});
    Tutorial::TutorialClear();
}
