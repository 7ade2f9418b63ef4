// One headless frame of the late-game scene with the timed boosters running, and the same frame without
// them, in the same run: the boosters' processes should cost the frame little. On a shared machine the
// two are compared best interleaved:
//   build/release/bench/boosters_bench --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include "bench/LateGame.h"
#include "bench/ReturningPlayer.h"
#include "core/GameServices.h"
#include "core/Save.h"
#include "core/SaveKey.h"
#include "data/AlbaConfig.h"
#include "platform/engine/Runtime.h"
#include "platform/services/JsonLocalization.h"
#include "platform/store/MemoryPreferences.h"
#include "play/CoroutineProcessManager.h"
#include "scene/MainScene.h"
#include "time/TimeManager.h"
#include "time/TimeText.h"
#include "world/AlbaAutoSellTimers.h"

namespace {

namespace fs = std::filesystem;

constexpr double FRAME = 1.0 / 60.0;

// What runs in the late game besides the game itself; each is stored before the start, as a returning
// player's would be.
struct Running {
    bool boosters = false;
    bool autoSell = false;  // every worker selling its gifts by itself
};

// The late-game scene, started and settled, with what `running` asks for.
class LateGameRun {
public:
    explicit LateGameRun(const Running& running) {
        const fs::path dir = fs::temp_directory_path() / "jingleworks-bench-boosters";
        fs::remove_all(dir);
        fs::create_directories(dir);
        Load(dir);
        MakeLateGame();
        if (running.boosters) {
            StoreEnds({SaveKey::EndTime_AutoClick, SaveKey::EndTime_GiftPriceBooster,
                       SaveKey::EndTime_MakeGiftTimeBooster},
                      std::chrono::minutes(15));
        }
        if (running.autoSell) {
            const std::vector<std::string> keys =
                SaveKey::IndexedKeys(SaveKey::EndTime_AlbaAutoSell, AlbaConfig::ALBA_CNT);
            StoreEnds({keys.begin(), keys.end()}, std::chrono::hours(6));
        }
        // The holdings and the boosters come back through the store in a fresh program.
        _runtime.reset();
        Load(dir);
        while (!TimeManager::Instance()->GameStarted()) {
            _runtime->Step(FRAME);
        }
        for (int i = 0; i < 120; ++i) {
            _runtime->Step(FRAME);
        }
    }
    ~LateGameRun() {
        _runtime.reset();
        GameServices::Clear();
    }
    LateGameRun(const LateGameRun&) = delete;
    LateGameRun& operator=(const LateGameRun&) = delete;

    void Frame() { _runtime->Step(FRAME); }
    bool BoostersRun() const {
        CoroutineProcessManager& boosters = *CoroutineProcessManager::Instance();
        return boosters.IsRunning(boosters.AutoClick()) && boosters.IsRunning(boosters.GiftPriceBooster()) &&
               boosters.IsRunning(boosters.MakeGiftTimeBooster());
    }
    bool EveryWorkerSells() const {
        for (int i = 0; i < AlbaConfig::ALBA_CNT; ++i) {
            if (!AlbaAutoSellTimers::Instance()->IsRemainedTime(i)) {
                return false;
            }
        }
        return true;
    }

private:
    void Load(const fs::path& dir) {
        _localization.emplace(fs::path(JW_SOURCE_DIR) / "assets" / "i18n", dir / "language.json", "en");
        GameServices::Provide({&_prefs, &*_localization});
        _runtime = std::make_unique<engine::Runtime>();
        // No time endpoint here: the game starts on the device clock.
        _runtime->GetPlatform().internetReachable = false;
        _runtime->Scenes().RegisterBuilder(MainScene::NAME, MainScene::Build);
        _runtime->Scenes().LoadScene(MainScene::NAME);
    }
    void StoreEnds(const std::vector<std::string_view>& keys, std::chrono::minutes fromNow) {
        const std::string end = TimeText::Format(TimeText::DeviceNow(_runtime->Clock()) + fromNow);
        for (std::string_view key : keys) {
            _prefs.SetString(key, end);
        }
        _prefs.Flush();
    }

    store::MemoryPreferences _prefs = ReturningPlayerStore();
    std::optional<services::JsonLocalization> _localization;
    std::unique_ptr<engine::Runtime> _runtime;
};

void MeasureFrames(benchmark::State& state, const Running& running) {
    LateGameRun game(running);
    if (game.BoostersRun() != running.boosters || game.EveryWorkerSells() != running.autoSell) {
        state.SkipWithError("the boosters or the auto-sell do not run as asked");
        return;
    }
    for (auto _ : state) {
        game.Frame();
    }
}

void BM_LateGameFrameWithoutBoosters(benchmark::State& state) {
    MeasureFrames(state, {.boosters = false});
}
void BM_LateGameFrameWithBoosters(benchmark::State& state) {
    MeasureFrames(state, {.boosters = true});
}
// Every worker selling by itself in both: the boosters' share of a frame where everything runs.
void BM_LateGameFrameAutoSellWithoutBoosters(benchmark::State& state) {
    MeasureFrames(state, {.boosters = false, .autoSell = true});
}
void BM_LateGameFrameAutoSellWithBoosters(benchmark::State& state) {
    MeasureFrames(state, {.boosters = true, .autoSell = true});
}
BENCHMARK(BM_LateGameFrameWithoutBoosters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LateGameFrameWithBoosters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LateGameFrameAutoSellWithoutBoosters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LateGameFrameAutoSellWithBoosters)->Unit(benchmark::kMicrosecond);

}  // namespace
