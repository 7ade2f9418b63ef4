// UI elements shrink on screens narrower than 2:1, in proportion.
#include "SettingFixture.h"
#include "platform/engine/Transform.h"
#include "ui/UIResizeToResolution.h"

namespace {

// Checks the scale factor on its own and then on a live element: up to a height-over-width ratio
// of 0.5 it stays 1, and beyond that it is 0.5 divided by the ratio.
TEST(UIResize, ScaleByScreenHeightOverWidth) {
    struct Case {
        float ratio;
        float expected;
    };
    for (const Case c : {Case{0.4f, 1.0f}, Case{0.5f, 1.0f}, Case{0.5625f, 0.5f / 0.5625f},
                         Case{0.75f, 0.5f / 0.75f}, Case{1.0f, 0.5f}}) {
        EXPECT_FLOAT_EQ(UIResizeToResolution::ScaleFor(c.ratio), c.expected) << c.ratio;
    }
}

class UIResizeToResolutionTest : public SettingFixture {};

TEST_F(UIResizeToResolutionTest, ElementTakesItsScaleAtStart) {
    StartAndInitUi();
    // Set before the component exists, as the scale is taken at its start; 768 / 1024 = 0.75.
    runtime->GetScreen() = {1024, 768};
    engine::GameObject* element = runtime->CreateObject("element", Find("UI"));
    element->AddComponent<UIResizeToResolution>();
    Frame();
    const engine::Vec3 scale = element->GetTransform().localScale;
    EXPECT_FLOAT_EQ(scale.x, 0.5f / 0.75f);
    EXPECT_FLOAT_EQ(scale.y, 0.5f / 0.75f);
    // The factor goes to x and y; z is expected to be 0, not 1.
    EXPECT_EQ(scale.z, 0.0f);
}

}  // namespace
