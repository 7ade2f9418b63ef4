// What a time refresh costs a frame: one headless frame of the late-game main scene, with no request out
// and while the clock's request to a web host that never answers is in flight.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/HangingPort.h"
#include "bench/LateGame.h"
#include "bench/ReturningPlayer.h"
#include "core/GameServices.h"
#include "platform/engine/Runtime.h"
#include "platform/services/HttpWebTime.h"
#include "platform/services/JsonLocalization.h"
#include "platform/store/MemoryPreferences.h"
#include "scene/MainScene.h"
#include "time/TimeManager.h"

namespace {

namespace fs = std::filesystem;
constexpr double FRAME = 1.0 / 60.0;

// The late game started on the device clock, then asking the hanging host for the time when `ask`.
void FrameOfLateGame(benchmark::State& state, bool ask) {
    const fs::path dir = fs::temp_directory_path() / "jingleworks-bench-clock";
    fs::remove_all(dir);
    fs::create_directories(dir);
    HangingPort hanging;
    // Longer than any run, so the request is still out when the run ends.
    services::HttpWebTime webTime(hanging.HostUrl(),
                                  {.connect = std::chrono::minutes{10}, .total = std::chrono::minutes{10}});
    store::MemoryPreferences prefs = ReturningPlayerStore();
    services::JsonLocalization localization(fs::path(JW_SOURCE_DIR) / "assets" / "i18n",
                                            dir / "language.json", "en");
    GameServices::Provide({.preferences = &prefs, .localization = &localization, .webTime = &webTime});
    auto runtime = std::make_unique<engine::Runtime>();
    webTime.Start(runtime->MainQueue());
    runtime->GetPlatform().internetReachable = false;
    runtime->Scenes().RegisterBuilder(MainScene::NAME, MainScene::Build);
    runtime->Scenes().LoadScene(MainScene::NAME);
    MakeLateGame();
    runtime->Scenes().ReloadActiveScene();
    while (!TimeManager::Instance()->GameStarted()) {
        runtime->Step(FRAME);
    }
    if (ask) {
        runtime->GetPlatform().internetReachable = true;
        TimeManager::Instance()->UpdatePlayTime();
    }
    for (int i = 0; i < 120; ++i) {
        runtime->Step(FRAME);
    }
    for (auto _ : state) {
        runtime->Step(FRAME);
    }
    if (TimeManager::Instance()->RefreshesInFlight() != (ask ? 1u : 0u)) {
        state.SkipWithError("the request was not out for the whole run");
    }
    runtime.reset();
    webTime.Stop();
    GameServices::Clear();
}

void BM_LateGameFrame(benchmark::State& state) {
    FrameOfLateGame(state, false);
}
BENCHMARK(BM_LateGameFrame)->Unit(benchmark::kMicrosecond);

void BM_LateGameFrameWhileATimeRequestHangs(benchmark::State& state) {
    FrameOfLateGame(state, true);
}
BENCHMARK(BM_LateGameFrameWhileATimeRequestHangs)->Unit(benchmark::kMicrosecond);

}  // namespace
