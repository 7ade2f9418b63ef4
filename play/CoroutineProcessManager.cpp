/*
 * Runs the three timed boosters as processes, each with its own CoroutineItem. Play starts a
 * process unless one is already running; the process reads the stored end time, calls its button's
 * Init and counts down in memory, calling the item's callbacks on the way. The two gift boosters
 * also set a factor at the start and return it to 1 at the end. OnStartProcess resets everything
 * and then resumes whatever still has time left.
 */
#include "play/CoroutineProcessManager.h"

#include <utility>

#include "core/GameServices.h"
#include "core/Save.h"
#include "core/SaveKey.h"
#include "platform/engine/ProcessScheduler.h"
#include "platform/store/Preferences.h"
#include "play/AutoClickItem.h"
#include "play/Click.h"
#include "play/GiftPriceBoosterButton.h"
#include "play/MakeGiftTimeBoosterItem.h"
#include "play/QuickMenu.h"
#include "time/TimeManager.h"
#include "ui/UIManager.h"
#include "world/WorldAlbas.h"
#include "world/WorldManager.h"

namespace {

LocalTime TrustedNow() {
    const TimeManager* clock = TimeManager::Instance();
    return clock != nullptr ? clock->CurrentTime() : TimeText::MinValue();
}

WorldAlbas* WorldWorkers() {
    const WorldManager* world = WorldManager::Instance();
    return world != nullptr ? world->Albas() : nullptr;
}

}  // namespace

void CoroutineProcessManager::Awake() {
    SetWantsUpdate(false);
    RegisterSingleton();
}

QuickMenu* CoroutineProcessManager::Menu() {
    const UIManager* ui = UIManager::Instance();
    return ui != nullptr ? ui->_quickMenu : nullptr;
}

void CoroutineProcessManager::OnStartProcess() {
    Init();
    PlayAutoClickProcess(false);
    PlayGiftPriceBoosterProcess(false);
    PlayMakeGiftTimeBoosterProcess(false);
}

void CoroutineProcessManager::Init() {
    // Processes are stopped before the items are replaced, because they count down in those same
    // items. The factors reset below are this object's own; Save and the workers get theirs when
    // the processes start.
    StopAllProcesses();
    _giftPriceBooster = {};
    _autoClick = {};
    _makeGiftTimeBooster = {};
    _giftPriceBoosterCoef = 1.0f;
    _makeGiftTimeBoosterCoef = 1.0f;
}

// A missing or unreadable entry yields the current time, which leaves the caller with zero
// seconds, so the booster ends in its first step.
LocalTime CoroutineProcessManager::ReadEndTime(std::string_view key) {
    const LocalTime now = TrustedNow();
    const std::string stored = GameServices::Prefs().GetString(key, "");
    if (stored.empty()) {
        return now;
    }
    if (const std::optional<LocalTime> end = TimeText::Parse(stored)) {
        return *end;
    }
    GetRuntime().Log().Error("stored end time of '" + std::string(key) + "' is not a date: '" + stored +
                             "'; the booster is not running");
    return now;
}

bool CoroutineProcessManager::IsRunning(const CoroutineItem& item) const {
    // A stored handle alone proves nothing, so the scheduler is asked as well.
    return item.cor && GetRuntime().Processes().IsRunning(item.cor);
}

void CoroutineProcessManager::Play(CoroutineItem& item, bool restart, engine::Process process) {
    // A restart lets a newly stored end time take effect: the old process is stopped and its
    // callbacks dropped, then the new one reads the store. Without restart, a running process is
    // left as it is.
    if (restart) {
        StopProcess(item.cor);
        item.cor = {};
        item.ClearFuncs();
    }
    if (IsRunning(item)) {
        return;
    }
    // The process may end in its first step, before the handle is stored: keep only a running one.
    const engine::ProcessHandle handle = StartProcess(std::move(process));
    item.cor = GetRuntime().Processes().IsRunning(handle) ? handle : engine::ProcessHandle{};
}

void CoroutineProcessManager::PlayAutoClickProcess(bool restart) {
    Play(_autoClick, restart, AutoClickProcess());
}

void CoroutineProcessManager::PlayGiftPriceBoosterProcess(bool restart) {
    Play(_giftPriceBooster, restart, GiftPriceBoosterProcess());
}

void CoroutineProcessManager::PlayMakeGiftTimeBoosterProcess(bool restart) {
    Play(_makeGiftTimeBooster, restart, MakeGiftTimeBoosterProcess());
}

