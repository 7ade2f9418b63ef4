// Bobs a UI rectangle up and down around its starting height; `_speedCoef` speeds up the way up only.
#pragma once

#include "platform/engine/Component.h"

namespace engine {
class RectTransform;
}

class UIPosUpDown : public engine::Component {
public:
    float _speed = 10.0f;
    float _speedCoef = 1.0f;
    float _upPoint = 10.0f;
    float _downPoint = -10.0f;

protected:
    void Start() override;
    void Update() override;

private:
    engine::RectTransform* _rect = nullptr;
    float _originY = 0.0f;
    bool _bUp = true;
};
