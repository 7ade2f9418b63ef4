// Spins its object about the z axis, in degrees per second.
#pragma once

#include "platform/engine/Component.h"

class Rotate : public engine::Component {
public:
    // Stops until the object is shown again.
    void StopRotate() { _realizeSpeed = 0.0f; }

    float _rotateSpeed = 90.0f;
    float _speedCoef = 1.0f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    float _realizeSpeed = 0.0f;
};
