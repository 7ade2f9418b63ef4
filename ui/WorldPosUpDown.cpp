#include "ui/WorldPosUpDown.h"

#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"

void WorldPosUpDown::Start() {
    _bUp = true;
    _speedCoef = 1.0f;
    _originY = GetTransform().localPosition.y;
}

void WorldPosUpDown::Update() {
    const float dt = static_cast<float>(GetRuntime().DeltaTime());
    float& y = GetTransform().localPosition.y;
    y += _bUp ? _speed * _speedCoef * dt : -_speed * dt;
    if (y > _originY + _upPoint) {
        y = _originY + _upPoint;
        _bUp = false;
    } else if (y < _originY + _downPoint) {
        y = _originY + _downPoint;
        _bUp = true;
    }
}
