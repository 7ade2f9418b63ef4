#include "world/ShowMovePerformance.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "world/WorldEffects.h"

void ShowMovePerformance::Awake() {
    _trs = &GetTransform();
    // Idle until a show starts; an idle enabled show would pull the figure towards the origin.
    SetEnabled(false);
}

void ShowMovePerformance::ShowPerformance() {
    // A show started again mid-flight keeps the figure's real place, not the point it had reached.
    if (!IsShowing()) {
        _originPos = _trs->Position();
        _localScale = _trs->localScale;
    }
    SetEnabled(true);
    _trs->SetPosition({0.0f, 0.0f, 0.0f});
    _trs->localScale = {SHOW_SCALE, SHOW_SCALE, SHOW_SCALE};
    _checkTime = SHOW_TIME;
    WorldEffects::PlaySmokeAndPop(_trs->Position());
}

void ShowMovePerformance::Update() {
    const float dt = static_cast<float>(GetRuntime().DeltaTime());
    _checkTime -= dt;
    if (_checkTime > 0.0f) {
        return;
    }
    const engine::Vec3 now = _trs->Position();
    _trs->SetPosition(now + (_originPos - now) * RETURN_FACTOR_PER_FRAME);
    engine::Vec3& scale = _trs->localScale;
    if (scale.x > _localScale.x) {
        const float shrink = SHRINK_PER_SECOND * dt;
        scale = {scale.x - shrink, scale.y - shrink, scale.z - shrink};
        if (scale.x <= _localScale.x) {
            scale = _localScale;
        }
    }
    const engine::Vec3 left = _originPos - _trs->Position();
    if (std::abs(left.x) < ARRIVED_DISTANCE && std::abs(left.y) < ARRIVED_DISTANCE) {
        Arrive();
    }
}

void ShowMovePerformance::Arrive() {
    _trs->SetPosition(_originPos);
    _trs->localScale = _localScale;
    SetEnabled(false);
}
