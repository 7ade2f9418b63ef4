/*
 * Provides the game's services in two steps and registers its scenes. The constructor supplies
 * what is known at once, UseOutsideServices adds what the host creates later, and the destructor
 * clears them all. Start comes after both, so that a scene finds its services while it is built.
 */
#include "app/GameSetup.h"

#include "app/App.h"
#include "app/DebugCommands.h"
#include "app/GameStateDump.h"
#include "core/GameServices.h"
#include "platform/engine/Runtime.h"
#include "platform/script/ScriptRunner.h"
#include "scene/GameManagers.h"
#include "scene/MainScene.h"
#include "scene/PlaceholderScene.h"

GameSetup::GameSetup(store::Preferences& prefs, services::Localization& localization,
                     const services::Settings& settings)
    : _prefs(prefs), _localization(localization), _settings(settings) {
    // The two nulls are the link opener and analytics, which stay empty until UseOutsideServices.
    GameServices::Provide({&prefs, &localization, nullptr, nullptr, &settings});
    GameServices::ProvideAssets(App::AssetsDirectory());
}

void GameSetup::UseOutsideServices(services::LinkOpener& links, services::Analytics& analytics,
                                   services::WebTime& webTime, services::RewardedAds& ads) {
    // Provides the full set again, repeating the constructor's three services beside the new ones.
    GameServices::Provide({&_prefs, &_localization, &links, &analytics, &_settings, &webTime, &ads});
}

GameSetup::~GameSetup() {
    GameServices::Clear();
}

void GameSetup::BuildPlaceholderScene(engine::Runtime& runtime) {
    BuildGameManagers(runtime);
    PlaceholderScene::Build(runtime);
}

void GameSetup::Start(engine::Runtime& runtime, const std::string& scene) {
    // Both builders are registered before the load, because `scene` may name either.
    runtime.Scenes().RegisterBuilder(SCENE, MainScene::Build);
    runtime.Scenes().RegisterBuilder(PLACEHOLDER_SCENE, BuildPlaceholderScene);
    runtime.Scenes().LoadScene(scene);
}

void GameSetup::AddScriptCommands(script::ScriptRunner& runner) {
    runner.RegisterCommand(DebugCommands::NAME, DebugCommands::Validate, DebugCommands::Run);
    runner.SetGameState(DumpGameState);
}
