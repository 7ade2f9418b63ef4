/*
 * Subscribes one callback to two events, scene loaded and language changed, and unsubscribes from
 * both in Stop.
 */
#include "ui/LocalizeListener.h"

#include "core/GameManager.h"
#include "platform/engine/Runtime.h"

void LocalizeListener::Listen(engine::Runtime& runtime) {
    if (_runtime == nullptr) {
        _runtime = &runtime;
        _sceneListener =
            runtime.Scenes().sceneLoaded.AddListener([this](const std::string&) { _onChange(); });
    }
    GameManager* game = runtime.Singletons().Get<GameManager>();
    // Tested apart from the runtime, so a later call can add the language event without
    // subscribing to scene loads twice.
    if (_gameManager == nullptr && game != nullptr) {
        _gameManager = game;
        _languageListener = game->languageChanged.AddListener([this] { _onChange(); });
    }
}

void LocalizeListener::Stop() {
    if (_runtime == nullptr) {
        return;
    }
    _runtime->Scenes().sceneLoaded.RemoveListener(_sceneListener);
    // The game manager may already be gone when a scene is torn down; its slot is empty then.
    if (_gameManager != nullptr && _runtime->Singletons().Get<GameManager>() == _gameManager) {
        _gameManager->languageChanged.RemoveListener(_languageListener);
    }
    // With both pointers cleared, a second Stop does nothing and Listen can subscribe afresh.
    _gameManager = nullptr;
    _runtime = nullptr;
}
