#include "scene/GameStartOrder.h"

#include "core/Save.h"
#include "platform/engine/GameObject.h"
#include "play/CoroutineProcessManager.h"
#include "play/QuickMenu.h"
#include "ui/ParticleManager.h"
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
                // The story or tutorial comes here: the intro card or the tutorial check, whose end runs
                // the offline reward and then the attendance check.
                HideLoadingCover,
            },
    };
}
