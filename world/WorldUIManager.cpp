/*
 * Registers the canvas's manager and, on Init, fills the gauge pool if one was set.
 */
#include "world/WorldUIManager.h"

#include "ui/ObjectSpawner.h"

void WorldUIManager::Awake() {
    SetWantsUpdate(false);
    RegisterSingleton();
}

void WorldUIManager::Init() {
    if (_giftGageContainer != nullptr) {
        _giftGageContainer->Init();
    }
}
