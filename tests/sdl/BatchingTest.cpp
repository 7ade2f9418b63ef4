// Sprites and texts share atlas textures, and the drawer sends runs from one texture as one call
// without changing what overlaps what.
#include <gtest/gtest.h>

#include "SoftwareScene.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"

namespace {

using engine::Color;
using engine::Rect;
using sdltest::Near;
using sdltest::SoftwareScene;

const Color RED{1, 0, 0, 1};
const Color BLUE{0, 0, 1, 1};

class BatchingTest : public ::testing::Test {
protected:
    engine::Image* AddImage(engine::GameObject& parent, Rect rect, Color color, const std::string& sprite) {
        auto* image = scene.AddUi(parent, "img", rect)->AddComponent<engine::Image>();
        image->color = color;
        image->sprite = sprite;
        return image;
    }

    // Renderer calls of one settled frame.
    int CallsOfAFrame() {
        scene.Draw();
        const int before = scene.Drawer().DrawCalls();
        scene.Draw();
        return scene.Drawer().DrawCalls() - before;
    }

    SoftwareScene scene;
};

TEST_F(BatchingTest, ImagesAndTextsFromOneAtlasPageAreOneCall) {
    engine::Canvas* canvas = scene.AddScreenCanvas();
    for (int i = 0; i < 8; ++i) {
        AddImage(canvas->Owner(), {10.0f + 35.0f * i, 20, 30, 30}, RED,
                 i % 2 ? "red_square" : "white_square");
        auto* text = scene.AddUi(canvas->Owner(), "txt", {10.0f + 35.0f * i, 60, 30, 30})
                         ->AddComponent<engine::Text>();
        text->SetText(std::to_string(i));
        text->fontSize = 20;
    }
    EXPECT_EQ(CallsOfAFrame(), 1);
    EXPECT_EQ(scene.Atlas().PageCount(), 1u);
}

TEST_F(BatchingTest, LaterImagesStayOnTopAcrossTexturesAndFills) {
    struct Case {
        const char* under;
        const char* over;
    };
    // A plain fill between two sprites of one texture splits the run; the later image stays on top.
    const Case cases[] = {{"white_square", ""}, {"", "white_square"}, {"white_square", "red_square"}};
    for (const Case& c : cases) {
        SoftwareScene local;
        engine::Canvas* canvas = local.AddScreenCanvas();
        auto add = [&](Rect rect, Color color, const char* sprite) {
            auto* image = local.AddUi(canvas->Owner(), "img", rect)->AddComponent<engine::Image>();
            image->color = color;
            image->sprite = sprite;
        };
        add({10, 10, 60, 60}, BLUE, c.under);
        add({30, 30, 60, 60}, RED, c.over);
        add({100, 10, 20, 20}, BLUE, "white_square");
        local.Draw();
        EXPECT_TRUE(Near(local.Pixel(50, 50), RED)) << c.under << " / " << c.over;
        EXPECT_TRUE(Near(local.Pixel(110, 20), BLUE));
    }
}

TEST_F(BatchingTest, ASpriteJoinsAnEarlierRunOfItsTextureOnlyPastWhatItDoesNotOverlap) {
    struct Case {
        const char* name;
        Rect middle;         // drawn between two sprites of one atlas page
        const char* sprite;  // "": a plain fill, painted from the page's white patch
        int calls;           // renderer calls of the frame
        int x, y;            // a pixel where both the middle and the second sprite lie, or the middle alone
        Color seen;          // the second sprite stays over the middle wherever they meet
    };
    // A picture wider than any atlas page has a texture of its own.
    const Case cases[] = {
        {"a plain fill, from the same page", {100, 100, 40, 40}, "", 1, 120, 120, BLUE},
        {"a plain fill under the second", {190, 10, 40, 40}, "", 1, 210, 20, RED},
        {"a texture of its own, apart", {0, 100, 600, 40}, "white_square", 2, 120, 120, BLUE},
        {"a texture of its own, under the second", {190, 10, 600, 40}, "white_square", 3, 210, 20, RED},
    };
    for (const Case& c : cases) {
        SoftwareScene local;
        engine::Canvas* canvas = local.AddScreenCanvas();
        auto add = [&](Rect rect, Color color, const char* sprite) {
            auto* image = local.AddUi(canvas->Owner(), "img", rect)->AddComponent<engine::Image>();
            image->color = color;
            image->sprite = sprite;
        };
        add({10, 10, 30, 30}, RED, "white_square");
        add(c.middle, BLUE, c.sprite);
        add({200, 10, 30, 30}, RED, "white_square");
        local.Draw();
        const int before = local.Drawer().DrawCalls();
        local.Draw();
        EXPECT_EQ(local.Drawer().DrawCalls() - before, c.calls) << c.name;
        EXPECT_TRUE(Near(local.Pixel(c.x, c.y), c.seen)) << c.name;
        EXPECT_TRUE(Near(local.Pixel(20, 20), RED)) << c.name;
    }
}

}  // namespace
