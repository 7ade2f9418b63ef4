// A panel wider than a narrow screen's canvas shrinks to fit it when shown; where it fits it keeps its size.
#include "SettingFixture.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "ui/FitToCanvasWidth.h"

namespace {

TEST(FitToCanvasWidth, ScaleLeavesAMarginOnEachSide) {
    struct Case {
        float width;
        float canvasWidth;
        float expected;
    };
    for (const Case c :
         {Case{1880.0f, 1920.0f, 1.0f}, Case{1880.0f, 1440.0f, 1400.0f / 1880.0f},
          Case{1000.0f, 1440.0f, 1.0f}, Case{0.0f, 1440.0f, 1.0f}, Case{1880.0f, 30.0f, 1.0f}}) {
        EXPECT_FLOAT_EQ(FitToCanvasWidth::ScaleFor(c.width, c.canvasWidth), c.expected)
            << c.width << " on " << c.canvasWidth;
    }
}

class FitToCanvasWidthTest : public SettingFixture {};

// Shown on a 4:3 screen the shop-wide panel lies inside the screen; shown again after the screen turned
// 16:9 it is back at its own size.
TEST_F(FitToCanvasWidthTest, APanelShownOnANarrowScreenLiesInsideIt) {
    StartAndInitUi();
    engine::GameObject* panel = runtime->CreateObject("panel", Find("UI"));
    panel->AddComponent<engine::RectTransform>()->SetSize({1880.0f, 750.0f});
    panel->SetActive(false);
    panel->AddComponent<FitToCanvasWidth>();

    runtime->GetScreen() = {960, 720};
    panel->SetActive(true);
    Frame();
    const engine::Rect shown = panel->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_GT(shown.x, 0.0f);
    EXPECT_LT(shown.XMax(), 960.0f);
    EXPECT_FLOAT_EQ(panel->GetTransform().localScale.x, panel->GetTransform().localScale.y);
    EXPECT_LT(panel->GetTransform().localScale.x, 1.0f);

    panel->SetActive(false);
    runtime->GetScreen() = {1280, 720};
    panel->SetActive(true);
    Frame();
    EXPECT_FLOAT_EQ(panel->GetTransform().localScale.x, 1.0f);
}

}  // namespace
