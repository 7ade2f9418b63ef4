#include "scene/GameManagers.h"

#include "core/GameManager.h"
#include "core/Save.h"
#include "economy/AssetManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "time/TimeManager.h"

void BuildStateManagers(engine::Runtime& runtime) {
    runtime.CreateObject("Save")->AddComponent<Save>();
    runtime.CreateObject("TimeManager")->AddComponent<TimeManager>();
    runtime.CreateObject("AssetManager")->AddComponent<AssetManager>();
}

void BuildGameManager(engine::Runtime& runtime) {
    runtime.CreateObject("GameManager")->AddComponent<GameManager>();
}

void BuildGameManagers(engine::Runtime& runtime) {
    BuildStateManagers(runtime);
    BuildGameManager(runtime);
}
