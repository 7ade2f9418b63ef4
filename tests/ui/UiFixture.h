// A fresh headless game with the UI root and its managers, sounds recorded, started up to the
// game-start event with the UI initialised.
#pragma once

#include <string_view>

#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/headless/AudioRecorder.h"
#include "scene/UiRootBuilder.h"
#include "support/GameFixture.h"
#include "ui/ParticleManager.h"
#include "ui/PopupMgr.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"

class UiFixture : public GameFixture {
protected:
    // Past the offline start delay, so the game-start event has run.
    static constexpr double START_SECONDS = 2.1;

    void SetUp() override {
        GameFixture::SetUp();
        UseUiScene();
    }

    void UseUiScene() {
        runtime->SetAudio(&audio);
        audio.Attach(runtime.get());
        runtime->Scenes().RegisterBuilder(SCENE, [](engine::Runtime& rt) {
            BuildGameManagers(rt);
            BuildUiRoot(rt);
        });
    }

    // The UI part of the game start; calling it again after the clock has done the same is harmless.
    void StartAndInitUi() {
        StartGame();
        RunSeconds(START_SECONDS);
        ParticleManager::Instance()->Init();
        UIManager::Instance()->Init();
    }

    // The program ends and starts again on the same stored preferences.
    void Restart() {
        started = false;
        audio.Clear();
        SetUpRuntimeAgain();
        UseUiScene();
        StartAndInitUi();
    }

    void Frame() { runtime->Step(FRAME); }
    // Inside the next frame, where a player's click happens: a click that destroys its own button or
    // reloads the scene sees that frame's deferred destruction and loading.
    void Click(std::string_view path) {
        const std::string target(path);
        runtime->MainQueue().Post([this, target] {
            engine::GameObject* object = runtime->Find(target);
            ASSERT_NE(object, nullptr) << target;
            object->GetComponent<engine::Button>()->Click();
        });
        Frame();
    }
    void BackKey() {
        runtime->GetInput().PressBack();
        Frame();
    }

    Popups& popups() { return *UIManager::Instance()->_popups; }
    PopupMgr& popupMgr() { return *PopupMgr::Instance(); }
    engine::GameObject* Find(std::string_view path) { return runtime->Find(path); }
    bool Shown(std::string_view path) {
        engine::GameObject* object = runtime->Find(path);
        return object != nullptr && object->ActiveSelf();
    }

    headless::AudioRecorder audio;
};
