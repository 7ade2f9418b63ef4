#include "scene/MainScene.h"

#include "scene/AdsBuilder.h"
#include "scene/CloudBuilder.h"
#include "scene/DailyRewardsBuilder.h"
#include "scene/GameManagers.h"
#include "scene/MainMenuBuilder.h"
#include "scene/PlayUiBuilder.h"
#include "scene/SettingsBuilder.h"
#include "scene/TutorialBuilder.h"
#include "scene/UiRootBuilder.h"
#include "scene/WorldBuilder.h"

void MainScene::Build(engine::Runtime& runtime) {
    BuildStateManagers(runtime);
    // The world's own panels go under the UI root, so the root comes first; screen-space UI draws over
    // the world whatever the order.
    BuildUiRoot(runtime);
    BuildSettings(runtime);
    BuildWorld(runtime);
    BuildPlayUi(runtime);
    BuildMainMenu(runtime);
    BuildAds(runtime);
    BuildCloud(runtime);
    BuildDailyButtons(runtime);
    // After every screen whose controls it points at or holds back.
    BuildTutorial(runtime);
    BuildGameManager(runtime);
}
