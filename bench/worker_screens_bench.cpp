// The worker screens late in a game: opening the worker popup (push and fill every row), one refresh of
// the worker panel's eleven slots, and a headless frame of the whole scene with the popup open.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/LateGame.h"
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

constexpr double FRAME = 1.0 / 60.0;

// A started late game on a store of its own; the holdings go in through the store, as a returning
// player's would.
class LateGameScene {
public:
    LateGameScene() {
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        {
            services::JsonLocalization localization(Terms(), _dir / "language.json", "en");
            GameServices::Provide(
                {.preferences = &_prefs, .localization = &localization, .webTime = &_webTime});
            engine::Runtime runtime;
            _webTime.Attach(&runtime);
            runtime.Scenes().RegisterBuilder(MainScene::NAME, MainScene::Build);
            runtime.Scenes().LoadScene(MainScene::NAME);
            MakeLateGame();
        }
        _localization = std::make_unique<services::JsonLocalization>(Terms(), _dir / "language.json", "en");
        GameServices::Provide(
            {.preferences = &_prefs, .localization = _localization.get(), .webTime = &_webTime});
        runtime = std::make_unique<engine::Runtime>();
        _webTime.Attach(runtime.get());
        runtime->Scenes().RegisterBuilder(MainScene::NAME, MainScene::Build);
        runtime->Scenes().LoadScene(MainScene::NAME);
        while (!TimeManager::Instance()->GameStarted()) {
            runtime->Step(FRAME);
        }
        Save::Instance()->SetAlbaTick();
        for (int i = 0; i < 120; ++i) {
            runtime->Step(FRAME);
        }
    }
    ~LateGameScene() {
        runtime.reset();
        GameServices::Clear();
    }
    LateGameScene(const LateGameScene&) = delete;
    LateGameScene& operator=(const LateGameScene&) = delete;

    Popups& popups() { return *UIManager::Instance()->_popups; }
    AlbaData& Alba(int index) { return Save::Instance()->GetAssetData().Alba(index); }

    std::unique_ptr<engine::Runtime> runtime;

private:
    static fs::path Terms() { return fs::path(JW_SOURCE_DIR) / "assets" / "i18n"; }

    fs::path _dir = fs::temp_directory_path() / "jingleworks-bench-workers";
    store::MemoryPreferences _prefs = ReturningPlayerStore();
    // The time endpoint answers from the device clock, as the headless host's does.
    headless::ScriptedWebTime _webTime;
    std::unique_ptr<services::JsonLocalization> _localization;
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