engine::Process CoroutineProcessManager::AutoClickProcess() {
    const UIManager* ui = UIManager::Instance();
    Click* click = ui != nullptr ? ui->_click : nullptr;
    // The time is set before the button's Init, so an Init that reads the item finds the current
    // value.
    _autoClick.SetRemainedTime(ReadEndTime(SaveKey::EndTime_AutoClick), TrustedNow());
    if (QuickMenu* menu = Menu(); menu != nullptr && menu->autoClickBtn != nullptr) {
        menu->autoClickBtn->Init();
    }
    float checkTime = 0.0f;
    float prevCheckTime = 0.0f;
    while (_autoClick.HasTime()) {
        checkTime += static_cast<float>(GetRuntime().DeltaTime());
        // At most one tap is made per frame, however long the frame was. Whole seconds are checked
        // inside the tap step, so a second is taken off together with a tap, and the step that
        // reaches zero still makes its tap.
        if (checkTime - prevCheckTime > AUTO_CLICK_TAP_PERIOD) {
            prevCheckTime = checkTime;
            if (checkTime > AUTO_CLICK_SECOND) {
                _autoClick.SubtractSecond();
                _autoClick.CallFuncs();
                checkTime = 0.0f;
                prevCheckTime = 0.0f;
            }
            if (click != nullptr) {
                click->AutoClicked();
            }
        }
        co_await engine::NextFrame{};
    }
    // Also reached at once when no time was left; callbacks pushed during Init are then dropped
    // without having been called.
    _autoClick.ClearFuncs();
    _autoClick.cor = {};
}

engine::Process CoroutineProcessManager::CountDownEverySecond(CoroutineItem& item) {
    while (item.HasTime()) {
        // Subtracts before waiting: with 3 seconds left the callbacks see 2, 1 and 0, so the last
        // call can show the end. One more wait follows the zero before the caller cleans up.
        item.SubtractSecond();
        item.CallFuncs();
        co_await engine::WaitSeconds(STEP_SECONDS);
    }
}

engine::Process CoroutineProcessManager::GiftPriceBoosterProcess() {
    _giftPriceBooster.SetRemainedTime(ReadEndTime(SaveKey::EndTime_GiftPriceBooster), TrustedNow());
    // A booster about to end doubles nothing: the prices would be set twice within a few seconds.
    SetGiftPriceBoosterCoef(_giftPriceBooster.IsRemainedTime() ? BOOSTER_COEF : 1.0f);
    if (QuickMenu* menu = Menu(); menu != nullptr && menu->giftPriceBoosterBtn != nullptr) {
        menu->giftPriceBoosterBtn->Init();
    }
    co_await CountDownEverySecond(_giftPriceBooster);
    _giftPriceBooster.SetRemainedTime(std::chrono::seconds::zero());
    _giftPriceBooster.cor = {};
    _giftPriceBooster.ClearFuncs();
    SetGiftPriceBoosterCoef(1.0f);
    GameServices::Prefs().Flush();
}

engine::Process CoroutineProcessManager::MakeGiftTimeBoosterProcess() {
    _makeGiftTimeBooster.SetRemainedTime(ReadEndTime(SaveKey::EndTime_MakeGiftTimeBooster), TrustedNow());
    // Unlike the gift price, this factor applies even with a single second left.
    SetMakeGiftTimeBoosterCoef(_makeGiftTimeBooster.HasTime() ? BOOSTER_COEF : 1.0f);
    if (QuickMenu* menu = Menu(); menu != nullptr && menu->makeGiftTimeBooster != nullptr) {
        menu->makeGiftTimeBooster->Init();
    }
    co_await CountDownEverySecond(_makeGiftTimeBooster);
    _makeGiftTimeBooster.cor = {};
    _makeGiftTimeBooster.ClearFuncs();
    SetMakeGiftTimeBoosterCoef(1.0f);
}

void CoroutineProcessManager::SetGiftPriceBoosterCoef(float coef) {
    _giftPriceBoosterCoef = coef;
    if (Save* save = Save::Instance()) {
        // Stored before SetAlbaTick, so that call already finds the new factor in Save.
        save->giftPriceBoosterCoef = coef;
        save->SetAlbaTick();
    }
}

void CoroutineProcessManager::SetMakeGiftTimeBoosterCoef(float coef) {
    _makeGiftTimeBoosterCoef = coef;
    // Without a world the factor is kept here but reaches no workers.
    if (WorldAlbas* workers = WorldWorkers()) {
        workers->SetBoosterCoef(coef);
    }
}
