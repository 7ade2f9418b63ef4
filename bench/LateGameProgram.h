// A late game on a store of its own, started as a returning player's would be: a first program writes the
// holdings to the store (MakeLateGame, then what the benchmark adds), a second program starts on that
// store and is the one the benchmark measures.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "bench/LateGame.h"
#include "bench/ReturningPlayer.h"
#include "core/GameServices.h"
#include "core/Save.h"
#include "platform/engine/Runtime.h"
#include "platform/headless/ScriptedWebTime.h"
#include "platform/services/JsonLocalization.h"
#include "platform/store/MemoryPreferences.h"
#include "scene/MainScene.h"
#include "time/TimeManager.h"

class LateGameProgram {
public:
    static constexpr double FRAME = 1.0 / 60.0;

    // `folder`: the store's folder below the temporary one; `prepare` runs in the first program after
    // MakeLateGame.
    explicit LateGameProgram(const std::string& folder, const std::function<void()>& prepare = {})
        : _dir(std::filesystem::temp_directory_path() / folder) {
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        {
            services::JsonLocalization localization(Terms(), _dir / "language.json", "en");
            Provide(localization);
            engine::Runtime first;
            Load(first);
            MakeLateGame();
            if (prepare) {
                prepare();
            }
        }
        _localization = std::make_unique<services::JsonLocalization>(Terms(), _dir / "language.json", "en");
        Provide(*_localization);
        runtime = std::make_unique<engine::Runtime>();
        Load(*runtime);
        while (!TimeManager::Instance()->GameStarted()) {
            runtime->Step(FRAME);
        }
        Save::Instance()->SetAlbaTick();
    }
    ~LateGameProgram() {
        runtime.reset();
        GameServices::Clear();
    }
    LateGameProgram(const LateGameProgram&) = delete;
    LateGameProgram& operator=(const LateGameProgram&) = delete;

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime->Step(FRAME);
        }
    }

    std::unique_ptr<engine::Runtime> runtime;

private:
    static std::filesystem::path Terms() { return std::filesystem::path(JW_SOURCE_DIR) / "assets" / "i18n"; }

    void Provide(services::JsonLocalization& localization) {
        GameServices::Provide({.preferences = &_prefs, .localization = &localization, .webTime = &_webTime});
    }
    void Load(engine::Runtime& program) {
        _webTime.Attach(&program);
        program.Scenes().RegisterBuilder(MainScene::NAME, MainScene::Build);
        program.Scenes().LoadScene(MainScene::NAME);
    }

    std::filesystem::path _dir;
    store::MemoryPreferences _prefs = ReturningPlayerStore();
    // The time endpoint answers from the device clock, as the headless host's does.
    headless::ScriptedWebTime _webTime;
    std::unique_ptr<services::JsonLocalization> _localization;
};
