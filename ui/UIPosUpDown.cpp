#include "ui/UIPosUpDown.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Runtime.h"

void UIPosUpDown::Start() {
    _rect = Owner().GetComponent<engine::RectTransform>();
    if (_rect == nullptr) {
        GetRuntime().Log().Error("UI bobbing on '" + Owner().Name() + "' has no rectangle");
        SetWantsUpdate(false);
        return;
    }
    _bUp = true;
    _speedCoef = 1.0f;
    _originY = _rect->anchoredPosition.y;
}

void UIPosUpDown::Update() {
    const float dt = static_cast<float>(GetRuntime().DeltaTime());
    float& y = _rect->anchoredPosition.y;
    y += _bUp ? _speed * _speedCoef * dt : -_speed * dt;
    if (y > _originY + _upPoint) {
        y = _originY + _upPoint;
        _bUp = false;
    } else if (y < _originY + _downPoint) {
        y = _originY + _downPoint;
        _bUp = true;
    }
}
