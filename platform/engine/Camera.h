// A perspective camera looking along +z from its object's position; converts between world and screen.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class Camera : public Component {
public:
    Camera() { SetWantsUpdate(false); }

    // Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    Color backgroundColor = Color::FromRgba8(20, 40, 80);
    bool isMain = true;

    // Screen pixels (origin bottom left) and, in z, the depth in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // `screen.z` is the depth in front of the camera at which the world point lies.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // World units per screen pixel at a depth: how big a sprite appears.
    float PixelsPerUnitAtDepth(float depth) const;
    float Aspect() const;

protected:
    // The runtime keeps the enabled cameras, so finding the main one costs nothing per frame.
    void OnEnable() override;
    void OnDisable() override;

private:
    // tan(fieldOfView / 2), asked for every sprite drawn, worked out again only when the view changes.
    float HalfViewTangent() const;
    mutable float _tangentFor = -1.0f;
    mutable float _halfViewTangent = 0.0f;
};

}  // namespace engine
