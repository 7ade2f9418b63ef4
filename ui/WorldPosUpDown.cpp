/*
 * Steps the object's local height each frame through UpDownMotion, so the bobbing is relative to
 * its parent. Start records the middle height and resets the factor to 1.
 */
#include "ui/WorldPosUpDown.h"

#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "ui/UpDownMotion.h"

void WorldPosUpDown::Start() {
    _bUp = true;
    _speedCoef = 1.0f;
    _originY = GetTransform().localPosition.y;
}

void WorldPosUpDown::Update() {
    const float dt = static_cast<float>(GetRuntime().DeltaTime());
    UpDownMotion{_speed, _speedCoef, _upPoint, _downPoint, _originY}.Step(GetTransform().localPosition.y,
                                                                          _bUp, dt);
}
