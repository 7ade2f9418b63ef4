// On the thirteenth interior's figure: while it stands in the workshop the seventh interior moves aside
// to make room, two seconds after the thirteenth appears, and returns at once when it goes.
#pragma once

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
}

class Interior13 : public engine::Component {
public:
    static constexpr double MOVE_DELAY = 2.0;

    // Scene references, set by the scene builder: the figure that moves and its two places.
    engine::GameObject* _interior7 = nullptr;
    engine::GameObject* _onEnabledPosOfInterior7 = nullptr;
    engine::GameObject* _onDisabledPosOfInterior7 = nullptr;

protected:
    void Awake() override { SetWantsUpdate(false); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void MoveTo(const engine::GameObject* marker);

    engine::TimerId _move = 0;
};
