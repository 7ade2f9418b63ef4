/*
 * Gathers the animated parts below a figure and drives them all at one speed. Both Init and Start
 * collect the parts, while the arrival shows are found in Init alone. The speed is kept in the
 * figure, so it can be set before the parts are known.
 */
#include "world/WorldObject.h"

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "ui/Rotate.h"
#include "ui/SpriteAnimation.h"
#include "ui/WorldPosUpDown.h"
#include "world/ShowMovePerformance.h"
#include "world/WorldEffects.h"

void WorldObject::Init(int index) {
    _index = index;
    CollectAnimations();
    _showMovePerformances.clear();
    Owner().GetComponentsInChildren(_showMovePerformances);
    for (::ShowMovePerformance* show : _showMovePerformances) {
        // Keeps the shows switched off at set-up; ShowMovePerformance starts one by its index.
        show->SetEnabled(false);
    }
}

void WorldObject::Start() {
    CollectAnimations();
    // A speed set before the parts were collected had nothing to act on, so the kept value is
    // applied to them now.
    SetAnimationSpeed(_animationSpeed);
}

// The lists are emptied first because this runs from both Init and Start, and a part must not be
// listed twice.
void WorldObject::CollectAnimations() {
    _anims.clear();
    _sprAnims.clear();
    _rotates.clear();
    _upDown.clear();
    Owner().GetComponentsInChildren(_anims);
    Owner().GetComponentsInChildren(_sprAnims);
    Owner().GetComponentsInChildren(_rotates);
    Owner().GetComponentsInChildren(_upDown);
}

void WorldObject::SetAnimationSpeed(float speed) {
    _animationSpeed = speed;
    for (engine::Animator* anim : _anims) {
        anim->speed = speed;
    }
    for (SpriteAnimation* sprAnim : _sprAnims) {
        sprAnim->_speed = speed;
    }
    for (Rotate* rotate : _rotates) {
        rotate->_speedCoef = speed;
    }
    for (WorldPosUpDown* upDown : _upDown) {
        upDown->_speedCoef = speed;
    }
}

void WorldObject::SetSmokePos(engine::GameObject* smokePos) {
    trs_smokePos = smokePos;
    _bNeedSetSmokePos = smokePos != nullptr;
}

void WorldObject::ShowSmokeEffect() {
    const engine::GameObject& at = _bNeedSetSmokePos ? *trs_smokePos : Owner();
    WorldEffects::PlaySmokeAndPop(at.GetTransform().Position());
}

void WorldObject::ShowMovePerformance(int index) {
    // Before Init the list is empty, so every index is turned away. With one show only index 0
    // passes.
    if (index < 0 || static_cast<size_t>(index) >= _showMovePerformances.size()) {
        return;
    }
    _showMovePerformances[static_cast<size_t>(index)]->ShowPerformance();
}
