/*
 * Checks how a transform carries local positions through its parents into world space, and back
 * again. The first test builds a fresh runtime, parent and child for each table row, reads the
 * child's world position, maps it back to local space and then moves the child by a world
 * position. The second puts scales and offsets on a chain of three objects, where each level
 * multiplies what lies below it.
 */
#include "platform/engine/Transform.h"

#include <gtest/gtest.h>

#include "EngineTestSupport.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Allows 1e-4 on each axis, since float sines and cosines of a 90 degree turn seldom give exact
// zeros and ones.
void ExpectVec(Vec3 actual, Vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

class TransformTest : public enginetest::EngineTest {};

TEST_F(TransformTest, ChildrenComposeTheirParentsScaleRotationAndPosition) {
    struct Case {
        const char* name;
        Vec3 parentPosition, parentEuler, parentScale;
        Vec3 childLocal;
        Vec3 expectedWorld;
    };
    // The signs fix the direction of turning: x goes to y about z, y to z about x, and x to -z
    // about y. In the combined row (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0) and moved
    // to (10, 2, 0).
    const Case cases[] = {
        {"moved", {1, 2, 3}, {}, {1, 1, 1}, {1, 0, 0}, {2, 2, 3}},
        {"scaled", {0, 0, 0}, {}, {2, 3, 1}, {1, 1, 5}, {2, 3, 5}},
        {"turned about z", {0, 0, 0}, {0, 0, 90}, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
        {"turned about y", {0, 0, 0}, {0, 90, 0}, {1, 1, 1}, {1, 0, 0}, {0, 0, -1}},
        {"turned about x", {0, 0, 0}, {90, 0, 0}, {1, 1, 1}, {0, 1, 0}, {0, 0, 1}},
        // Scale applies before rotation, then the position.
        {"scaled, turned and moved", {10, 0, 0}, {0, 0, 90}, {2, 2, 2}, {1, 0, 0}, {10, 2, 0}},
        // z first, then x: a point on x turned to y, then y turned to z.
        {"turned about z then x", {0, 0, 0}, {90, 0, 90}, {1, 1, 1}, {1, 0, 0}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        engine::Runtime rt;
        GameObject* parent = rt.CreateObject("parent");
        parent->GetTransform().localPosition = c.parentPosition;
        parent->GetTransform().localEulerAngles = c.parentEuler;
        parent->GetTransform().localScale = c.parentScale;
        GameObject* child = rt.CreateObject("child", parent);
        child->GetTransform().localPosition = c.childLocal;
        ExpectVec(child->GetTransform().Position(), c.expectedWorld, c.name);
        // The expected world point is the child's own origin, so mapping it back must give zero.
        // The way back divides by the parent's scale, so no row has a zero there.
        ExpectVec(child->GetTransform().InverseTransformPoint(c.expectedWorld), {},
                  std::string(c.name) + " back");

        // Setting the world position finds the local one that gives it.
        child->GetTransform().SetPosition({4, 5, 6});
        ExpectVec(child->GetTransform().Position(), {4, 5, 6}, std::string(c.name) + " set");
    }
}

TEST_F(TransformTest, ScaleAndPointsComposeThroughSeveralLevels) {
    GameObject* a = Create("a");
    GameObject* b = Create("b", a);
    GameObject* c = Create("c", b);
    a->GetTransform().localScale = {2, 2, 2};
    a->GetTransform().localPosition = {1, 0, 0};
    b->GetTransform().localScale = {0.5f, 3, 1};
    b->GetTransform().localPosition = {0, 1, 0};
    c->GetTransform().localScale = {4, 1, 1};
    c->GetTransform().localPosition = {1, 1, 0};
    // With no rotation in the chain the scales multiply axis by axis: x is 2 * 0.5 * 4 = 4, y is 2
    // * 3 * 1 = 6 and z is 2.
    ExpectVec(c->GetTransform().LossyScale(), {4, 6, 2}, "lossy scale");
    // c's origin: b places it at (0.5, 3) + (0, 1), and a doubles that and moves it by 1 on x.
    ExpectVec(c->GetTransform().Position(), {2, 8, 0}, "position");
    // c's scale and position turn (1, 0, 0) into (5, 1, 0), b makes that (2.5, 4, 0), and a makes
    // it (6, 8, 0).
    ExpectVec(c->GetTransform().TransformPoint({1, 0, 0}), {6, 8, 0}, "point");
}

}  // namespace
