#include "time/TimeManager.h"

#include <string>

#include "core/GameServices.h"
#include "core/Save.h"
#include "core/SaveKey.h"
#include "platform/store/Preferences.h"

void TimeManager::Awake() {
    SetWantsUpdate(false);
    RegisterSingleton();
}

void TimeManager::OnDestroy() {
    if (Save* save = Save::Instance(); save != nullptr && _saveListener != 0) {
        save->savingAll.RemoveListener(_saveListener);
    }
}

void TimeManager::ListenForFullSaves() {
    Save* save = Save::Instance();
    // Load runs at every start-up; one listener is enough for the life of this clock.
    if (save == nullptr || _saveListener != 0) {
        return;
    }
    _saveListener = save->savingAll.AddListener([this] { SavePlayTime(); });
}

void TimeManager::Run(const std::vector<StartStep>& steps) {
    for (StartStep step : steps) {
        step();
    }
}

void TimeManager::Load() {
    ListenForFullSaves();
    Run(_startOrder.atLoad);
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
    Run(_startOrder.atStart);
    _gameStarted = true;
}

void TimeManager::UpdatePlayTime(std::function<void()> /*func*/) {
    _currentTime = TimeText::DeviceNow(GetRuntime().Clock());
    SavePlayTime();
}

void TimeManager::SavePlayTime() {
    GameServices::Prefs().SetString(SaveKey::LastPlayTime, TimeText::Format(_currentTime));
}
