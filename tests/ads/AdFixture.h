// The real scene on a headless advertisement network, recorders of links and analytics, the game's
// English terms, and helpers to press buttons and run the advertisements the way a player would.
#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "ads/AdManager.h"
#include "core/GameServices.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "platform/headless/AnalyticsRecorder.h"
#include "platform/headless/LinkRecorder.h"
#include "platform/headless/ScriptedAds.h"
#include "platform/services/Settings.h"
#include "scene/MainScene.h"
#include "support/GameFixture.h"
#include "ui/MessageBoard.h"
#include "ui/PopupMgr.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"

class AdFixture : public GameFixture {
protected:
    static constexpr const char* AD_UNIT = "0123456789abcdef";

    void SetUp() override {
        GameFixture::SetUp();
        std::ifstream in(std::filesystem::path(JW_SOURCE_DIR) / "assets" / "i18n" / "en.json");
        const nlohmann::json terms = nlohmann::json::parse(in);
        for (auto it = terms.begin(); it != terms.end(); ++it) {
            localization.SetTerm("en", it.key(), it.value().get<std::string>());
        }
        config.adUnitId = AD_UNIT;
        config.adSdkKey = "key";
        UseMainScene();
    }

    // Also after a restart of the program, which makes a new runtime.
    void UseMainScene() {
        ads.Attach(runtime.get());
        GameServices::Provide({&prefs, &localization, &links, &analytics, &config, &webTime, &ads});
        runtime->Scenes().RegisterBuilder(SCENE, [](engine::Runtime& rt) { MainScene::Build(rt); });
    }

    void Start() {
        StartGame();
        RunSeconds(GAME_START_SECONDS);
    }

    void Frame() { runtime->Step(FRAME); }
    // Inside the next frame, as a player's click.
    void Click(std::string_view path) {
        const std::string target(path);
        runtime->MainQueue().Post([this, target] {
            engine::GameObject* object = runtime->Find(target);
            ASSERT_NE(object, nullptr) << target;
            object->GetComponent<engine::Button>()->Click();
        });
        Frame();
    }
    // The player watches the shown advertisement to its end and closes it; the answers arrive next frame.
    void WatchAd() {
        std::string error;
        ASSERT_TRUE(ads.Watch(error)) << error;
        Frame();
    }
    void CloseAdEarly() {
        std::string error;
        ASSERT_TRUE(ads.CloseEarly(error)) << error;
        Frame();
    }

    AdManager& manager() { return *AdManager::Instance(); }
    Popups& popups() { return *UIManager::Instance()->_popups; }
    PopupMgr& popupMgr() { return *PopupMgr::Instance(); }
    bool Shown(std::string_view path) {
        engine::GameObject* object = runtime->Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    std::string TextAt(std::string_view path) {
        engine::GameObject* object = runtime->Find(path);
        return object != nullptr ? object->GetComponent<engine::Text>()->GetText() : "(missing)";
    }
    std::string Notice() {
        MessageBoard* board = popups()._messageBoard;
        return board->Owner().ActiveSelf() ? board->messageText->GetText() : "";
    }

    headless::ScriptedAds ads;
    headless::LinkRecorder links;
    headless::AnalyticsRecorder analytics;
    services::Settings config;
};
