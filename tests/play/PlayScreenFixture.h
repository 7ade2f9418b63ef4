// A started game with the UI root, the tap screen and the main menu, the English texts of the game, a
// camera, and recorders of the sounds and particles played.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "core/Save.h"
#include "platform/engine/Button.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"
#include "platform/headless/AudioRecorder.h"
#include "platform/headless/ParticleRecorder.h"
#include "play/Click.h"
#include "play/Fever.h"
#include "scene/GameManagers.h"
#include "scene/MainMenuBuilder.h"
#include "scene/MainScene.h"
#include "scene/PlayUiBuilder.h"
#include "scene/UiRootBuilder.h"
#include "screens/MainMenu.h"
#include "screens/MenuBtns.h"
#include "screens/PanelMenu.h"
#include "support/GameFixture.h"
#include "time/TimeManager.h"
#include "ui/MessageBoard.h"
#include "ui/ParticleManager.h"
#include "ui/PopupMgr.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"

class PlayScreenFixture : public GameFixture {
protected:
    // The screen is 1280x720: a point in the middle of the world, clear of every control.
    static constexpr engine::Vec2 FREE_POINT{640.0f, 330.0f};

    void SetUp() override {
        GameFixture::SetUp();
        LoadEnglishTerms();
    }

    void TearDown() override {
        if (runtime) {
            runtime->RemoveObserver(&particles);
        }
        GameFixture::TearDown();
    }

    // Builds the scene and runs until the game has started and the screens are up.
    void StartPlay() {
        runtime->Scenes().RegisterBuilder(SCENE, [](engine::Runtime& rt) {
            BuildGameManagers(rt);
            BuildUiRoot(rt);
            engine::GameObject* camera = rt.CreateObject("Main Camera");
            camera->GetTransform().localPosition = {0.0f, 0.0f, -10.0f};
            camera->AddComponent<engine::Camera>();
            BuildPlayUi(rt);
            BuildMainMenu(rt);
        });
        audio.Attach(runtime.get());
        runtime->SetAudio(&audio);
        runtime->AddObserver(&particles);
        StartGame();
        RunSeconds(GAME_START_SECONDS);
        BringUpScreensIfTheStartDidNot();
    }

    // The whole game scene, world included, up to the game start.
    void StartMainScene() { StartScene(MainScene::Build); }

    // A scene of the test's own, up to the game start.
    void StartScene(std::function<void(engine::Runtime&)> build) {
        runtime->Scenes().RegisterBuilder(SCENE, std::move(build));
        audio.Attach(runtime.get());
        runtime->SetAudio(&audio);
        runtime->AddObserver(&particles);
        StartGame();
        RunSeconds(GAME_START_SECONDS);
        BringUpScreensIfTheStartDidNot();
    }

    // The reload of the clear-all and cloud-restore paths, up to the next game start.
    void ReloadAndStart() {
        runtime->Scenes().ReloadActiveScene();
        RunSeconds(GAME_START_SECONDS);
        BringUpScreensIfTheStartDidNot();
    }

    void Tap(engine::Vec2 at, int finger = 0) {
        runtime->GetInput().TouchDown(finger, at);
        runtime->Step(FRAME);
        runtime->GetInput().TouchUp(finger, at);
        runtime->Step(FRAME);
    }

    // A press and release of a button, the way the UI's pointer path delivers them.
    void Press(std::string_view path) {
        engine::Button* button = ButtonAt(path);
        ASSERT_NE(button, nullptr) << path;
        button->PointerDown(0);
        button->PointerUp(0, true);
        runtime->Step(FRAME);
    }

    engine::Button* ButtonAt(std::string_view path) const {
        engine::GameObject* object = runtime->Find(path);
        return object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
    }

    bool Shown(std::string_view path) const {
        engine::GameObject* object = runtime->Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }

    std::string TextAt(std::string_view path) const {
        engine::GameObject* object = runtime->Find(path);
        engine::Text* text = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<no text at " + std::string(path) + ">";
    }

    Click& click() { return *UIManager::Instance()->_click; }
    Fever& fever() { return *click().fever; }
    MainMenu& mainMenu() { return *runtime->Find("MainMenuUI")->GetComponent<MainMenu>(); }
    PanelMenu& panelMenu() { return *mainMenu()._panelMenu; }
    MenuBtns& menuBtns() { return *panelMenu()._menuBtns; }
    PopupMgr& popupMgr() { return *PopupMgr::Instance(); }
    MessageBoard& messageBoard() { return *UIManager::Instance()->_popups->_messageBoard; }
    std::string MessageText() { return messageBoard().messageText->GetText(); }
    bool MessageShown() { return messageBoard().Owner().ActiveInHierarchy(); }

    headless::AudioRecorder audio;
    headless::ParticleRecorder particles;

private:
    void LoadEnglishTerms() {
        std::ifstream in(std::filesystem::path(JW_SOURCE_DIR) / "assets" / "i18n" / "en.json");
        const nlohmann::json terms = nlohmann::json::parse(in);
        for (auto it = terms.begin(); it != terms.end(); ++it) {
            localization.SetTerm("en", it.key(), it.value().get<std::string>());
        }
    }

    // Until the game-start event brings the screens up itself, the fixture does what it will do; once it
    // does, the screens are up here already and this does nothing.
    void BringUpScreensIfTheStartDidNot() {
        if (click().goldDisplay->GetText().empty()) {
            ParticleManager::Instance()->Init();
            UIManager::Instance()->Init();
        }
        if (engine::GameObject* cover = UIManager::Instance()->_loadingBlind; cover && cover->ActiveSelf()) {
            cover->SetActive(false);
        }
    }
};
