// Moves, places or scales its object from `mFrom` to `mTo` along a curve over `mDuration` seconds.
// This engine has no character controller or navigation agent: those two move types set the world
// position like Transform, which is what moving by the step amounts to for an object without physics.
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

enum class eMoveType : int {
    RecTransform = 0,
    Transform = 1,
    CharController = 2,
    NavMeshAgent = 3,
    Scale = 4,
};

class TweenMove : public engine::Component {
public:
    TweenMove() { SetWantsUpdate(false); }

    void StartMove();

    eMoveType mType = eMoveType::CharController;
    // Maps elapsed time 0..1 to progress; linear by default.
    std::function<float(float)> mAnimCurve = [](float t) { return t; };
    engine::Vec3 mFrom;
    engine::Vec3 mTo;
    float mDuration = 1.0f;

private:
    engine::Process Move();
    void Apply(engine::Vec3 p);

    float mTime = 0.0f;
};
