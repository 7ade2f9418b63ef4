/*
 * Switches the two tap effects independently: turning one on leaves the other as it is, and an
 * effect that was not set is skipped.
 */
#include "world/WorldSkillEffect.h"

#include "platform/engine/GameObject.h"

void WorldSkillEffect::SetEffects(engine::GameObject* effect2x, engine::GameObject* effect5x) {
    _2xEffect = effect2x;
    _5xEffect = effect5x;
}

void WorldSkillEffect::SetActive2x(bool activeOn) {
    if (_2xEffect != nullptr) {
        _2xEffect->SetActive(activeOn);
    }
}

void WorldSkillEffect::SetActive5x(bool activeOn) {
    if (_5xEffect != nullptr) {
        _5xEffect->SetActive(activeOn);
    }
}
