// The worker screens late in a game: opening the worker popup (push and fill every row), one refresh of
// the worker panel's eleven slots, and a headless frame of the whole scene with the popup open.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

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
#include "screens/AlbaBuy.h"
#include "screens/MainMenu.h"
#include "screens/PanelMenu.h"
#include "time/TimeManager.h"
#include "ui/PopupMgr.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"

namespace {

namespace fs = std::filesystem;

constexpr double FRAME = LateGameProgram::FRAME;

// A started late game on a store of its own; the holdings go in through the store, as a returning
// player's would.
class LateGameScene : public LateGameProgram {
public:
    LateGameScene() : LateGameProgram("jingleworks-bench-workers") { Run(120); }

    Popups& popups() { return *UIManager::Instance()->_popups; }
    AlbaData& Alba(int index) { return Save::Instance()->GetAssetData().Alba(index); }
};

void BM_OpenWorkerPopup(benchmark::State& state) {
    LateGameScene scene;
    PopupMgr& stack = *PopupMgr::Instance();
    int index = 0;
    for (auto _ : state) {
        scene.popups().OpenAlbaReinforcementPopup(scene.Alba(index));
        state.PauseTiming();
        stack.RemovePopup();
        index = (index + 1) % AlbaConfig::ALBA_CNT;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenWorkerPopup)->Unit(benchmark::kMicrosecond);

void BM_WorkerPanelRefresh(benchmark::State& state) {
    LateGameScene scene;
    auto* panel = static_cast<AlbaBuy*>(UIManager::Instance()->_mainMenu->_panelMenu->_albaPanel);
    for (auto _ : state) {
        panel->UpdateScreen();
    }
}
BENCHMARK(BM_WorkerPanelRefresh)->Unit(benchmark::kMicrosecond);

void BM_FrameWithWorkerPopupOpen(benchmark::State& state) {
    LateGameScene scene;
    UIManager::Instance()->_mainMenu->SetMenuOnOff(true);
    scene.popups().OpenAlbaReinforcementPopup(scene.Alba(5));
    for (int i = 0; i < 120; ++i) {
        scene.runtime->Step(FRAME);
    }
    for (auto _ : state) {
        scene.runtime->Step(FRAME);
    }
}
BENCHMARK(BM_FrameWithWorkerPopupOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
