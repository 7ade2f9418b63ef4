/*
 * Maps canvas units to screen pixels and back. Overlay canvases need only ScaleFactor, which is
 * cached with the inputs it came from. World-space canvases place the point by the object's
 * position, lossy scale and worldUnitsPerPixel, then go through the main camera.
 */
#include "platform/engine/Canvas.h"

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Runtime.h"

namespace engine {

float Canvas::ScaleFactor() const {
    if (renderMode == eRenderMode::WorldSpace) {
        return 1.0f;
    }
    const ScreenInfo& screen = GetRuntime().GetScreen();
    // Keeps zero sizes away from the divisions and logarithms below.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.width <= 0 ||
        screen.height <= 0) {
        return 1.0f;
    }
    const ScaleInputs inputs{screen.width, screen.height, referenceResolution, matchWidthOrHeight};
    // A 3840x1080 screen against 1920x1080 has logarithms 1 and 0; a match of 0.5 blends them to
    // 0.5, giving a scale of about 1.41.
    if (!(inputs == _scaleFor)) {
        const float logWidth = std::log2(static_cast<float>(screen.width) / referenceResolution.x);
        const float logHeight = std::log2(static_cast<float>(screen.height) / referenceResolution.y);
        _scale = std::exp2(Lerp(logWidth, logHeight, Clamp01(matchWidthOrHeight)));
        _scaleFor = inputs;
    }
    return _scale;
}

Rect Canvas::RootRect() const {
    if (renderMode == eRenderMode::WorldSpace) {
        const auto* rect = Owner().GetComponent<RectTransform>();
        const Vec2 size = rect ? rect->sizeDelta : Vec2{};
        const Vec2 pivot = rect ? rect->pivot : Vec2{0.5f, 0.5f};
        // Puts the pivot at the origin: a 200x100 canvas with a centred pivot starts at -100, -50.
        return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
    }
    const ScreenInfo& screen = GetRuntime().GetScreen();
    const float scale = ScaleFactor();
    return {0.0f, 0.0f, static_cast<float>(screen.width) / scale, static_cast<float>(screen.height) / scale};
}

Vec2 Canvas::CanvasToScreen(Vec2 p) const {
    if (renderMode == eRenderMode::ScreenSpaceOverlay) {
        return p * ScaleFactor();
    }
    const Camera* camera = GetRuntime().MainCamera();
    const Vec3 origin = GetTransform().Position();
    const Vec3 scale = GetTransform().LossyScale();
    // Only position and scale count here; rotation is not applied, and each point lies at the
    // canvas's own z.
    const Vec3 world{origin.x + p.x * worldUnitsPerPixel * scale.x,
                     origin.y + p.y * worldUnitsPerPixel * scale.y, origin.z};
    return camera ? camera->WorldToScreenPoint(world).XY() : world.XY();
}

Vec2 Canvas::ScreenToCanvas(Vec2 s) const {
    if (renderMode == eRenderMode::ScreenSpaceOverlay) {
        return s / ScaleFactor();
    }
    const Camera* camera = GetRuntime().MainCamera();
    const Vec3 origin = GetTransform().Position();
    const Vec3 scale = GetTransform().LossyScale();
    // The camera expects a depth in front of it, hence the difference in z. Without a camera,
    // pixels are taken as world units, matching CanvasToScreen.
    const Vec3 world =
        camera ? camera->ScreenToWorldPoint({s.x, s.y, origin.z - camera->GetTransform().Position().z})
               : Vec3{s.x, s.y, origin.z};
    const float ux = worldUnitsPerPixel * scale.x;
    const float uy = worldUnitsPerPixel * scale.y;
    // An axis scaled to zero cannot be inverted, so it yields 0.
    return {ux != 0.0f ? (world.x - origin.x) / ux : 0.0f, uy != 0.0f ? (world.y - origin.y) / uy : 0.0f};
}

}  // namespace engine
