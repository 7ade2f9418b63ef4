/*
 * Moves all three axes by the same step per frame and turns round once x passes a limit. With an
 * original scale of 1 and the default fields it swings between 0.9 and 1.1, overshooting by at
 * most one step. Showing the object again resets the scale but keeps the direction.
 */
#include "ui/ScaleFlicker.h"

#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"

void ScaleFlicker::Awake() {
    _originScale = GetTransform().localScale;
}

void ScaleFlicker::OnEnable() {
    GetTransform().localScale = _originScale;
}

void ScaleFlicker::Update() {
    engine::Vec3& scale = GetTransform().localScale;
    const float step = _speed * static_cast<float>(GetRuntime().DeltaTime());
    const float delta = _sizeUp ? step : -step;
    scale = scale + engine::Vec3{delta, delta, delta};
    if (_sizeUp && scale.x > _originScale.x + _upScale) {
        _sizeUp = false;
    } else if (!_sizeUp && scale.x < _originScale.x + _downScale) {
        _sizeUp = true;
    }
}
