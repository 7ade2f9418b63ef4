// One snow emitter, on the object of its particle system. Fever makes the flakes bigger and sparser the
// higher it runs.
#pragma once

#include "platform/engine/Component.h"

namespace engine {
class ParticleSystem;
}

class Snow : public engine::Component {
public:
    // The world speed from which snow falls at all.
    static constexpr float SHOW_SPEED = 1.05f;
    static constexpr float BASE_EMISSION_RATE = 30.0f;
    static constexpr float SIZE_PER_SPEED = 0.5f;

    void SetAnimationSpeed(float speed);

protected:
    void Awake() override;

private:
    engine::ParticleSystem* _particle = nullptr;
    float _defaultStartSpeed = 0.3f;
};
