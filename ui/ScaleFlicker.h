// A pulse: the object's scale swings between its own scale plus `_downScale` and plus `_upScale`.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class ScaleFlicker : public engine::Component {
public:
    float _speed = 1.0f;
    float _upScale = 0.1f;
    float _downScale = -0.1f;
    bool _sizeUp = true;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Vec3 _originScale{1.0f, 1.0f, 1.0f};
};
