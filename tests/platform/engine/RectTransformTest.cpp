/*
 * Checks how RectTransform turns anchors, pivot, position, size and scale into a rectangle, in
 * canvas units and in screen pixels. Place builds an element from a Layout under the canvas or
 * another element, and the computed rectangle is compared with one worked out by hand. Coordinates
 * start at the bottom left and y grows upwards. Later tests add parent scaling and screens whose
 * size differs from 1920 x 1080.
 */
#include "platform/engine/RectTransform.h"

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "platform/engine/Canvas.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vec2;
using enginetest::EngineTest;

struct Layout {
    Vec2 anchorMin, anchorMax, pivot, position, size;
    // Defaults to no scaling, so the tables name a scale just where it matters.
    Vec2 scale{1, 1};
};

void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    // The tolerance of 0.01 covers float rounding and expected values written to three decimals,
    // such as 2426.667.
    EXPECT_NEAR(actual.x, expected.x, 1e-2) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-2) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-2) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-2) << what;
}

class RectTransformTest : public EngineTest {
protected:
    void SetUp() override {
        // At this size one canvas unit is one pixel, so the canvas and screen rectangles can be
        // compared with the same numbers.
        runtime.GetScreen() = {1920, 1080};
        canvasObject = Create("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
    }

    RectTransform* Place(GameObject* parent, const Layout& l, const char* name = "element") {
        GameObject* object = Create(name, parent);
        auto* rect = object->AddComponent<RectTransform>();
        rect->anchorMin = l.anchorMin;
        rect->anchorMax = l.anchorMax;
        rect->pivot = l.pivot;
        rect->anchoredPosition = l.position;
        rect->sizeDelta = l.size;
        object->GetTransform().localScale = {l.scale.x, l.scale.y, 1};
        return rect;
    }

    GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

TEST_F(RectTransformTest, PlacesAnElementInsideTheCanvas) {
    struct Case {
        const char* name;
        Layout layout;
        Rect expected;
    };
    // The size is the anchor span plus the size delta, and the pivot sits at the anchor point plus
    // the position. Centred: the pivot is at (960,540) and half of 200 x 100 is taken off, giving
    // (860,490). Stretched with margins: 1920 - 20 = 1900 and 1080 - 40 = 1040, so 10 and 20
    // remain per side. Scale grows the rectangle around the pivot: 100 doubled about (960,540)
    // starts at (860,440).
    const Case cases[] = {
        {"centred", {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}}, {860, 490, 200, 100}},
        {"bottom left", {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}}, {10, 20, 100, 50}},
        {"top right", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}}, {1810, 1020, 100, 50}},
        {"stretched with margins", {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}}, {10, 20, 1900, 1040}},
        {"top bar", {{0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 100}}, {0, 980, 1920, 100}},
        {"stretched and moved", {{0, 0}, {1, 1}, {.5f, .5f}, {30, -10}, {0, 0}}, {30, -10, 1920, 1080}},
        {"middle half", {{.25f, .5f}, {.75f, .5f}, {0, .5f}, {0, 0}, {0, 100}}, {480, 490, 960, 100}},
        {"pivot at a corner", {{.5f, .5f}, {.5f, .5f}, {1, 0}, {0, 0}, {200, 100}}, {760, 540, 200, 100}},
        {"scaled about its centre",
         {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}, {2, 2}},
         {860, 440, 200, 200}},
        {"scaled about its corner",
         {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 200}, {.5f, .5f}},
         {100, 100, 100, 100}},
    };
    for (const Case& c : cases) {
        RectTransform* rect = Place(canvasObject, c.layout);
        ExpectRect(rect->CanvasRect(), c.expected, c.name);
        ExpectRect(rect->ScreenRect(), c.expected, std::string(c.name) + " on screen");
        EXPECT_EQ(rect->GetCanvas(), canvas);
    }
}

