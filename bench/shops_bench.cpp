// Late in a game: one headless frame with every worker's gauge making gifts and the largest shop open,
// and what opening a shop costs (its rows and footer refreshed at once).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/LateGame.h"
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
constexpr double FRAME = 1.0 / 60.0;

// A late game whose workers hold up to 100 gifts each, so their gauges keep making gifts for minutes.
class LateGameScene {
public:
    LateGameScene() : _dir(fs::temp_directory_path() / "jingleworks-bench-shops") {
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
            for (AlbaData& alba : Save::Instance()->GetAssetData().AlbaDatas()) {
                while (!alba.IsKeepGiftMaxLevel()) {
                    alba.KeepGiftLevelUp();
                }
            }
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
        UIManager::Instance()->_mainMenu->SetMenuOnOff(true);
        Run(60);
    }
    ~LateGameScene() {
        runtime.reset();
        GameServices::Clear();
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime->Step(FRAME);
        }
    }
    PanelMenu& Menu() { return *UIManager::Instance()->_mainMenu->_panelMenu; }
    static void CollectAll() {
        for (AlbaData& alba : Save::Instance()->GetAssetData().AlbaDatas()) {
            alba.CollectGift(0);
        }
    }

    std::unique_ptr<engine::Runtime> runtime;

private:
    static fs::path Terms() { return fs::path(JW_SOURCE_DIR) / "assets" / "i18n"; }

    fs::path _dir;
    store::MemoryPreferences _prefs = ReturningPlayerStore();
    // The time endpoint answers from the device clock, as the headless host's does.
    headless::ScriptedWebTime _webTime;
    std::unique_ptr<services::JsonLocalization> _localization;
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
