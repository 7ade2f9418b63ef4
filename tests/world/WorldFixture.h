// A started game of the main scene, sounds and particles recorded, and the world set up
// the way the game-start event sets it up.
#pragma once

#include <string>
#include <string_view>

#include "core/SaveKey.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/headless/AudioRecorder.h"
#include "platform/headless/ParticleRecorder.h"
#include "scene/MainScene.h"
#include "support/GameFixture.h"
#include "time/TimeManager.h"
#include "ui/ParticleManager.h"
#include "ui/UIManager.h"
#include "world/WorldAlba.h"
#include "world/WorldAlbas.h"
#include "world/WorldManager.h"
#include "world/WorldObject.h"
#include "world/WorldObjectParent.h"
#include "world/WorldUIManager.h"

class WorldFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        UseWorldScene();
    }

    void UseWorldScene() {
        runtime->Scenes().RegisterBuilder(SCENE, MainScene::Build);
        audio.Attach(runtime.get());
        runtime->SetAudio(&audio);
        runtime->AddObserver(&particles);
    }

    // Loads the scene and runs to the game start, then sets the world up again in the game-start order, so
    // that the tests do not hang on how much of it the game-start event does.
    void StartWorld() {
        StartGame();
        RunSeconds(GAME_START_SECONDS);
        ParticleManager::Instance()->Init();
        WorldUIManager::Instance()->Init();
        World().Init();
        // The game start lifts the loading cover last; it would catch every touch on the world.
        UIManager::Instance()->_loadingBlind->SetActive(false);
    }

    // A restart of the program on the same store.
    void Restart() {
        started = false;
        SetUpRuntimeAgain();
        UseWorldScene();
        StartWorld();
    }

    void SetStoredLevel(int alba, int level) { prefs.SetInt(SaveKey::Indexed(SaveKey::AlbaLv, alba), level); }

    WorldManager& World() { return *WorldManager::Instance(); }
    WorldObject* Figure(eAssetType type, int index) { return World().GetWorldObjParent(type)->GetObj(index); }
    WorldAlba* Alba(int index) { return World().Albas()->GetWorldAlba(index); }
    bool Shown(eAssetType type, int index) { return Figure(type, index)->Owner().ActiveInHierarchy(); }
    engine::GameObject* Find(std::string_view path) { return runtime->Find(path); }

    headless::AudioRecorder audio;
    headless::ParticleRecorder particles;
};
