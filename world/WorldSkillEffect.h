// The world's show of a running tap booster: one effect for double and one for fivefold taps.
#pragma once

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
}

class WorldSkillEffect : public engine::Component {
public:
    void SetEffects(engine::GameObject* effect2x, engine::GameObject* effect5x);
    void SetActive2x(bool activeOn);
    void SetActive5x(bool activeOn);

protected:
    void Awake() override { SetWantsUpdate(false); }

private:
    engine::GameObject* _2xEffect = nullptr;
    engine::GameObject* _5xEffect = nullptr;
};
