// Bobs a world object up and down around its starting height; the world view raises `_speedCoef` to
// speed the way up.
#pragma once

#include "platform/engine/Component.h"

class WorldPosUpDown : public engine::Component {
public:
    float _speed = 0.5f;
    float _speedCoef = 1.0f;
    float _upPoint = 0.1f;
    float _downPoint = -0.1f;

protected:
    void Start() override;
    void Update() override;

private:
    float _originY = 0.0f;
    bool _bUp = true;
};
