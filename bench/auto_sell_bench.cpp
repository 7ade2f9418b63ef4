// Late in a game with every worker selling by itself: one headless frame with all eleven gauges making
// gifts, the largest shop open and the worker popup over it, with the heap allocations a frame makes; and
// what the gauges alone allocate a frame (the same frames with the gauges switched off, subtracted).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>

#include "bench/CountingAllocator.h"
#include "bench/LateGameProgram.h"
#include "bench/ReturningPlayer.h"
#include "core/GameServices.h"
#include "core/Save.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/headless/ScriptedWebTime.h"
#include "platform/services/JsonLocalization.h"
#include "platform/store/MemoryPreferences.h"
#include "scene/MainScene.h"
#include "screens/MainMenu.h"
#include "screens/PanelMenu.h"
#include "time/TimeManager.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"
#include "world/AlbaAutoSellTimers.h"

namespace {

namespace fs = std::filesystem;
constexpr double FRAME = LateGameProgram::FRAME;

// Every worker at level 150 with six hours of auto-selling, the interiors' shop open and worker 5's
// popup over it.
class AutoSellScene : public LateGameProgram {
public:
    AutoSellScene() : LateGameProgram("jingleworks-bench-auto-sell") {
        for (int i = 0; i < AlbaConfig::ALBA_CNT; ++i) {
            AlbaAutoSellTimers::Instance()->AddTime(i, AlbaAutoSellTimers::MAX_TIME);
        }
        UIManager::Instance()->_mainMenu->SetMenuOnOff(true);
        UIManager::Instance()->_mainMenu->_panelMenu->ShowInterior();
        UIManager::Instance()->_popups->OpenAlbaReinforcementPopup(Save::Instance()->GetAssetData().Alba(5));
        Run(120);
    }

    long AllocationsOver(int frames) {
        const long before = g_allocations;
        Run(frames);
        return g_allocations - before;
    }
};

void BM_LateGameFrameAutoSellPopupAndShopOpen(benchmark::State& state) {
    AutoSellScene scene;
    const long before = g_allocations;
    for (auto _ : state) {
        scene.runtime->Step(FRAME);
    }
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LateGameFrameAutoSellPopupAndShopOpen)->Unit(benchmark::kMicrosecond);

// Ten minutes of frames, the longest making time of a worker, with the gauges and then without them.
void BM_GaugeAllocationsPerFrame(benchmark::State& state) {
    constexpr int FRAMES = 36000;
    AutoSellScene scene;
    long withGauges = 0;
    long withoutGauges = 0;
    for (auto _ : state) {
        withGauges = scene.AllocationsOver(FRAMES);
        state.PauseTiming();
        engine::GameObject* gauges = scene.runtime->Find("World/WorldCanvas/GiftGageContainer");
        gauges->SetActive(false);
        withoutGauges = scene.AllocationsOver(FRAMES);
        gauges->SetActive(true);
        state.ResumeTiming();
    }
    state.counters["gauge allocs/frame"] =
        static_cast<double>(withGauges - withoutGauges) / static_cast<double>(FRAMES);
}
BENCHMARK(BM_GaugeAllocationsPerFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
