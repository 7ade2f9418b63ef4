// One headless frame of the whole main scene late in a game: every worker hired, every asset owned,
// fever at its top level and the main menu open.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/LateGame.h"
#include "bench/ReturningPlayer.h"
#include "core/GameServices.h"
#include "core/Save.h"
#include "platform/engine/Runtime.h"
#include "platform/services/JsonLocalization.h"
#include "platform/store/MemoryPreferences.h"
#include "play/Click.h"
#include "play/Fever.h"
#include "scene/MainScene.h"
#include "screens/MainMenu.h"
#include "time/TimeManager.h"
#include "ui/UIManager.h"

namespace {

namespace fs = std::filesystem;

void BM_MainSceneFrameLateGame(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / "jingleworks-bench-scene";
    fs::remove_all(dir);
    fs::create_directories(dir);
    store::MemoryPreferences prefs = ReturningPlayerStore();
    {
        // The holdings go in through the store, as a returning player's would.
        services::JsonLocalization localization(fs::path(JW_SOURCE_DIR) / "assets" / "i18n",
                                                dir / "language.json", "en");
        GameServices::Provide({&prefs, &localization});
        engine::Runtime runtime;
        // No time endpoint here: the game starts on the device clock.
        runtime.GetPlatform().internetReachable = false;
        runtime.Scenes().RegisterBuilder(MainScene::NAME, MainScene::Build);
        runtime.Scenes().LoadScene(MainScene::NAME);
        MakeLateGame();
    }
    services::JsonLocalization localization(fs::path(JW_SOURCE_DIR) / "assets" / "i18n",
                                            dir / "language.json", "en");
    GameServices::Provide({&prefs, &localization});
    auto runtime = std::make_unique<engine::Runtime>();
    runtime->GetPlatform().internetReachable = false;
    runtime->Scenes().RegisterBuilder(MainScene::NAME, MainScene::Build);
    runtime->Scenes().LoadScene(MainScene::NAME);
    while (!TimeManager::Instance()->GameStarted()) {
        runtime->Step(1.0 / 60.0);
    }
    Save::Instance()->SetAlbaTick();
    UIManager* ui = UIManager::Instance();
    ui->_click->fever->SetFeverLevel(Fever::MAX_LEVEL);
    ui->_mainMenu->SetMenuOnOff(true);
    for (int i = 0; i < 120; ++i) {
        runtime->Step(1.0 / 60.0);
    }
    for (auto _ : state) {
        runtime->Step(1.0 / 60.0);
    }
    runtime.reset();
    GameServices::Clear();
}
BENCHMARK(BM_MainSceneFrameLateGame)->Unit(benchmark::kMicrosecond);

}  // namespace
