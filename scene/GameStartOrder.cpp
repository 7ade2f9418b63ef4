#include "scene/GameStartOrder.h"

#include "core/GameServices.h"
#include "core/Save.h"
#include "core/SaveKey.h"
#include "data/CardList.h"
#include "platform/engine/GameObject.h"
#include "platform/store/Preferences.h"
#include "play/CoroutineProcessManager.h"
#include "play/QuickMenu.h"
#include "tutorial/TutorialController.h"
#include "ui/ObjectManager.h"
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

TutorialController* Controller() {
    const UIManager* ui = UIManager::Instance();
    return ui != nullptr ? ui->_tutorialCtrl : nullptr;
}

// The intro story on the first start, whose end runs the tutorial's entry check; the entry check at once
// when it has been seen.
void OpenIntroOrCheckTutorial() {
    TimeManager* clock = TimeManager::Instance();
    if (clock == nullptr) {
        return;
    }
    store::Preferences& prefs = GameServices::Prefs();
    if (prefs.GetInt(SaveKey::SawIntro, 0) != 0) {
        clock->CheckTutorial();
        return;
    }
    ObjectManager* objects = ObjectManager::Instance();
    if (objects == nullptr || objects->ShowCardMessage(CardList::SANTA_INTRO) == nullptr) {
        // An intro that cannot open would never end, and the tutorial would never start: it stays unseen
        // and the entry check runs now.
        clock->CheckTutorial();
        return;
    }
    prefs.SetInt(SaveKey::SawIntro, 1);
    prefs.Flush();
    if (TutorialController* tutorial = Controller()) {
        tutorial->HideHeldBack();
    }
}

// A finished tutorial stays hidden and gives back everything it held back.
void ShowFinishedTutorial() {
    if (TutorialController* tutorial = Controller()) {
        tutorial->Owner().SetActive(false);
        tutorial->ShowAllHeldBack();
    }
}

void CheckOnGameStart() {
    if (TimeManager* clock = TimeManager::Instance()) {
        clock->CheckOnGameStart();
    }
}

// The tutorial shows and starts at the first goal not yet reached; its end runs the start checks. A
// scene without a tutorial plays as after it.
void StartTutorial() {
    TutorialController* tutorial = Controller();
    if (tutorial == nullptr) {
        CheckOnGameStart();
        return;
    }
    tutorial->Owner().SetActive(true);
    tutorial->TutorialStart(CheckOnGameStart);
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
                // The intro card or the tutorial check, whose end runs the offline reward and then the
                // attendance check.
                OpenIntroOrCheckTutorial,
                HideLoadingCover,
            },
        .atCheck = {OfferNonconnectionReward, CheckAttendance},
        .atTutorialDone = {ShowFinishedTutorial},
        .atTutorialStart = {StartTutorial},
    };
}
