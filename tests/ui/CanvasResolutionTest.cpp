// How the UI canvas scales: by its height on screens less wide than 3:2, as the scene says otherwise.
#include "SettingFixture.h"
#include "core/SaveKey.h"
#include "platform/engine/Canvas.h"
#include "ui/CanvasResolution.h"

namespace {

TEST(CanvasMatch, ScreensLessWideThanThreeToTwoMatchTheHeight) {
    struct Case {
        int width;
        int height;
        float expected;
    };
    const float scene = 0.5f;
    const Case cases[] = {
        {1920, 1080, scene},
        {2960, 1440, scene},
        {1024, 768, 1.0f},
        {2048, 1536, 1.0f},
        // Exactly 3:2 keeps the scene's match; one pixel narrower does not.
        {1500, 1000, scene},
        {1499, 1000, 1.0f},
        // Portrait screens are always less wide.
        {1080, 1920, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CanvasResolution::MatchFor(c.width, c.height, scene), c.expected)
            << c.width << "x" << c.height;
    }
}

class CanvasResolutionTest : public SettingFixture {};

TEST_F(CanvasResolutionTest, TheUiCanvasFollowsTheStoredScreenNotTheCurrentOne) {
    struct Case {
        engine::ScreenInfo stored;
        engine::ScreenInfo current;
        float expected;
    };
    for (const Case c : {Case{{1024, 768}, {1920, 1080}, 1.0f}, Case{{1920, 1080}, {1024, 768}, 0.5f}}) {
        prefs.DeleteAll();
        prefs.SetInt(SaveKey::SWidth, c.stored.width);
        prefs.SetInt(SaveKey::SHeight, c.stored.height);
        started = false;
        SetUpRuntimeAgain();
        UseSettingsScene();
        runtime->GetScreen() = c.current;
        StartAndInitUi();
        EXPECT_EQ(Find("UI")->GetComponent<engine::Canvas>()->matchWidthOrHeight, c.expected)
            << c.stored.width;
    }
}

}  // namespace
