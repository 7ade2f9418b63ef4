// The camera pans with one finger within limits set by the zoom and the screen's shape, zooms with two,
// ignores taps and touches on controls, and keeps a pinch and a drag from running into each other.
#include "world/Picking.h"

#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Image.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Checks the camera's limits as plain calculations, then drives a running world with scripted
// fingers and a mouse wheel. The helpers put touches into the runtime's input and step frames
// between them, and the tests read the camera's position and field of view. A field of view of 60
// degrees is zoomed out, 30 is zoomed in. A pan and a pinch each hold the other back for half a
// second, so a test that chains gestures has to let that time pass.
constexpr Vec2 CENTER{640.0f, 360.0f};
constexpr float PINCH_Y = 230.0f;

TEST(PickingLimits, TheRangeWidensFromZoomedOutToZoomedInInProportion) {
    struct Case {
        float fov;
        float xMax;
        float yMax;
    };
    // 45 degrees is midway between 60 and 30, so the limits are midway too: 3 + (10 - 3) / 2 = 6.5
    // and 4.5 / 2 = 2.25.
    const Case cases[] = {{60.0f, 3.0f, 0.0f}, {30.0f, 10.0f, 4.5f}, {45.0f, 6.5f, 2.25f}};
    const Picking::Limits wide = Picking::LimitsForAspect(16.0f / 9.0f);
    for (const Case& c : cases) {
        // The arguments are the lower limit zoomed out and zoomed in, then the upper limit
        // likewise. The result holds the lower limit in x and the upper in y, for either axis of
        // the camera.
        const Vec2 x =
            Picking::RangeAt(c.fov, wide.minZoomOut.x, wide.minZoomIn.x, wide.maxZoomOut.x, wide.maxZoomIn.x);
        const Vec2 y =
            Picking::RangeAt(c.fov, wide.minZoomOut.y, wide.minZoomIn.y, wide.maxZoomOut.y, wide.maxZoomIn.y);
        EXPECT_FLOAT_EQ(x.x, -c.xMax) << c.fov;
        EXPECT_FLOAT_EQ(x.y, c.xMax) << c.fov;
        EXPECT_FLOAT_EQ(y.x, -c.yMax) << c.fov;
        EXPECT_FLOAT_EQ(y.y, c.yMax) << c.fov;
    }
}

TEST(PickingLimits, NarrowerScreensPanFurtherSideways) {
    struct Case {
        float aspect;
        float zoomOutX;
        float zoomInX;
    };
    // The rows sit on both sides of each step between screen shapes: 1.71 still counts as wide,
    // 1.7 and 1.41 as middle, 1.4 as narrow. The sideways limits jump there, from 3 to 7 to 9
    // zoomed out, and are not interpolated; the vertical ones stay the same.
    const Case cases[] = {{16.0f / 9.0f, 3.0f, 10.0f}, {1.71f, 3.0f, 10.0f}, {1.7f, 7.0f, 14.0f},
                          {1.6f, 7.0f, 14.0f},         {1.41f, 7.0f, 14.0f}, {1.4f, 9.0f, 15.0f},
                          {4.0f / 3.0f, 9.0f, 15.0f}};
    for (const Case& c : cases) {
        const Picking::Limits limits = Picking::LimitsForAspect(c.aspect);
        EXPECT_FLOAT_EQ(limits.minZoomOut.x, -c.zoomOutX) << c.aspect;
        EXPECT_FLOAT_EQ(limits.maxZoomOut.x, c.zoomOutX) << c.aspect;
        EXPECT_FLOAT_EQ(limits.minZoomIn.x, -c.zoomInX) << c.aspect;
        EXPECT_FLOAT_EQ(limits.maxZoomIn.x, c.zoomInX) << c.aspect;
        EXPECT_FLOAT_EQ(limits.minZoomOut.y, 0.0f) << c.aspect;
        EXPECT_FLOAT_EQ(limits.maxZoomOut.y, 0.0f) << c.aspect;
        EXPECT_FLOAT_EQ(limits.minZoomIn.y, -4.5f) << c.aspect;
        EXPECT_FLOAT_EQ(limits.maxZoomIn.y, 4.5f) << c.aspect;
    }
}

