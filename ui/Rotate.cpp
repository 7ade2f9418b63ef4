/*
 * Adds speed times frame time to the z angle. A changed _rotateSpeed takes effect only at the next
 * OnEnable.
 */
#include "ui/Rotate.h"

#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"

void Rotate::OnEnable() {
    _realizeSpeed = _rotateSpeed;
}

void Rotate::Update() {
    GetTransform().localEulerAngles.z +=
        _realizeSpeed * static_cast<float>(GetRuntime().DeltaTime()) * _speedCoef;
}
