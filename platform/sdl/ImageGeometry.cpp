/*
 * Pure geometry without state: each result depends on the arguments alone. Fill amounts are
 * clamped to 0..1 first. The radial fill measures angles in degrees, counter-clockwise from the
 * right with y up, and projects them onto the edge of the unit square.
 */
#include "platform/sdl/ImageGeometry.h"

#include <algorithm>
#include <cmath>

namespace sdl {

using engine::Rect;
using engine::Vec2;

Rect LinearFillRect(engine::eFillMethod method, int origin, float amount) {
    const float a = engine::Clamp01(amount);
    // Horizontal from the far side with amount 0.25 gives x 0.75 and width 0.25. A method other
    // than Vertical is treated as horizontal.
    const bool fromFarSide = origin == 1;
    if (method == engine::eFillMethod::Vertical) {
        return {0.0f, fromFarSide ? 1.0f - a : 0.0f, 1.0f, a};
    }
    return {fromFarSide ? 1.0f - a : 0.0f, 0.0f, a, 1.0f};
}

namespace {

constexpr float FULL_TURN = 360.0f;

float StartAngle(int origin) {
    switch (origin) {
        case 1:
            return 0.0f;
        case 2:
            return 270.0f;
        case 3:
            return 180.0f;
        default:
            return 90.0f;
    }
}

// Where a ray from the centre at `degrees` leaves the unit square.
Vec2 Rim(float degrees) {
    const float r = degrees * engine::DEG_TO_RAD;
    const float dx = std::cos(r);
    const float dy = std::sin(r);
    // The larger component reaches the edge, 0.5 from the centre, first. At 45° both do, which
    // gives the corner (1, 1); the clamp below takes off rounding errors.
    const float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return {engine::Clamp01(0.5f + dx * t), engine::Clamp01(0.5f + dy * t)};
}

}  // namespace

std::vector<Vec2> RadialFillFan(int origin, bool clockwise, float amount) {
    const float a = engine::Clamp01(amount);
    if (a <= 0.0f) {
        return {};
    }
    const float start = StartAngle(origin);
    const float direction = clockwise ? -1.0f : 1.0f;
    const float sweep = a * FULL_TURN;

    std::vector<Vec2> fan{{0.5f, 0.5f}, Rim(start)};
    // The rim bends at the corners (45° + k·90°), so every corner passed needs its own point.
    const float steps = (start - 45.0f) / 90.0f;
    // The first corner strictly past the start: from 90°, steps is 0.5, so clockwise gives 45° and
    // counter-clockwise 135°.
    float corner = 45.0f + 90.0f * (clockwise ? std::ceil(steps - 1.0f) : std::floor(steps + 1.0f));
    // Strictly less, as the end point is added after the loop. Clockwise from 90° with amount
    // 0.25, the sweep is 90: the corner at 45° is added, the one at -45° is not, and the fan ends
    // at 0°.
    while ((corner - start) * direction < sweep) {
        fan.push_back(Rim(corner));
        corner += 90.0f * direction;
    }
    fan.push_back(Rim(start + direction * sweep));
    return fan;
}

Rect FitPreservingAspect(Rect rect, float aspect) {
    if (aspect <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) {
        return rect;
    }
    float width = rect.width;
    float height = rect.width / aspect;
    // Full width is tried first. For aspect 1 in a 100 by 50 rectangle the height would be 100, so
    // the result is 50 by 50, moved 25 to the right.
    if (height > rect.height) {
        height = rect.height;
        width = rect.height * aspect;
    }
    return {rect.x + (rect.width - width) * 0.5f, rect.y + (rect.height - height) * 0.5f, width, height};
}

}  // namespace sdl
