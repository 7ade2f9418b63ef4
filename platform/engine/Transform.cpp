/*
 * Converts points between an object's space and the world by walking its chain of parents.
 * LocalToParent and ParentToLocal each cross one level and undo one another where no scale is
 * zero. World values are computed afresh at each call from the local fields, so changing a parent
 * moves its children with nothing to update.
 */
#include "platform/engine/Transform.h"

#include <array>
#include <cmath>

#include "platform/engine/GameObject.h"

namespace engine {

namespace {

using Mat3 = std::array<std::array<float, 3>, 3>;

// The product applies `b` first and then `a`, which is what gives Rotation its order.
Mat3 Multiply(const Mat3& a, const Mat3& b) {
    Mat3 r{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
        }
    }
    return r;
}

// R = Ry * Rx * Rz: z is applied first, then x, then y.
Mat3 Rotation(Vec3 eulerDegrees) {
    const float x = eulerDegrees.x * DEG_TO_RAD;
    const float y = eulerDegrees.y * DEG_TO_RAD;
    const float z = eulerDegrees.z * DEG_TO_RAD;
    const Mat3 rx{{{1, 0, 0}, {0, std::cos(x), -std::sin(x)}, {0, std::sin(x), std::cos(x)}}};
    const Mat3 ry{{{std::cos(y), 0, std::sin(y)}, {0, 1, 0}, {-std::sin(y), 0, std::cos(y)}}};
    const Mat3 rz{{{std::cos(z), -std::sin(z), 0}, {std::sin(z), std::cos(z), 0}, {0, 0, 1}}};
    return Multiply(ry, Multiply(rx, rz));
}

Vec3 Apply(const Mat3& m, Vec3 v) {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

// The transpose of a rotation matrix is its inverse, so this undoes Apply without inverting
// anything.
Vec3 ApplyTransposed(const Mat3& m, Vec3 v) {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

bool IsIdentityRotation(Vec3 e) {
    return e.x == 0.0f && e.y == 0.0f && e.z == 0.0f;
}

// Scales, then rotates, then moves. With scale 2, a z rotation of 90 degrees and position (10, 0,
// 0), the point (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (10, 2, 0).
Vec3 LocalToParent(const Transform& t, Vec3 p) {
    Vec3 scaled{p.x * t.localScale.x, p.y * t.localScale.y, p.z * t.localScale.z};
    if (!IsIdentityRotation(t.localEulerAngles)) {
        scaled = Apply(Rotation(t.localEulerAngles), scaled);
    }
    return scaled + t.localPosition;
}

// Takes the steps of LocalToParent back in reverse order.
Vec3 ParentToLocal(const Transform& t, Vec3 p) {
    Vec3 v = p - t.localPosition;
    if (!IsIdentityRotation(t.localEulerAngles)) {
        v = ApplyTransposed(Rotation(t.localEulerAngles), v);
    }
    // A zero scale flattens its axis and the original coordinate is lost, so 0 stands in for a
    // division by zero.
    auto div = [](float a, float s) { return s == 0.0f ? 0.0f : a / s; };
    return {div(v.x, t.localScale.x), div(v.y, t.localScale.y), div(v.z, t.localScale.z)};
}

}  // namespace

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 p = LocalToParent(*this, local);
    for (const GameObject* parent = _owner.Parent(); parent != nullptr; parent = parent->Parent()) {
        p = LocalToParent(parent->GetTransform(), p);
    }
    return p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const GameObject* parent = _owner.Parent();
    // The recursion reaches the root first and comes back down level by level, the opposite
    // direction to TransformPoint.
    Vec3 inParent = parent ? parent->GetTransform().InverseTransformPoint(world) : world;
    return ParentToLocal(*this, inParent);
}

Vec3 Transform::Position() const {
    const GameObject* parent = _owner.Parent();
    // `localPosition` is already in the parent's space, so the object's own rotation and scale
    // play no part.
    return parent ? parent->GetTransform().TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    const GameObject* parent = _owner.Parent();
    localPosition = parent ? parent->GetTransform().InverseTransformPoint(world) : world;
}

// Multiplies the scales axis by axis and ignores rotation: 2 under a parent of 3 gives 6.
Vec3 Transform::LossyScale() const {
    Vec3 s = localScale;
    for (const GameObject* parent = _owner.Parent(); parent != nullptr; parent = parent->Parent()) {
        const Vec3& ps = parent->GetTransform().localScale;
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return s;
}

}  // namespace engine
