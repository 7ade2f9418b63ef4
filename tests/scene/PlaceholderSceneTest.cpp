/*
 * Builds the placeholder scene on a headless host and checks it from outside: taps go in as screen
 * points, and results come back through the host's log, the label's text and objects looked up by
 * path. Each test gets its own host and scene. The sprite test reads only the source tree.
 */
#include "scene/PlaceholderScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Text.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/script/ScriptRunner.h"

namespace {

class PlaceholderSceneTest : public ::testing::Test {
protected:
    // The host member is constructed before this body runs, so the scene is built into a live
    // runtime.
    PlaceholderSceneTest() { PlaceholderScene::Build(host.GetRuntime()); }

    std::string Label() {
        return host.GetRuntime().Find(PlaceholderScene::LABEL_PATH)->GetComponent<engine::Text>()->GetText();
    }

    headless::HeadlessHost host;
};

TEST_F(PlaceholderSceneTest, ATapOnTheButtonCountsInTheLogAndOnTheLabel) {
    // The button's centre, in script pixels from the top left of the 1280x720 screen.
    host.Tap(script::ScriptRunner::ToScreenPoint({640.0f, 613.0f}, 720));
    host.Tap(script::ScriptRunner::ToScreenPoint({640.0f, 613.0f}, 720));
    // Counts of exactly one also catch a tap that is handled twice.
    EXPECT_EQ(host.Log().Count("button clicked 1"), 1);
    EXPECT_EQ(host.Log().Count("button clicked 2"), 1);
    EXPECT_EQ(Label(), "Clicked 2");

    // The screen's centre, 253 pixels above the button's centre at 613.
    host.Tap(script::ScriptRunner::ToScreenPoint({640.0f, 360.0f}, 720));
    EXPECT_EQ(Label(), "Clicked 2") << "a tap beside the button is no click";
}

TEST_F(PlaceholderSceneTest, ShowsTheFigureInFrontOfTheBackgroundInTheCameraView) {
    engine::Runtime& rt = host.GetRuntime();
    const engine::Camera* camera = rt.MainCamera();
    ASSERT_NE(camera, nullptr);
    const auto* figure = rt.Find(PlaceholderScene::FIGURE_PATH)->GetComponent<engine::SpriteRenderer>();
    const auto* background = rt.Find("World/background")->GetComponent<engine::SpriteRenderer>();
    EXPECT_GT(figure->sortingOrder, background->sortingOrder);

    const engine::Vec3 onScreen = camera->WorldToScreenPoint(figure->GetTransform().Position());
    EXPECT_GT(onScreen.x, 0.0f);
    EXPECT_LT(onScreen.x, 1280.0f);
    EXPECT_GT(onScreen.y, 0.0f);
    EXPECT_LT(onScreen.y, 720.0f);
    // The background reaches past every corner of the view.
    const float depth = onScreen.z;
    // Unprojected at the figure's depth, since a perspective view widens with distance. Comparing
    // half sizes with this one corner takes view and background as centred on the world origin, so
    // the other corners mirror it.
    const engine::Vec3 corner = camera->ScreenToWorldPoint({1280.0f, 720.0f, depth});
    EXPECT_GT(background->size.x / 2.0f, corner.x);
    EXPECT_GT(background->size.y / 2.0f, corner.y);
}

TEST_F(PlaceholderSceneTest, ItsSpritesAreShippedAsSvgFiles) {
    for (const char* sprite : {PlaceholderScene::FIGURE_SPRITE, PlaceholderScene::BACKGROUND_SPRITE}) {
        const auto file =
            std::filesystem::path(JW_SOURCE_DIR) / "assets" / "sprites" / (std::string(sprite) + ".svg");
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
    }
}

}  // namespace
