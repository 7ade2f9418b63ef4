// The achievement popup's 0.3 s refresh of its fourteen rows in a late game and its binding when shown, and
// the card viewer turning a page of the 52-page remembrance set (the page made from its template with its
// picture's size, laid out, and the headless frame that follows), with the pages kept under the holder
// counted.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/LateGame.h"
#include "bench/ReturningPlayer.h"
#include "core/GameServices.h"
#include "core/Save.h"
#include "data/CardList.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/headless/ScriptedWebTime.h"
#include "platform/services/JsonLocalization.h"
#include "platform/store/MemoryPreferences.h"
#include "scene/MainScene.h"
#include "screens/AchievementPopup.h"
#include "story/CardMessage.h"
#include "time/TimeManager.h"
#include "ui/ObjectManager.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"

namespace {

namespace fs = std::filesystem;

constexpr double FRAME = 1.0 / 60.0;

// A started late game on a store of its own, with a picture folder of its own holding the remembrance
// set's pages: every fifth page is one of the tall ones.
class StoryScene {
public:
    StoryScene() {
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        WritePictures();
        GameServices::ProvideAssets(_dir);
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
        for (int i = 0; i < 120; ++i) {
            runtime->Step(FRAME);
        }
    }
    ~StoryScene() {
        runtime.reset();
        GameServices::Clear();
        fs::remove_all(_dir);
    }
    StoryScene(const StoryScene&) = delete;
    StoryScene& operator=(const StoryScene&) = delete;

    std::unique_ptr<engine::Runtime> runtime;

private:
    static fs::path Terms() { return fs::path(JW_SOURCE_DIR) / "assets" / "i18n"; }

    void WritePictures() const {
        const std::string set(CardList::REMEMBER_400);
        for (int page = 1; page <= CardList::CardMax(set); ++page) {
            const fs::path file = _dir / (CardList::PictureName(set, page) + ".svg");
            fs::create_directories(file.parent_path());
            const std::string height = page % 5 == 0 ? "720" : "560";
            std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\""
                                << height << "\" viewBox=\"0 0 1000 " << height
                                << "\"><rect width=\"1000\" height=\"" << height
                                << "\" fill=\"#f3e3c0\"/></svg>";
        }
    }

    fs::path _dir = fs::temp_directory_path() / "jingleworks-bench-story";
    store::MemoryPreferences _prefs = ReturningPlayerStore();
    headless::ScriptedWebTime _webTime;
    std::unique_ptr<services::JsonLocalization> _localization;
};

void BM_AchievementPopupRefresh(benchmark::State& state) {
    StoryScene scene;
    UIManager::Instance()->_popups->OpenAchievementPopup();
    scene.runtime->Step(FRAME);
    auto* popup = UIManager::Instance()->_popups->_achievementPopup->GetComponent<AchievementPopup>();
    // A value that moves each time, so every row with progress writes its read-out anew.
    AchievementItemData& mana =
        Save::Instance()->GetAchievementData().Item(eAchievementConditionType::HaveMana);
    int value = 0;
    for (auto _ : state) {
        mana.SetValue(++value % 500);
        popup->Refresh();
    }
}
BENCHMARK(BM_AchievementPopupRefresh)->Unit(benchmark::kMicrosecond);

// The popup shown again: every row bound, its title, icon and reward written, then refreshed.
void BM_AchievementPopupBind(benchmark::State& state) {
    StoryScene scene;
    UIManager::Instance()->_popups->OpenAchievementPopup();
    scene.runtime->Step(FRAME);
    auto* popup = UIManager::Instance()->_popups->_achievementPopup->GetComponent<AchievementPopup>();
    for (auto _ : state) {
        popup->BindItems();
    }
}
BENCHMARK(BM_AchievementPopupBind)->Unit(benchmark::kMicrosecond);

// One turn of the page: made, laid out, then the frame that shows it. At the last page the viewer closes
// and the set opens again, outside the timing.
void BM_OpenCardPage(benchmark::State& state) {
    StoryScene scene;
    ObjectManager& objects = *ObjectManager::Instance();
    const auto open = [&] {
        return objects.ShowCardMessage(CardList::REMEMBER_400)->GetComponent<CardMessage>();
    };
    CardMessage* viewer = open();
    scene.runtime->Step(FRAME);
    size_t keptPages = 0;
    for (auto _ : state) {
        viewer->OnClickNext();
        scene.runtime->Step(FRAME);
        if (viewer->CardNum() == viewer->CardMax()) {
            state.PauseTiming();
            keptPages = viewer->bg->Children().size() - 2;
            viewer->EndCard();
            scene.runtime->Step(FRAME);
            viewer = open();
            scene.runtime->Step(FRAME);
            state.ResumeTiming();
        }
    }
    state.counters["pages_kept_at_52"] = static_cast<double>(keptPages);
}
BENCHMARK(BM_OpenCardPage)->Unit(benchmark::kMicrosecond);

// The frame alone with a card open, to tell the page's own cost from the scene's.
void BM_FrameWithCardOpen(benchmark::State& state) {
    StoryScene scene;
    ObjectManager::Instance()->ShowCardMessage(CardList::REMEMBER_400);
    for (int i = 0; i < 60; ++i) {
        scene.runtime->Step(FRAME);
    }
    for (auto _ : state) {
        scene.runtime->Step(FRAME);
    }
}
BENCHMARK(BM_FrameWithCardOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
