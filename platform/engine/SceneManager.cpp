/*
 * Switches scenes by name: a request runs at once or waits in a single slot, where a later request
 * overwrites an earlier one, until RunPendingLoad takes it.
 */
#include "platform/engine/SceneManager.h"

#include "platform/engine/Runtime.h"

namespace engine {

void SceneManager::RegisterBuilder(std::string name, Builder builder) {
    _builders[std::move(name)] = std::move(builder);
}

void SceneManager::LoadScene(std::string_view name) {
    if (_builders.find(name) == _builders.end()) {
        _runtime.Log().Error("no scene named '" + std::string(name) + "'");
        return;
    }
    // Loading at once would free the objects whose code is running right now.
    if (_runtime.InFrame() || _loading || _runtime.Processes().InsideProcess()) {
        _pendingScene = std::string(name);
        return;
    }
    LoadNow(std::string(name));
}

void SceneManager::RunPendingLoad() {
    if (_pendingScene.empty() || _loading) {
        return;
    }
    std::string name;
    // Emptying the slot before the load keeps a request made by the builder or a listener queued
    // for the next call.
    name.swap(_pendingScene);
    LoadNow(name);
}

void SceneManager::LoadNow(const std::string& name) {
    struct LoadingFlag {
        bool& flag;
        explicit LoadingFlag(bool& f) : flag(f) { flag = true; }
        ~LoadingFlag() { flag = false; }
    } loading(_loading);
    _runtime.DestroyAllExceptSurvivors();
    _activeScene = name;
    _builders.find(name)->second(_runtime);
    _runtime.RunPendingDestruction();
    // Raised while `_loading` is still set, so a listener that asks for a scene queues it.
    sceneLoaded.Invoke(name);
}

}  // namespace engine
