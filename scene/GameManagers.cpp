#include "scene/GameManagers.h"

#include "core/GameManager.h"
#include "core/Save.h"
#include "economy/AssetManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "play/GoldPerSec.h"
#include "scene/GameStartOrder.h"
#include "time/ServerTimer.h"
#include "time/TimeManager.h"

void BuildStateManagers(engine::Runtime& runtime) {
    auto* save = runtime.CreateObject("Save")->AddComponent<Save>();
    // Only the first game state is hooked: a reload's copy destroys itself. The listener is a free
    // function, so nothing it points at can go away before the game state does.
    if (save == Save::Instance()) {
        save->giftPricesChanged.AddListener(&GoldPerSec::RefreshGPS);
    }
    runtime.CreateObject("TimeManager")->AddComponent<TimeManager>();
    // The clock that survives a reload takes the rebuilt scene's list.
    if (TimeManager* clock = TimeManager::Instance()) {
        clock->SetStartOrder(GameStartOrder());
    }
    runtime.CreateObject("ServerTimer")->AddComponent<ServerTimer>();
    runtime.CreateObject("AssetManager")->AddComponent<AssetManager>();
}

void BuildGameManager(engine::Runtime& runtime) {
    runtime.CreateObject("GameManager")->AddComponent<GameManager>();
}

void BuildGameManagers(engine::Runtime& runtime) {
    BuildStateManagers(runtime);
    BuildGameManager(runtime);
}
