#include "platform/engine/Canvas.h"

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "platform/engine/Camera.h"
#include "platform/engine/RectTransform.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using enginetest::EngineTest;

class CanvasTest : public EngineTest {};

TEST_F(CanvasTest, ScalesFromTheReferenceResolutionByTheMatchFactor) {
    struct Case {
        int width, height;
        float match;
        float expected;
    };
    // Width-only, height-only, and the geometric mean halfway between them.
    const Case cases[] = {
        {1920, 1080, 0.0f, 1.0f},    {1920, 1080, 0.5f, 1.0f},    {1920, 1080, 1.0f, 1.0f},
        {1280, 720, 0.0f, 0.6667f},  {1280, 720, 0.5f, 0.6667f},  {1280, 720, 1.0f, 0.6667f},
        {3840, 2160, 0.5f, 2.0f},    {2560, 1080, 0.0f, 1.3333f}, {2560, 1080, 0.5f, 1.1547f},
        {2560, 1080, 1.0f, 1.0f},    {1080, 1080, 0.0f, 0.5625f}, {1080, 1080, 0.5f, 0.75f},
        {1080, 1080, 1.0f, 1.0f},    {1280, 1024, 0.0f, 0.6667f}, {1280, 1024, 1.0f, 0.9481f},
        {1280, 1024, 0.5f, 0.7951f}, {1920, 1080, 7.0f, 1.0f},    {960, 1080, 2.0f, 1.0f},
    };
    auto* canvas = Create("Canvas")->AddComponent<engine::Canvas>();
    for (const Case& c : cases) {
        runtime.GetScreen() = {c.width, c.height};
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->ScaleFactor(), c.expected, 1e-4)
            << c.width << "x" << c.height << " match " << c.match;
        const engine::Rect root = canvas->RootRect();
        EXPECT_NEAR(root.width * canvas->ScaleFactor(), static_cast<float>(c.width), 1e-2);
        EXPECT_NEAR(root.height * canvas->ScaleFactor(), static_cast<float>(c.height), 1e-2);
    }
}

TEST_F(CanvasTest, ScreenAndCanvasPointsConvertBackAndForth) {
    runtime.GetScreen() = {1280, 720};
    GameObject* camera = Create("Camera");
    camera->GetTransform().localPosition = {1, 2, -10};
    camera->AddComponent<engine::Camera>();
    auto* overlay = Create("Overlay")->AddComponent<engine::Canvas>();
    GameObject* worldObject = Create("World");
    worldObject->GetTransform().localPosition = {3, -1, 5};
    worldObject->GetTransform().localScale = {2, 2, 1};
    worldObject->AddComponent<engine::RectTransform>()->sizeDelta = {400, 300};
    auto* world = worldObject->AddComponent<engine::Canvas>();
    world->renderMode = engine::eRenderMode::WorldSpace;

    EXPECT_EQ(overlay->CanvasToScreen({960, 540}), (Vec2{640, 360}));
    for (const Vec2 p : {Vec2{0, 0}, Vec2{120, -80}, Vec2{-200, 150}}) {
        for (engine::Canvas* canvas : {overlay, world}) {
            const Vec2 back = canvas->ScreenToCanvas(canvas->CanvasToScreen(p));
            EXPECT_NEAR(back.x, p.x, 1e-2) << p.x << "," << p.y;
            EXPECT_NEAR(back.y, p.y, 1e-2) << p.x << "," << p.y;
        }
    }
    // The world canvas's origin is its object's position, seen through the camera.
    const Vec2 origin = world->CanvasToScreen({0, 0});
    const engine::Vec3 expected = camera->GetComponent<engine::Camera>()->WorldToScreenPoint({3, -1, 5});
    EXPECT_NEAR(origin.x, expected.x, 1e-3);
    EXPECT_NEAR(origin.y, expected.y, 1e-3);
}

}  // namespace
