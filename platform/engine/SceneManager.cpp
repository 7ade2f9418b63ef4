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
    if (_runtime.InFrame()) {
        _pendingScene = std::string(name);
        return;
    }
    LoadNow(std::string(name));
}

void SceneManager::RunPendingLoad() {
    if (_pendingScene.empty()) {
        return;
    }
    std::string name;
    name.swap(_pendingScene);
    LoadNow(name);
}

void SceneManager::LoadNow(const std::string& name) {
    _runtime.DestroyAllExceptSurvivors();
    _activeScene = name;
    auto it = _builders.find(name);
    it->second(_runtime);
    sceneLoaded.Invoke(name);
}

}  // namespace engine
