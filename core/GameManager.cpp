/*
 * Fixes the number format, registers the manager and brings up units, game state and clock in that
 * order, all within Awake. The later calls query the platform or raise the events that read-outs
 * and texts listen to.
 */
#include "core/GameManager.h"

#include <clocale>
#include <locale>

#include "core/ConvertUnit.h"
#include "core/GameServices.h"
#include "core/Save.h"
#include "platform/services/Localization.h"
#include "time/TimeManager.h"

void GameManager::Awake() {
    SetWantsUpdate(false);
    // Stored times and numbers in texts are written and read with "." and the fixed date pattern,
    // whatever the device's language.
    std::setlocale(LC_NUMERIC, "C");
    std::locale::global(std::locale::classic());
    RegisterSingleton();
    RunStartUp();
}

void GameManager::RunStartUp() {
    ConvertUnit::Init(GameServices::Localization());
    Save* save = Save::Instance();
    TimeManager* time = TimeManager::Instance();
    // Leaving here also skips the sleep and frame rate settings below.
    if (save == nullptr || time == nullptr) {
        GetRuntime().Log().Error("start-up needs the game state and the clock registered first");
        return;
    }
    save->Init();
    save->Load();
    time->Init();
    time->Load();
    engine::PlatformInfo& platform = GetRuntime().GetPlatform();
    platform.neverSleep = true;
    platform.targetFrameRate = TARGET_FRAME_RATE;
}

bool GameManager::IsConnectNetwork() const {
    return GetRuntime().GetPlatform().internetReachable;
}

void GameManager::SetLanguage(std::string_view langName) {
    services::Localization& localization = GameServices::Localization();
    // An unknown or refused language leaves the current one in place and raises no event, so
    // listeners do not translate again for nothing.
    if (localization.HasLanguage(langName) && localization.SetLanguage(langName)) {
        languageChanged.Invoke();
    }
}

void GameManager::ManaTextUpdate() {
    manaChanged.Invoke();
}
