/*
 * Checks the camera's projection in both directions and how the runtime picks its main camera. The
 * fixture puts a camera ten units in front of the world's origin on a 1280 by 720 screen, so the
 * origin appears at 640, 360. The z of a screen point is the depth in world units from the camera,
 * and that is what makes the way back possible.
 */
#include "platform/engine/Camera.h"

#include <gtest/gtest.h>

#include "EngineTestSupport.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Vec3;

class CameraTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        runtime.GetScreen() = {1280, 720};
        cameraObject = Create("Main Camera");
        cameraObject->GetTransform().localPosition = {0, 0, -10};
        camera = cameraObject->AddComponent<Camera>();
    }

    GameObject* cameraObject = nullptr;
    Camera* camera = nullptr;
};

TEST_F(CameraTest, ProjectsWorldPointsByFieldOfViewAndDepth) {
    // At 60 degrees and depth 10, half the height is 10 * tan(30°) = 5.7735 units for 360 pixels,
    // or 62.354 pixels a unit, so x = 1 lands on 702.354. Depth 20 halves that to 31.177. At 90
    // degrees and depth 40 a unit is 9 pixels, so -4, 3 gives 604, 387: screen y grows upwards.
    struct Case {
        float fov;
        Vec3 world;
        Vec3 expected;
    };
    // Half the screen height spans depth * tan(fov / 2) world units.
    const Case cases[] = {
        {60, {0, 0, 0}, {640, 360, 10}},       {60, {1, 0, 0}, {702.354f, 360, 10}},
        {60, {0, -2, 0}, {640, 235.292f, 10}}, {60, {1, 0, 10}, {671.177f, 360, 20}},
        {90, {1, 0, 0}, {676, 360, 10}},       {30, {1, 0, 0}, {774.354f, 360, 10}},
        {90, {-4, 3, 30}, {604, 387, 40}},
    };
    for (const Case& c : cases) {
        camera->fieldOfView = c.fov;
        const Vec3 screen = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(screen.x, c.expected.x, 1e-2) << c.fov << ": " << c.world.x << "," << c.world.y;
        EXPECT_NEAR(screen.y, c.expected.y, 1e-2) << c.fov << ": " << c.world.x << "," << c.world.y;
        EXPECT_NEAR(screen.z, c.expected.z, 1e-4);
    }
}

TEST_F(CameraTest, ScreenToWorldInvertsWorldToScreenAtAGivenDepth) {
    const Vec3 cameraPositions[] = {{0, 0, -10}, {3, -2, -5}, {-1.5f, 4, -30}};
    // Every point is in front of every camera; the closest pair, z = -2 seen from -5, still has a
    // depth of 3. At depth 0 the projection would divide by zero.
    const Vec3 points[] = {{0, 0, 0}, {2.5f, -1, 0}, {-7, 3, 12}, {0.1f, 0.2f, -2}};
    for (const float fov : {30.0f, 60.0f, 100.0f}) {
        camera->fieldOfView = fov;
        for (const Vec3& eye : cameraPositions) {
            cameraObject->GetTransform().localPosition = eye;
            for (const Vec3& p : points) {
                // The depth in the screen point's z goes back in unchanged; x and y alone would
                // only fix a line through the camera.
                const Vec3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p));
                EXPECT_NEAR(back.x, p.x, 1e-3) << fov << " from " << eye.z;
                EXPECT_NEAR(back.y, p.y, 1e-3) << fov << " from " << eye.z;
                EXPECT_NEAR(back.z, p.z, 1e-3) << fov << " from " << eye.z;
            }
            // And the other way: a screen point at a depth lands there again.
            const Vec3 screen{100, 650, 25};
            const Vec3 again = camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen));
            EXPECT_NEAR(again.x, screen.x, 1e-2);
            EXPECT_NEAR(again.y, screen.y, 1e-2);
            EXPECT_NEAR(again.z, screen.z, 1e-4);
        }
    }
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEffectiveOneMarkedMain) {
    EXPECT_EQ(runtime.MainCamera(), camera);
    GameObject* second = Create("Second");
    // Left at its default this camera counts as main too, yet the one made earlier keeps its
    // place.
    Camera* other = second->AddComponent<Camera>();
    Create("Overlay")->AddComponent<Camera>()->isMain = false;
    EXPECT_EQ(runtime.MainCamera(), camera);

    cameraObject->SetActive(false);
    EXPECT_EQ(runtime.MainCamera(), other);
    other->SetEnabled(false);
    // The overlay camera is still active here, so a null result shows that one not marked main
    // never steps in.
    EXPECT_EQ(runtime.MainCamera(), nullptr);
    cameraObject->SetActive(true);
    // The choice is not sticky: once active again, the earlier camera comes first.
    EXPECT_EQ(runtime.MainCamera(), camera);
    cameraObject->Destroy();
    // After this frame `camera` and `cameraObject` are gone and must not be used; `other` is still
    // disabled from above and has to be enabled before it can be picked.
    runtime.Step(enginetest::FRAME);
    other->SetEnabled(true);
    EXPECT_EQ(runtime.MainCamera(), other);
}

}  // namespace