TEST_F(RectTransformTest, NestedElementsFollowTheirParentsRectangleAndScale) {
    struct Case {
        const char* name;
        Layout parent;
        Layout child;
        Rect expected;
    };
    const Layout corner{{0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 200}};
    const Layout centred{{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {400, 200}};
    Layout cornerHalf = corner;
    cornerHalf.scale = {.5f, .5f};
    Layout centredDouble = centred;
    centredDouble.scale = {2, 2};
    const Layout topRight{{1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50}};
    const Layout smallAtCorner{{0, 0}, {0, 0}, {0, 0}, {10, 10}, {20, 20}};
    Layout smallHalf = smallAtCorner;
    smallHalf.scale = {.5f, .5f};
    // A parent's scale applies to the child's offset and size. The doubled parent covers 800 x 400
    // from (560,340), so an offset of 10 becomes 20 and the child starts at (580,360) with size
    // 40. The child's own scale of one half brings the size back to 20 but leaves the offset
    // alone, because it works around the child's pivot.
    const Case cases[] = {
        {"top right of its parent", corner, topRight, {450, 250, 50, 50}},
        {"stretched inside with margins",
         corner,
         {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20}},
         {110, 110, 380, 180}},
        {"parent halved about its corner", cornerHalf, topRight, {275, 175, 25, 25}},
        {"parent doubled about its centre", centredDouble, smallAtCorner, {580, 360, 40, 40}},
        {"halved child of a doubled parent", centredDouble, smallHalf, {580, 360, 20, 20}},
    };
    for (const Case& c : cases) {
        RectTransform* parent = Place(canvasObject, c.parent, "parent");
        RectTransform* child = Place(&parent->Owner(), c.child, "child");
        ExpectRect(child->CanvasRect(), c.expected, c.name);
    }
}

TEST_F(RectTransformTest, ScreenRectsFollowTheCanvasScaleOnOtherScreens) {
    struct Case {
        int width, height;
        float match;
        Layout layout;
        Rect expected;
    };
    // A match of 0 scales by width, 1 by height, and values between blend the two. At 2560 x 1080
    // that is 2560 / 1920 = 1.333 or exactly 1. At 1080 x 1080 the factors are 0.5625 and 1, and a
    // match of 0.5 gives their geometric mean, 0.75, so 200 becomes 150; a plain average would
    // give 0.78.
    const Case cases[] = {
        {1280, 720, .5f, {{0, 0}, {0, 0}, {0, 0}, {30, 60}, {300, 150}}, {20, 40, 200, 100}},
        {2560, 1080, 1, {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100}}, {2460, 980, 100, 100}},
        {2560,
         1080,
         0,
         {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100}},
         {2426.667f, 946.667f, 133.333f, 133.333f}},
        {1080, 1080, .5f, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 200}}, {465, 465, 150, 150}},
        {1080, 1080, 0, {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {192, 108}}, {0, 1019.25f, 108, 60.75f}},
    };
    for (const Case& c : cases) {
        // Screen and match change on the same canvas between cases, so the rectangle must follow
        // the current values, not those at creation.
        runtime.GetScreen() = {c.width, c.height};
        canvas->matchWidthOrHeight = c.match;
        RectTransform* rect = Place(canvasObject, c.layout);
        ExpectRect(
            rect->ScreenRect(), c.expected,
            std::to_string(c.width) + "x" + std::to_string(c.height) + " match " + std::to_string(c.match));
    }
}

TEST_F(RectTransformTest, StretchToParentFillsItExactly) {
    RectTransform* panel = Place(canvasObject, {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 200}});
    RectTransform* fill = Create("fill", &panel->Owner())->AddComponent<RectTransform>();
    // Called on a transform with its default settings, so the call itself must set what is needed
    // to cover the parent.
    fill->StretchToParent();
    ExpectRect(fill->CanvasRect(), {100, 100, 400, 200}, "stretched");
}

}  // namespace
