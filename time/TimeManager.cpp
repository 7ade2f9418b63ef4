#include "time/TimeManager.h"

#include <string>

#include "core/GameServices.h"
#include "core/Save.h"
#include "core/SaveKey.h"
#include "platform/engine/GameObject.h"
#include "platform/store/Preferences.h"
#include "ui/ParticleManager.h"
#include "ui/UIManager.h"
#include "world/WorldManager.h"
#include "world/WorldUIManager.h"

void TimeManager::Awake() {
    SetWantsUpdate(false);
    RegisterSingleton();
}

void TimeManager::Load() {
    // The cover stays up until the game-start event has brought every screen up.
    if (UIManager* ui = UIManager::Instance(); ui != nullptr && ui->_loadingBlind != nullptr) {
        ui->_loadingBlind->SetActive(true);
    }
    store::Preferences& prefs = GameServices::Prefs();
    _currentTime = TimeText::MinValue();
    const std::string stored = prefs.GetString(SaveKey::LastPlayTime, TimeText::Format(_currentTime));
    const auto parsed = TimeText::Parse(stored);
    if (!parsed) {
        GetRuntime().Log().Error("stored last play time '" + stored +
                                 "' is not a time; treating it as never played");
    }
    _lastPlayTime = parsed.value_or(TimeText::MinValue());

    // A reload starts the game again; a start still pending from before would run twice.
    CancelInvoke(_pendingStart);
    _currentTime = TimeText::DeviceNow(GetRuntime().Clock());
    _pendingStart = Invoke([this] { GameStartEvent(); }, OFFLINE_START_DELAY);
    SavePlayTime();
    prefs.Flush();
}

void TimeManager::GameStartEvent() {
    _pendingStart = 0;
    if (ParticleManager* particles = ParticleManager::Instance()) {
        particles->Init();
    }
    if (WorldUIManager* worldUi = WorldUIManager::Instance()) {
        worldUi->Init();
    }
    if (WorldManager* world = WorldManager::Instance()) {
        world->Init();
    }
    UIManager* ui = UIManager::Instance();
    if (ui != nullptr) {
        ui->Init();
    }
    if (Save* save = Save::Instance()) {
        save->SetGPC();
        save->SetAlbaTick();
    }
    _gameStarted = true;
    gameStarted.Invoke();
    if (ui != nullptr && ui->_loadingBlind != nullptr) {
        ui->_loadingBlind->SetActive(false);
    }
}

void TimeManager::UpdatePlayTime(std::function<void()> /*func*/) {
    _currentTime = TimeText::DeviceNow(GetRuntime().Clock());
    SavePlayTime();
}

void TimeManager::SavePlayTime() {
    GameServices::Prefs().SetString(SaveKey::LastPlayTime, TimeText::Format(_currentTime));
}
