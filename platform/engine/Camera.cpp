/*
 * Converts between world and screen by similar triangles: both directions take their scale from
 * PixelsPerUnitAtDepth, which rests on the cached tangent of half the view angle. Enabling and
 * disabling the component enters it in the runtime's cameras and takes it out.
 */
#include "platform/engine/Camera.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace engine {

void Camera::OnEnable() {
    GetRuntime().RegisterCamera(*this);
}

void Camera::OnDisable() {
    GetRuntime().UnregisterCamera(*this);
}

float Camera::Aspect() const {
    const auto& screen = GetRuntime().GetScreen();
    return screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 1.0f;
}

float Camera::HalfViewTangent() const {
    if (_tangentFor != fieldOfView) {
        _tangentFor = fieldOfView;
        _halfViewTangent = std::tan(fieldOfView * 0.5f * DEG_TO_RAD);
    }
    return _halfViewTangent;
}

float Camera::PixelsPerUnitAtDepth(float depth) const {
    const auto& screen = GetRuntime().GetScreen();
    const float halfHeightWorld = depth * HalfViewTangent();
    // With a 90 degree view the tangent is 1, so at depth 10 a 1080 pixel high screen gives 540 /
    // 10 = 54 pixels per unit. A depth of zero or less gives 0.
    return halfHeightWorld > 0.0f ? (static_cast<float>(screen.height) * 0.5f) / halfHeightWorld : 0.0f;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const auto& screen = GetRuntime().GetScreen();
    const Vec3 eye = GetTransform().Position();
    const float depth = world.z - eye.z;
    const float ppu = PixelsPerUnitAtDepth(depth);
    // A point level with or behind the camera has a scale of 0 and lands on the screen centre; its
    // z, zero or negative, tells it apart.
    return {static_cast<float>(screen.width) * 0.5f + (world.x - eye.x) * ppu,
            static_cast<float>(screen.height) * 0.5f + (world.y - eye.y) * ppu, depth};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screenPoint) const {
    const auto& screen = GetRuntime().GetScreen();
    const Vec3 eye = GetTransform().Position();
    const float ppu = PixelsPerUnitAtDepth(screenPoint.z);
    // Without a scale there is nothing to divide by, so the point stays on the camera's axis at
    // the given depth.
    if (ppu == 0.0f) {
        return {eye.x, eye.y, eye.z + screenPoint.z};
    }
    return {eye.x + (screenPoint.x - static_cast<float>(screen.width) * 0.5f) / ppu,
            eye.y + (screenPoint.y - static_cast<float>(screen.height) * 0.5f) / ppu, eye.z + screenPoint.z};
}

}  // namespace engine
