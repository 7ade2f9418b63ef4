/*
 * Turns the world speed into flake size and emission rate, looking up the particle system when
 * first needed.
 */
#include "world/Snow.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"

void Snow::Awake() {
    SetWantsUpdate(false);
}

void Snow::SetAnimationSpeed(float speed) {
    if (_particle == nullptr) {
        _particle = Owner().GetComponent<engine::ParticleSystem>();
    }
    if (_particle == nullptr) {
        return;
    }
    // Speed 1.25 gives 0.2: size 0.4, rate 24.
    const float s = speed - SHOW_SPEED;
    _particle->startSize = s * SIZE_PER_SPEED + _defaultStartSpeed;
    _particle->emissionRate = BASE_EMISSION_RATE - BASE_EMISSION_RATE * s;
}
