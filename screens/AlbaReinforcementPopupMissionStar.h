// One of the worker popup's six milestone stars: shown once the worker has reached its milestone.
#pragma once

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
}

class AlbaReinforcementPopupMissionStar : public engine::Component {
public:
    AlbaReinforcementPopupMissionStar() { SetWantsUpdate(false); }

    void On();
    void Off();
    bool IsOn() const;

    engine::GameObject* _star = nullptr;
};
