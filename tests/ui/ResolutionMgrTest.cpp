// The render size rule of the phone builds, and the desktop path: the first start's screen size is
// stored once and no resolution is changed.
#include <optional>
#include <string>

#include "SettingFixture.h"
#include "core/SaveKey.h"
#include "ui/ResolutionMgr.h"

namespace {

using P = eResolutionPlatform;

struct Pixels {
    int width;
    int height;
    bool operator==(const Pixels&) const = default;
};

// The render size is set in whole pixels, cut towards zero.
std::optional<Pixels> Truncated(std::optional<RenderSize> size) {
    if (!size) {
        return std::nullopt;
    }
    return Pixels{static_cast<int>(size->width), static_cast<int>(size->height)};
}

TEST(ResolutionRule, RenderSizeByPlatformStoredSizeAndFullScreen) {
    struct Case {
        P platform;
        RenderSize stored;
        bool fullScreen;
        RenderSize screen;
        std::optional<Pixels> expected;
    };
    const RenderSize anyScreen{1000, 700};
    const Case cases[] = {
        // Large Android screens render at two thirds; the boundaries are a height of 1436 and a width above
        // 2555.
        {P::Android, {2560, 1440}, false, anyScreen, Pixels{1706, 959}},
        {P::Android, {2560, 1436}, false, anyScreen, Pixels{1706, 957}},
        {P::Android, {2560, 1435}, false, anyScreen, Pixels{2560, 1435}},
        {P::Android, {2555, 1440}, false, anyScreen, Pixels{2555, 1440}},
        {P::Android, {1920, 1080}, false, anyScreen, Pixels{1920, 1080}},
        {P::Android, {1440, 2960}, false, anyScreen, Pixels{1440, 2960}},
        // Full screen cuts the current screen to exactly 16:9, whatever was stored.
        {P::Android, {2560, 1440}, true, {2960, 1440}, Pixels{2560, 1440}},
        {P::Android, {2560, 1440}, true, {1920, 1200}, Pixels{1920, 1080}},
        // iOS screens less wide than 1.7 : 1 render at two thirds.
        {P::IOS, {2048, 1536}, false, anyScreen, Pixels{1365, 1023}},
        {P::IOS, {2436, 1125}, false, anyScreen, Pixels{2436, 1125}},
        {P::IOS, {1024, 768}, false, anyScreen, Pixels{682, 511}},
        {P::IOS, {768, 1024}, false, anyScreen, Pixels{768, 1024}},
        {P::IOS, {2048, 1536}, true, {2732, 2048}, Pixels{2732, 1536}},
        // Every other platform keeps its resolution.
        {P::Other, {2560, 1440}, false, anyScreen, std::nullopt},
        {P::Other, {2560, 1440}, true, anyScreen, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto chosen =
            Truncated(ResolutionMgr::ChooseRenderSize(c.platform, c.stored, c.fullScreen, c.screen));
        EXPECT_EQ(chosen, c.expected) << static_cast<int>(c.platform) << " " << c.stored.width << "x"
                                      << c.stored.height << (c.fullScreen ? " full screen" : "");
    }
}

TEST(ResolutionRule, PlatformFromTheOperatingSystemName) {
    EXPECT_EQ(ResolutionMgr::PlatformOf("Android"), P::Android);
    EXPECT_EQ(ResolutionMgr::PlatformOf("iOS"), P::IOS);
    EXPECT_EQ(ResolutionMgr::PlatformOf("Linux"), P::Other);
    EXPECT_EQ(ResolutionMgr::PlatformOf("Windows"), P::Other);
}

class ResolutionMgrTest : public SettingFixture {
protected:
    void StartOnScreen(int width, int height) {
        runtime->GetScreen() = {width, height};
        StartAndInitUi();
    }
    void RestartOnScreen(int width, int height) {
        started = false;
        SetUpRuntimeAgain();
        UseSettingsScene();
        StartOnScreen(width, height);
    }
    ResolutionMgr& mgr() { return *ResolutionMgr::Instance(); }
    int RenderLogLines() const {
        int n = 0;
        for (const std::string& line : log) {
            n += line.starts_with("render resolution") ? 1 : 0;
        }
        return n;
    }
};

TEST_F(ResolutionMgrTest, DesktopStoresTheFirstScreenSizeOnceAndChangesNoResolution) {
    StartOnScreen(1600, 900);
    EXPECT_EQ(prefs.GetInt(SaveKey::SWidth), 1600);
    EXPECT_EQ(prefs.GetInt(SaveKey::SHeight), 900);
    EXPECT_EQ(mgr().fScreenWidth, 1600.0f);
    EXPECT_EQ(mgr().fScreenHeight, 900.0f);

    // Stored at once, not only with the next save.
    prefs.DropUnflushed();
    RestartOnScreen(1024, 768);
    EXPECT_EQ(prefs.GetInt(SaveKey::SWidth), 1600);
    EXPECT_EQ(prefs.GetInt(SaveKey::SHeight), 900);
    // Nothing is rendered at another size: the reported size is the window's.
    EXPECT_FLOAT_EQ(mgr().Aspect(), 1024.0f / 768.0f);
    EXPECT_EQ(RenderLogLines(), 0);
}

TEST_F(ResolutionMgrTest, AndroidRendersTheStoredSizeAgainOnEverySceneLoad) {
    runtime->GetPlatform().operatingSystem = "Android";
    StartOnScreen(2560, 1440);
    EXPECT_EQ(static_cast<int>(mgr().fScreenWidth), 1706);
    EXPECT_EQ(static_cast<int>(mgr().fScreenHeight), 959);
    EXPECT_EQ(CountLog("render resolution 1706 x 959"), 1);

    // A later change of the screen does not move the render size.
    runtime->GetScreen() = {1280, 720};
    runtime->Scenes().ReloadActiveScene();
    Frame();
    EXPECT_EQ(static_cast<int>(mgr().fScreenWidth), 1706);
    EXPECT_EQ(CountLog("render resolution 1706 x 959"), 2);
}

}  // namespace
