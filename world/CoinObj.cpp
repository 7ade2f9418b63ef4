/*
 * Flies a pooled coin in the plane to the position its spawner's target had at Init, then hides
 * it. The pop-up animation runs beside the flight as a process and changes only the scale.
 */
#include "world/CoinObj.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "world/CoinSpawner.h"

void CoinObj::Init(ObjectSpawner* spawner) {
    PoolingObject::Init(spawner);
    if (const auto* coins = dynamic_cast<const CoinSpawner*>(spawner);
        coins != nullptr && coins->trs_target != nullptr) {
        _targetPos = coins->trs_target->GetTransform().Position();
    }
}

void CoinObj::Update() {
    engine::Transform& trs = GetTransform();
    const engine::Vec3 at = trs.Position();
    const engine::Vec2 toTarget{_targetPos.x - at.x, _targetPos.y - at.y};
    const float distance = toTarget.Length();
    // The last step is cut to the distance left, so the coin cannot overshoot. From 34 units away
    // it goes to 19, then to 4, which is under the arrival distance, and is hidden on the second
    // frame.
    const float step = distance < STEP_PER_FRAME ? distance : STEP_PER_FRAME;
    // A coin already on its target would otherwise divide by zero.
    const float share = distance > 0.0f ? step / distance : 0.0f;
    trs.SetPosition({at.x + toTarget.x * share, at.y + toTarget.y * share, 0.0f});
    if (distance - step < ARRIVED_DISTANCE) {
        Owner().SetActive(false);
    }
}

void CoinObj::OnDisable() {
    _appear = {};
}

void CoinObj::PlayAppearAnim() {
    // Two animations at once would both change the scale.
    StopProcess(_appear);
    _appear = StartProcess(AppearProcess());
}

engine::Process CoinObj::AppearProcess() {
    engine::Transform& trs = GetTransform();
    // One axis stands for all three. From scale 1 the growth of 0.7 takes about 0.07 seconds, and
    // the way back about 0.14.
    while (trs.localScale.x < APPEAR_TOP_SCALE) {
        const float grow = APPEAR_GROW_PER_SECOND * static_cast<float>(GetRuntime().DeltaTime());
        trs.localScale = trs.localScale + engine::Vec3{grow, grow, grow};
        co_await engine::NextFrame{};
    }
    while (trs.localScale.x > 1.0f) {
        const float shrink = APPEAR_SHRINK_PER_SECOND * static_cast<float>(GetRuntime().DeltaTime());
        trs.localScale = trs.localScale - engine::Vec3{shrink, shrink, shrink};
        co_await engine::NextFrame{};
    }
    // The last shrinking frame can go below 1, so the exact size is set here.
    trs.localScale = {1.0f, 1.0f, 1.0f};
}
