// Spawns ready-made message objects by template name under the UI root or under a given object.
#pragma once

#include <string_view>

#include "core/Singleton.h"
#include "platform/engine/Event.h"

namespace engine {
class GameObject;
}

class ObjectManager : public Singleton<ObjectManager> {
public:
    // "Prefebs/" + code under the UI root; nullptr when there is no such template or no UI root.
    engine::GameObject* ShowMessage(std::string_view code);
    // "Prefebs/" + code under `target`, which is shown first.
    engine::GameObject* ShowMessage(std::string_view code, engine::GameObject* target);
    engine::GameObject* ShowCardMessage(std::string_view cardSetName);

protected:
    // Opens the clear-all popup whenever the game state asks for it; the game state is built first.
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Event<>::ListenerId _restartListener = 0;
};
