#include "ui/LocalizeListener.h"

#include "core/GameManager.h"
#include "platform/engine/Runtime.h"

void LocalizeListener::Listen(engine::Runtime& runtime) {
    if (_runtime == nullptr) {
        _runtime = &runtime;
        _sceneListener =
            runtime.Scenes().sceneLoaded.AddListener([this](const std::string&) { _onChange(); });
    }
    if (_gameManager == nullptr && GameManager::Instance() != nullptr) {
        _gameManager = GameManager::Instance();
        _languageListener = _gameManager->languageChanged.AddListener([this] { _onChange(); });
    }
}

void LocalizeListener::Stop() {
    if (_runtime != nullptr) {
        _runtime->Scenes().sceneLoaded.RemoveListener(_sceneListener);
        _runtime = nullptr;
    }
    // The game manager may already be gone when a scene is torn down; its slot is empty then.
    if (_gameManager != nullptr && GameManager::Instance() == _gameManager) {
        _gameManager->languageChanged.RemoveListener(_languageListener);
    }
    _gameManager = nullptr;
}
