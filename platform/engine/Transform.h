// Position, rotation and scale of an object relative to its parent, and the world values they compose to.
#pragma once

#include "platform/engine/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}

    Vec3 localPosition;
    // Degrees; applied in the order z, x, y like the editor that authored the original scenes.
    Vec3 localEulerAngles;
    Vec3 localScale{1.0f, 1.0f, 1.0f};

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Vec3 LossyScale() const;
    // Transforms a point from this object's space to world space.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    GameObject& Owner() const { return _owner; }

private:
    GameObject& _owner;
};

}  // namespace engine
