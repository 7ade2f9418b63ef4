#include "scene/GameStartOrder.h"

#include "core/GameServices.h"
#include "core/Save.h"
#include "core/SaveKey.h"
#include "platform/engine/GameObject.h"
#include "platform/store/Preferences.h"
#include "play/CoroutineProcessManager.h"
#include "play/QuickMenu.h"
#include "ui/ParticleManager.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"
#include "world/AlbaAutoSellTimers.h"
#include "world/WorldManager.h"
#include "world/WorldUIManager.h"

namespace {

// Each step finds its manager when it runs: a game built without screens (tests, tools) simply has
// fewer of them.

void ShowLoadingCover() {
    if (UIManager* ui = UIManager::Instance(); ui != nullptr && ui->_loadingBlind != nullptr) {
        ui->_loadingBlind->SetActive(true);
    }
}

void HideLoadingCover() {
    if (UIManager* ui = UIManager::Instance(); ui != nullptr && ui->_loadingBlind != nullptr) {
        ui->_loadingBlind->SetActive(false);
    }
}

// Every day shortly after midnight the clock refreshes and checks the new day.
void ScheduleMidnightRefresh() {
    if (TimeManager* clock = TimeManager::Instance()) {
        clock->ScheduleMidnightRefresh();
    }
}

// The quick menu's tap booster timer hidden, then the timed boosters and auto-sells resumed from their
// stored end times, before the world and the prices that read their factors.
void StartBoosters() {
    if (const UIManager* ui = UIManager::Instance(); ui != nullptr && ui->_quickMenu != nullptr) {
        ui->_quickMenu->Init();
    }
    if (CoroutineProcessManager* boosters = CoroutineProcessManager::Instance()) {
        boosters->OnStartProcess();
    }
}

void InitParticles() {
    if (ParticleManager* particles = ParticleManager::Instance()) {
        particles->Init();
    }
}

// Before the world: a gauge reads its worker's countdown when its figure comes up.
void StartAutoSellTimers() {
    if (AlbaAutoSellTimers* timers = AlbaAutoSellTimers::Instance()) {
        timers->OnStartProcess();
    }
}

// The world's panels before the figures that use them.
void InitWorld() {
    if (WorldUIManager* worldUi = WorldUIManager::Instance()) {
        worldUi->Init();
    }
    if (WorldManager* world = WorldManager::Instance()) {
        world->Init();
    }
}

// Menus, popups, the tap handler and the mana read-outs.
void InitUiRoot() {
    if (UIManager* ui = UIManager::Instance()) {
        ui->Init();
    }
}

// Gold per tap and every worker's gift price, now that the holdings are loaded.
void RecomputePrices() {
    if (Save* save = Save::Instance()) {
        save->SetGPC();
        save->SetAlbaTick();
    }
}

// The story or tutorial check. The intro card and the tutorial take this place; each ends with the
// clock's start-of-game checks. A finished tutorial goes to them at once.
void CheckTutorial() {
    constexpr int LAST_TUTORIAL_STEP = 6;
    TimeManager* clock = TimeManager::Instance();
    if (clock != nullptr &&
        GameServices::Prefs().GetInt(SaveKey::Tutorial_SavePoint, 0) > LAST_TUTORIAL_STEP) {
        clock->CheckOnGameStart();
    }
}

Popups* ScenePopups() {
    UIManager* ui = UIManager::Instance();
    return ui != nullptr ? ui->_popups : nullptr;
}

// After time away: the offline reward, once a run.
void OfferNonconnectionReward() {
    TimeManager* clock = TimeManager::Instance();
    Popups* popups = ScenePopups();
    if (clock != nullptr && popups != nullptr && clock->TakeNonconnectionRewardOffer()) {
        popups->OpenNonconnectionRewardPopup();
    }
}

// A new calendar day: the attendance popup.
void CheckAttendance() {
    TimeManager* clock = TimeManager::Instance();
    Popups* popups = ScenePopups();
    if (clock != nullptr && popups != nullptr && clock->CheckAttendance()) {
        popups->OpenAttendancePopup();
    }
}

}  // namespace

TimeManager::StartOrder GameStartOrder() {
    return {
        .atLoad = {ShowLoadingCover},
        .atStart =
            {
                ScheduleMidnightRefresh,
                InitParticles,
                // The boosters come here: the timed boosters resume from their end times.
                StartAutoSellTimers,
                StartBoosters,
                InitWorld,
                // The prices before the UI root: its read-outs start refreshing as it comes up, and must
                // never show a tap worth nothing.
                RecomputePrices,
                InitUiRoot,
                CheckTutorial,
                HideLoadingCover,
            },
        .atCheck = {OfferNonconnectionReward, CheckAttendance},
    };
}