class PickingTest : public WorldFixture {
protected:
    // The world is started here, and the camera takes its limits from the screen at that moment. A
    // test for another screen shape therefore has to build the runtime anew.
    void SetUp() override {
        WorldFixture::SetUp();
        StartWorld();
    }

    engine::Input& In() { return runtime->GetInput(); }
    engine::Camera& Cam() { return *runtime->MainCamera(); }
    Vec3 CameraPos() { return Cam().GetTransform().localPosition; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime->Step(FRAME);
        }
    }

    // Finger 0 down at `from`, then moved by `perFrame` every frame for `frames` frames, still down.
    Vec2 HoldAndMove(Vec2 from, Vec2 perFrame, int frames, int finger = 0) {
        // The press gets a frame of its own, so that the first move starts from a finger already
        // down.
        In().TouchDown(finger, from);
        Frames(1);
        return MoveBy(from, perFrame, frames, finger);
    }

    // Returns the last point, so that the caller can go on from there or lift the finger where it
    // is.
    Vec2 MoveBy(Vec2 at, Vec2 perFrame, int frames, int finger = 0) {
        for (int i = 0; i < frames; ++i) {
            at = at + perFrame;
            In().TouchMove(finger, at);
            Frames(1);
        }
        return at;
    }

    // The extra frame lets the game see the release before the next gesture begins.
    void Lift(int finger, Vec2 at) {
        In().TouchUp(finger, at);
        Frames(1);
    }

    // Two fingers `gap` pixels apart about the centre, held still past the touch delay, then spread by
    // `spreadPerFrame` pixels a frame (negative: closed).
    void Pinch(float gap, float spreadPerFrame, int frames) {
        // Above the middle, where the fingers go down on the world and not on the quick menu on the right.
        Vec2 left{CENTER.x - gap * 0.5f, PINCH_Y};
        Vec2 right{CENTER.x + gap * 0.5f, PINCH_Y};
        In().TouchDown(0, left);
        In().TouchDown(1, right);
        Frames(8);
        for (int i = 0; i < frames; ++i) {
            // Each finger takes half of the change, so the gap grows by the full `spreadPerFrame`.
            left.x -= spreadPerFrame * 0.5f;
            right.x += spreadPerFrame * 0.5f;
            In().TouchMove(0, left);
            In().TouchMove(1, right);
            Frames(1);
        }
        In().TouchUp(0, left);
        In().TouchUp(1, right);
        Frames(1);
    }
};

TEST_F(PickingTest, ATapShorterThanATenthOfASecondNeverMovesTheCamera) {
    const Vec3 start = CameraPos();
    // 120 pixels are a long way, but they are over within the press frame and three more, still
    // less than a tenth of a second.
    const Vec2 at = HoldAndMove(CENTER, {40.0f, 0.0f}, 3);
    Lift(0, at);
    EXPECT_EQ(CameraPos(), start);

    // Held longer, the same finger pans: the view follows the finger, so the camera moves against it.
    const Vec2 again = HoldAndMove(CENTER, {20.0f, 0.0f}, 20);
    EXPECT_LT(CameraPos().x, start.x);
    EXPECT_EQ(CameraPos().y, start.y);
    EXPECT_EQ(CameraPos().z, start.z);
    Lift(0, again);
}

