// The cost of saving and loading a late-game state: every worker hired, every asset owned.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/LateGame.h"
#include "bench/ReturningPlayer.h"
#include "core/GameServices.h"
#include "core/Save.h"
#include "economy/AssetManager.h"
#include "platform/engine/Runtime.h"
#include "platform/services/JsonLocalization.h"
#include "platform/store/SqlitePreferences.h"
#include "scene/GameManagers.h"
#include "scene/MainScene.h"
#include "time/TimeManager.h"

namespace {

namespace fs = std::filesystem;

fs::path BenchDir(const char* name) {
    const fs::path dir = fs::temp_directory_path() / ("jingleworks-bench-" + std::string(name));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// A running game on a store file.
// The managers alone, or the whole scene with its screens and world.
struct Game {
    explicit Game(const fs::path& dir, bool wholeScene = false)
        : localization(fs::path(JW_SOURCE_DIR) / "assets" / "i18n", dir / "language.json", "en") {
        prefs = store::SqlitePreferences::OpenInDirectory(dir, {}).prefs;
        StoreReturningPlayer(*prefs);
        GameServices::Provide({prefs.get(), &localization});
        runtime = std::make_unique<engine::Runtime>();
        // No time endpoint here: the game starts on the device clock.
        runtime->GetPlatform().internetReachable = false;
        runtime->Scenes().RegisterBuilder("Main", wholeScene ? MainScene::Build : BuildGameManagers);
        runtime->Scenes().LoadScene("Main");
    }
    ~Game() {
        runtime.reset();
        GameServices::Clear();
    }
    void RunUntilStarted() {
        while (!TimeManager::Instance()->GameStarted()) {
            runtime->Step(1.0 / 60.0);
        }
    }

    services::JsonLocalization localization;
    std::unique_ptr<store::SqlitePreferences> prefs;
    std::unique_ptr<engine::Runtime> runtime;
};

void BM_SaveAllAndFlushLateGame(benchmark::State& state) {
    Game game(BenchDir("saveall"));
    game.RunUntilStarted();
    MakeLateGame();
    game.runtime->Step(1.0 / 60.0);
    Save& save = *Save::Instance();
    AssetData& assets = save.GetAssetData();
    for (auto _ : state) {
        // One second of play: every value moves, so every key is written for real.
        save.AddTeddy(1.0, false);
        for (int k = ToInt(eAssetType::Deer); k <= ToInt(eAssetType::ChainStore); ++k) {
            for (int i = 0; i < AssetData::ItemCount(static_cast<eAssetType>(k)); ++i) {
                assets.IncreaseAssetEarnedPrice(static_cast<eAssetType>(k), i);
            }
        }
        save.SaveAll();
    }
}
BENCHMARK(BM_SaveAllAndFlushLateGame)->Unit(benchmark::kMillisecond);

void BM_SingleKeyWrite(benchmark::State& state) {
    Game game(BenchDir("onekey"));
    store::Preferences& prefs = GameServices::Prefs();
    prefs.SetDouble("Teddy", 1.0);
    double value = 1.0;
    for (auto _ : state) {
        value += 1.0;
        prefs.SetDouble("Teddy", value);
    }
    benchmark::DoNotOptimize(value);
}
BENCHMARK(BM_SingleKeyWrite);

void BM_StartUpToGameStartLateGame(benchmark::State& state) {
    const fs::path dir = BenchDir("startup");
    {
        Game game(dir);
        game.RunUntilStarted();
        MakeLateGame();
        game.runtime->Step(1.0 / 60.0);
    }
    for (auto _ : state) {
        Game game(dir);
        game.RunUntilStarted();
        benchmark::DoNotOptimize(Save::Instance()->Teddy());
    }
}
// Processor time is the figure that counts: the two seconds of game time are frames, not waiting.
BENCHMARK(BM_StartUpToGameStartLateGame)->Unit(benchmark::kMillisecond);

void BM_StartUpToGameStartLateGameWholeScene(benchmark::State& state) {
    const fs::path dir = BenchDir("startup-scene");
    {
        Game game(dir, true);
        game.RunUntilStarted();
        MakeLateGame();
    }
    for (auto _ : state) {
        Game game(dir, true);
        game.RunUntilStarted();
        benchmark::DoNotOptimize(Save::Instance()->Teddy());
    }
}
BENCHMARK(BM_StartUpToGameStartLateGameWholeScene)->Unit(benchmark::kMillisecond);

}  // namespace
