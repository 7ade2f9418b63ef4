#include "scene/MainScene.h"

#include "scene/GameManagers.h"
#include "scene/MainMenuBuilder.h"
#include "scene/PlayUiBuilder.h"
#include "scene/UiRootBuilder.h"
#include "scene/WorldBuilder.h"

void MainScene::Build(engine::Runtime& runtime) {
    BuildStateManagers(runtime);
    BuildWorld(runtime);
    BuildUiRoot(runtime);
    BuildPlayUi(runtime);
    BuildMainMenu(runtime);
    BuildGameManager(runtime);
}