TEST_F(PickingTest, PanningStopsAtTheLimitsOfTheCurrentZoom) {
    struct Case {
        float fov;
        float xMax;
        float yMax;
    };
    // Each row begins where the row before left the camera. The third starts at x 10, outside its
    // own limit of 6.5, and still has to end within it.
    const Case cases[] = {{60.0f, 3.0f, 0.0f}, {30.0f, 10.0f, 4.5f}, {45.0f, 6.5f, 2.25f}};
    for (const Case& c : cases) {
        // Set directly and not by a pinch, which would hold back the drag that follows.
        Cam().fieldOfView = c.fov;
        Lift(0, HoldAndMove(CENTER, {60.0f, 60.0f}, 40));
        EXPECT_FLOAT_EQ(CameraPos().x, -c.xMax) << c.fov;
        EXPECT_FLOAT_EQ(CameraPos().y, -c.yMax) << c.fov;
        // The way back crosses the whole range, 20 units at 30 degrees, so it gets 60 frames
        // instead of 40.
        Lift(0, HoldAndMove(CENTER, {-60.0f, -60.0f}, 60));
        EXPECT_FLOAT_EQ(CameraPos().x, c.xMax) << c.fov;
        EXPECT_FLOAT_EQ(CameraPos().y, c.yMax) << c.fov;
    }
}

TEST_F(PickingTest, AFourByThreeScreenPansNineUnitsEachWayZoomedOut) {
    // The limits are taken from the screen when the camera starts: a fresh program on a 4:3 screen.
    started = false;
    SetUpRuntimeAgain();
    // The screen is changed after the new runtime exists and before the world starts, as the
    // camera reads it then.
    runtime->GetScreen() = {1024, 768};
    UseWorldScene();
    StartWorld();
    Lift(0, HoldAndMove({512.0f, 384.0f}, {-60.0f, 0.0f}, 60));
    // 1024 / 768 is about 1.33, in the narrowest group, which allows 9 units zoomed out.
    EXPECT_FLOAT_EQ(CameraPos().x, 9.0f);
    Lift(0, HoldAndMove({512.0f, 384.0f}, {60.0f, 0.0f}, 60));
    EXPECT_FLOAT_EQ(CameraPos().x, -9.0f);
}

TEST_F(PickingTest, ADragOverAControlDoesNotMoveTheCamera) {
    engine::GameObject* control = runtime->CreateObject("control", Find("UI"));
    auto* rect = control->AddComponent<engine::RectTransform>();
    // The finger moves 40 x 5 = 200 pixels from the centre, less than half the control's width of
    // 300, so it stays over the control all the way.
    rect->sizeDelta = {600.0f, 600.0f};
    control->AddComponent<engine::Image>()->raycastTarget = true;
    const Vec3 start = CameraPos();
    Lift(0, HoldAndMove(CENTER, {5.0f, 0.0f}, 40));
    EXPECT_EQ(CameraPos(), start);
}

TEST_F(PickingTest, PinchingZoomsOneDegreePerTwentyPixelsWithinThirtyAndSixtyDegrees) {
    struct Case {
        float spreadPerFrame;
        int frames;
        float fov;
    };
    // Each row starts from the view the row before left.
    const Case cases[] = {{20.0f, 10, 50.0f}, {20.0f, 25, 30.0f}, {-20.0f, 10, 40.0f}, {-20.0f, 25, 60.0f}};
    for (const Case& c : cases) {
        // 200 pixels are 10 degrees, so 60 becomes 50; 500 more would give 25 and stop at 30.
        // Closing by 200 gives 40, and 500 more would give 65 and stop at 60. A gap of 1000 leaves
        // room to close without the fingers crossing.
        Pinch(1000.0f, c.spreadPerFrame, c.frames);
        EXPECT_FLOAT_EQ(Cam().fieldOfView, c.fov) << c.spreadPerFrame << " x " << c.frames;
        // Let the drag delay after the pinch run out.
        Frames(40);
    }
}

