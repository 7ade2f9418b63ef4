/*
 * Checks the functions that turn fill and aspect settings into shapes, with no window or renderer
 * involved. The linear and radial fills are worked out in a unit square, the radial one as a
 * triangle fan around its centre, while the aspect fit works on a rect of any size and place. Each
 * table row is independent, and the tests share no state.
 */
#include "platform/sdl/ImageGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::eFillMethod;
using engine::Rect;
using engine::Vec2;

TEST(LinearFillRectTest, ShowsTheFilledPartFromTheOrigin) {
    struct Case {
        eFillMethod method;
        int origin;
        float amount;
        Rect expected;
    };
    // Origin 1 fills from the far side, so a quarter starts at x = 1 - 0.25 = 0.75. Amounts are
    // clamped to 0..1: 1.7 gives the whole square, and -0.5 a rect of full width and no height.
    const Case cases[] = {
        {eFillMethod::Horizontal, 0, 0.25f, {0.0f, 0.0f, 0.25f, 1.0f}},
        {eFillMethod::Horizontal, 1, 0.25f, {0.75f, 0.0f, 0.25f, 1.0f}},
        {eFillMethod::Vertical, 0, 0.4f, {0.0f, 0.0f, 1.0f, 0.4f}},
        {eFillMethod::Vertical, 1, 0.4f, {0.0f, 0.6f, 1.0f, 0.4f}},
        {eFillMethod::Horizontal, 0, 1.7f, {0.0f, 0.0f, 1.0f, 1.0f}},
        {eFillMethod::Vertical, 0, -0.5f, {0.0f, 0.0f, 1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const Rect r = sdl::LinearFillRect(c.method, c.origin, c.amount);
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << "/" << c.origin << "/" << c.amount);
        EXPECT_FLOAT_EQ(r.x, c.expected.x);
        EXPECT_FLOAT_EQ(r.y, c.expected.y);
        EXPECT_FLOAT_EQ(r.width, c.expected.width);
        EXPECT_FLOAT_EQ(r.height, c.expected.height);
    }
}

// Both conditions are needed: a point such as (0, 5) lies on the line of an edge but outside the
// square.
bool OnRim(Vec2 p) {
    constexpr float EPS = 1e-4f;
    const bool insideSquare = p.x >= -EPS && p.x <= 1 + EPS && p.y >= -EPS && p.y <= 1 + EPS;
    const bool onEdge =
        std::abs(p.x) < EPS || std::abs(p.x - 1) < EPS || std::abs(p.y) < EPS || std::abs(p.y - 1) < EPS;
    return insideSquare && onEdge;
}

TEST(RadialFillFanTest, StartsAtTheOriginAndEndsWhereTheAmountSays) {
    struct Case {
        int origin;
        bool clockwise;
        float amount;
        Vec2 start;
        Vec2 end;
        size_t corners;
    };
    // The last number counts the square's corners strictly between start and end. An eighth of a
    // turn from the bottom ends exactly on a corner, which is then the end point and not counted,
    // while a quarter from the top passes (1, 1) and counts one.
    const Case cases[] = {
        {0, true, 0.25f, {0.5f, 1.0f}, {1.0f, 0.5f}, 1},   // top, clockwise to the right
        {0, false, 0.25f, {0.5f, 1.0f}, {0.0f, 0.5f}, 1},  // top, counter-clockwise to the left
        {1, true, 0.5f, {1.0f, 0.5f}, {0.0f, 0.5f}, 2},    // right, through the bottom
        {2, true, 0.125f, {0.5f, 0.0f}, {0.0f, 0.0f}, 0},  // bottom to the bottom-left corner
        {3, false, 0.75f, {0.0f, 0.5f}, {0.5f, 1.0f}, 3},  // left, under and round to the top
        {0, true, 1.0f, {0.5f, 1.0f}, {0.5f, 1.0f}, 4},    // a full turn closes the fan
    };
    for (const Case& c : cases) {
        const std::vector<Vec2> fan = sdl::RadialFillFan(c.origin, c.clockwise, c.amount);
        SCOPED_TRACE(testing::Message() << c.origin << (c.clockwise ? " cw " : " ccw ") << c.amount);
        // The lines below index fan[1] and back(), so a shorter fan must stop the test here.
        ASSERT_GE(fan.size(), 3u);
        EXPECT_FLOAT_EQ(fan[0].x, 0.5f);
        EXPECT_FLOAT_EQ(fan[0].y, 0.5f);
        EXPECT_NEAR(fan[1].x, c.start.x, 1e-4);
        EXPECT_NEAR(fan[1].y, c.start.y, 1e-4);
        EXPECT_NEAR(fan.back().x, c.end.x, 1e-4);
        EXPECT_NEAR(fan.back().y, c.end.y, 1e-4);
        // Three points are always there, the centre, the start and the end, and the corners passed
        // come on top.
        EXPECT_EQ(fan.size(), 3 + c.corners);
        // Starts at 1 because fan[0] is the centre, which is not on the rim.
        for (size_t i = 1; i < fan.size(); ++i) {
            EXPECT_TRUE(OnRim(fan[i])) << i << ": " << fan[i].x << "," << fan[i].y;
        }
    }
}

TEST(RadialFillFanTest, NothingFilledGivesNoTriangles) {
    EXPECT_TRUE(sdl::RadialFillFan(0, true, 0.0f).empty());
    EXPECT_TRUE(sdl::RadialFillFan(0, true, -1.0f).empty());
}

TEST(FitPreservingAspectTest, CentresThePictureInTheRect) {
    struct Case {
        Rect rect;
        float aspect;
        Rect expected;
    };
    // Aspect is width over height. In the second row a square in 100 × 50 becomes 50 × 50, and the
    // spare 50 is split evenly, so x = 10 + 25 = 35. An aspect of 0 leaves the rect as it is.
    const Case cases[] = {
        {{0, 0, 100, 100}, 0.5f, {25, 0, 50, 100}},
        {{10, 20, 100, 50}, 1.0f, {35, 20, 50, 50}},
        {{0, 0, 100, 100}, 2.0f, {0, 25, 100, 50}},
        {{0, 0, 100, 100}, 0.0f, {0, 0, 100, 100}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sdl::FitPreservingAspect(c.rect, c.aspect), c.expected) << c.aspect;
    }
}

}  // namespace
