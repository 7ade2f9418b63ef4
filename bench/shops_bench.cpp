// Late in a game: one headless frame with every worker's gauge making gifts and the largest shop open,
// and what opening a shop costs (its rows and footer refreshed at once).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/LateGameProgram.h"
#include "bench/ReturningPlayer.h"
#include "core/GameServices.h"
#include "core/Save.h"
#include "platform/engine/Runtime.h"
#include "platform/headless/ScriptedWebTime.h"
#include "platform/services/JsonLocalization.h"
#include "platform/store/MemoryPreferences.h"
#include "scene/MainScene.h"
#include "screens/MainMenu.h"
#include "screens/PanelMenu.h"
#include "time/TimeManager.h"
#include "ui/PopupMgr.h"
#include "ui/UIManager.h"

namespace {

namespace fs = std::filesystem;
constexpr double FRAME = LateGameProgram::FRAME;

// Every worker holds up to 100 gifts, so the gauges keep making gifts for minutes.
void KeepEveryGiftItCan() {
    for (AlbaData& alba : Save::Instance()->GetAssetData().AlbaDatas()) {
        while (!alba.IsKeepGiftMaxLevel()) {
            alba.KeepGiftLevelUp();
        }
    }
}

// A late game whose workers hold up to 100 gifts each.
class LateGameScene : public LateGameProgram {
public:
    LateGameScene() : LateGameProgram("jingleworks-bench-shops", KeepEveryGiftItCan) {
        UIManager::Instance()->_mainMenu->SetMenuOnOff(true);
        Run(60);
    }

    PanelMenu& Menu() { return *UIManager::Instance()->_mainMenu->_panelMenu; }
    static void CollectAll() {
        for (AlbaData& alba : Save::Instance()->GetAssetData().AlbaDatas()) {
            alba.CollectGift(0);
        }
    }
};

void BM_LateGameFrameWithGaugesAndAShopOpen(benchmark::State& state) {
    LateGameScene scene;
    // The interiors: thirteen rows, the most of any shop.
    scene.Menu().ShowInterior();
    scene.Run(60);
    int frames = 0;
    for (auto _ : state) {
        scene.runtime->Step(FRAME);
        // Before any worker is full: a full gauge stands still and would make the frame cheaper.
        if (++frames % 6000 == 0) {
            state.PauseTiming();
            LateGameScene::CollectAll();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_LateGameFrameWithGaugesAndAShopOpen)->Unit(benchmark::kMicrosecond);

void BM_OpenShopPanel(benchmark::State& state) {
    LateGameScene scene;
    PopupMgr* popups = PopupMgr::Instance();
    for (auto _ : state) {
        scene.Menu().ShowInterior();
        state.PauseTiming();
        popups->RemovePopup();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenShopPanel)->Unit(benchmark::kMicrosecond);

}  // namespace
