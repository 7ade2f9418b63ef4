// Tells a localized text when to translate itself again while it is shown: after a language switch and
// after a scene has loaded.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/engine/Event.h"

namespace engine {
class Runtime;
}

class GameManager;

class LocalizeListener {
public:
    explicit LocalizeListener(std::function<void()> onChange) : _onChange(std::move(onChange)) {}
    ~LocalizeListener() { Stop(); }
    LocalizeListener(const LocalizeListener&) = delete;
    LocalizeListener& operator=(const LocalizeListener&) = delete;

    // Starts listening; a second call only adds what is missing. The game manager is built after most
    // texts, so a text shown before it exists calls this again from its Start.
    void Listen(engine::Runtime& runtime);
    void Stop();

private:
    std::function<void()> _onChange;
    engine::Runtime* _runtime = nullptr;
    GameManager* _gameManager = nullptr;
    engine::Event<>::ListenerId _languageListener = 0;
    engine::Event<const std::string&>::ListenerId _sceneListener = 0;
};