TEST_F(PickingTest, AMouseWheelZoomsLikeAPinchButNotOverAControl) {
    struct Case {
        float steps;
        float fov;
    };
    // A step is a pinch of 40 pixels: two degrees. Each row starts from the view the row before left.
    const Case cases[] = {{1.0f, 58.0f}, {5.0f, 48.0f}, {20.0f, 30.0f}, {-3.0f, 36.0f}, {-40.0f, 60.0f}};
    for (const Case& c : cases) {
        // 60 - 2 = 58, then 58 - 10 = 48; 20 steps would give 8 and stop at 30. Three steps back
        // give 36, and 40 more stop at 60.
        runtime->GetInput().Scroll(c.steps, CENTER);
        Frames(1);
        EXPECT_FLOAT_EQ(Cam().fieldOfView, c.fov) << c.steps;
    }
    engine::GameObject* control = runtime->CreateObject("control", Find("UI"));
    control->AddComponent<engine::RectTransform>()->sizeDelta = {600.0f, 600.0f};
    control->AddComponent<engine::Image>()->raycastTarget = true;
    // The view stands at 60, so three steps in would show as 54 if the control let them through.
    runtime->GetInput().Scroll(3.0f, CENTER);
    Frames(1);
    EXPECT_FLOAT_EQ(Cam().fieldOfView, 60.0f);
}

TEST_F(PickingTest, LiftingOneFingerOfAPinchBlocksPanningForHalfASecond) {
    const Vec3 start = CameraPos();
    In().TouchDown(0, CENTER);
    In().TouchDown(1, {CENTER.x + 200.0f, CENTER.y});
    // Both fingers rest for ten frames, which makes this a pinch without any change of zoom.
    Frames(10);
    In().TouchUp(1, {CENTER.x + 200.0f, CENTER.y});
    const Vec2 at = MoveBy(CENTER, {10.0f, 0.0f}, 27);
    EXPECT_EQ(CameraPos(), start) << "still within half a second of the pinch";
    // The same finger, never lifted, begins to pan once the block has run out.
    MoveBy(at, {10.0f, 0.0f}, 10);
    EXPECT_LT(CameraPos().x, start.x);
}

TEST_F(PickingTest, ASecondFingerAfterADragDoesNotZoomForHalfASecond) {
    // The 80 pixels of finger 0 are the drag; from here on it rests and the second finger alone
    // widens the gap.
    const Vec2 at = HoldAndMove(CENTER, {4.0f, 0.0f}, 20);
    Vec2 second{at.x + 200.0f, at.y};
    In().TouchDown(1, second);
    Frames(1);
    // 27 x 20 = 540 pixels would be worth 27 degrees, but during the block they change nothing.
    for (int i = 0; i < 27; ++i) {
        second.x += 20.0f;
        In().TouchMove(1, second);
        Frames(1);
    }
    EXPECT_FLOAT_EQ(Cam().fieldOfView, 60.0f) << "still within half a second of the drag";
    for (int i = 0; i < 10; ++i) {
        second.x += 20.0f;
        In().TouchMove(1, second);
        Frames(1);
    }
    EXPECT_LT(Cam().fieldOfView, 60.0f);
}

TEST_F(PickingTest, ThreeFingersNeitherPanNorZoom) {
    const Vec3 start = CameraPos();
    In().TouchDown(0, CENTER);
    In().TouchDown(1, {CENTER.x + 100.0f, CENTER.y});
    In().TouchDown(2, {CENTER.x - 100.0f, CENTER.y});
    Frames(10);
    for (int i = 0; i < 20; ++i) {
        // Finger 0 drags along y while finger 1 widens the gap, so a pan and a pinch are both on
        // offer; the third finger, at rest, rules out both.
        In().TouchMove(0, {CENTER.x, CENTER.y + 5.0f * static_cast<float>(i)});
        In().TouchMove(1, {CENTER.x + 100.0f + 10.0f * static_cast<float>(i), CENTER.y});
        Frames(1);
    }
    EXPECT_EQ(CameraPos(), start);
    EXPECT_FLOAT_EQ(Cam().fieldOfView, 60.0f);
}

}  // namespace
