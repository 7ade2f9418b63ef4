// Drawing checked pixel by pixel: UI placement with y up, fills, tints, canvas and world order, texts.
#include <gtest/gtest.h>

#include "SoftwareScene.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Text.h"

namespace {

using engine::Color;
using engine::Rect;
using sdltest::Near;
using sdltest::SoftwareScene;

const Color RED{1, 0, 0, 1};
const Color GREEN{0, 1, 0, 1};
const Color BLUE{0, 0, 1, 1};
const Color YELLOW{1, 1, 0, 1};

// Each test starts with a scene of its own that already has a camera. Tests that go through a
// table build a local scene for each row instead, so nothing drawn for one row can show up in the
// next.
class SceneDrawerTest : public ::testing::Test {
protected:
    SceneDrawerTest() { scene.AddCamera(); }

    // With no sprite the image is a plain rectangle in its colour. The component belongs to its
    // object in the scene, so the returned pointer is for changing settings before Draw and must
    // not be deleted.
    engine::Image* AddImage(engine::GameObject& parent, Rect rect, Color color, std::string sprite = "") {
        auto* image = scene.AddUi(parent, "img", rect)->AddComponent<engine::Image>();
        image->color = color;
        image->sprite = std::move(sprite);
        return image;
    }

    // The size of 24 is only a starting value; tests that need another set fontSize afterwards and
    // before drawing.
    engine::Text* AddText(engine::GameObject& parent, Rect rect, const std::string& content, Color color) {
        auto* text = scene.AddUi(parent, "txt", rect)->AddComponent<engine::Text>();
        text->SetText(content);
        text->color = color;
        text->fontSize = 24;
        return text;
    }

    SoftwareScene scene;
};

TEST_F(SceneDrawerTest, UiRectanglesUseBottomLeftOrigin) {
    engine::Canvas* canvas = scene.AddScreenCanvas();
    AddImage(canvas->Owner(), {10, 20, 30, 40}, RED);
    scene.Draw();

    // The image's rows 20..60 from the bottom; SDL's top rows stay background.
    EXPECT_TRUE(Near(scene.Pixel(25, 40), RED));
    // Just inside the lower left corner at (10, 20), so a shift of a few pixels up or to the right
    // is caught.
    EXPECT_TRUE(Near(scene.Pixel(11, 21), RED));
    EXPECT_TRUE(sdltest::IsBackground(scene.Pixel(25, 15)));
    EXPECT_TRUE(sdltest::IsBackground(scene.Pixel(25, 65)));
    // Where the image would be if y ran downwards: its rows would then lie 20 to 60 below the top
    // edge.
    EXPECT_TRUE(sdltest::IsBackground(scene.Pixel(25, SoftwareScene::HEIGHT - 30)));
}

TEST_F(SceneDrawerTest, LinearFillsShowTheFilledPart) {
    struct Case {
        engine::eFillMethod method;
        int origin;
        engine::Vec2 filledPoint;
        engine::Vec2 emptyPoint;
    };
    // A 100 × 100 image at (50, 40), filled to 30 %.
    const Case cases[] = {
        {engine::eFillMethod::Horizontal, 0, {60, 90}, {100, 90}},
        {engine::eFillMethod::Horizontal, 1, {140, 90}, {100, 90}},
        {engine::eFillMethod::Vertical, 0, {100, 50}, {100, 90}},
        {engine::eFillMethod::Vertical, 1, {100, 130}, {100, 90}},
    };
    // The image spans x 50 to 150 and y 40 to 140. The 30 % covers x 50 to 80 or 120 to 150, and y
    // 40 to 70 or 110 to 140, so each filled point lies in one of these strips while the centre
    // (100, 90) stays empty in every row.
    for (const Case& c : cases) {
        SoftwareScene local;
        local.AddCamera();
        engine::Canvas* canvas = local.AddScreenCanvas();
        auto* image = local.AddUi(canvas->Owner(), "img", {50, 40, 100, 100})->AddComponent<engine::Image>();
        image->color = RED;
        image->sprite = "white_square";
        image->type = engine::eImageType::Filled;
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->SetFillAmount(0.3f);
        local.Draw();
        SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin);
        EXPECT_TRUE(
            Near(local.Pixel(static_cast<int>(c.filledPoint.x), static_cast<int>(c.filledPoint.y)), RED));
        EXPECT_TRUE(sdltest::IsBackground(
            local.Pixel(static_cast<int>(c.emptyPoint.x), static_cast<int>(c.emptyPoint.y))));
    }
}

TEST_F(SceneDrawerTest, ATurnedUiImageTurnsAboutItsCentre) {
    engine::Canvas* canvas = scene.AddScreenCanvas();
    // A bar 100 wide and 20 high around (100, 50), turned a quarter: it stands 20 wide and 100 high.
    engine::Image* bar = AddImage(canvas->Owner(), {50, 40, 100, 20}, RED, "white_square");
    // Standing, the bar covers x 90 to 110 and y 0 to 100, so the points at y 90 and 10 are hit
    // only after the turn and those at x 60 and 140 only without it. A turn about the corner (50,
    // 40) would miss x = 100 altogether.
    bar->Owner().GetTransform().localEulerAngles.z = 90.0f;
    scene.Draw();

    EXPECT_TRUE(Near(scene.Pixel(100, 90), RED));
    EXPECT_TRUE(Near(scene.Pixel(100, 10), RED));
    EXPECT_TRUE(sdltest::IsBackground(scene.Pixel(60, 50)));
    EXPECT_TRUE(sdltest::IsBackground(scene.Pixel(140, 50)));
}

TEST_F(SceneDrawerTest, RadialFillCoversTheSweptQuarter) {
    engine::Canvas* canvas = scene.AddScreenCanvas();
    // The centre is (110, 90), and the four points checked lie 25 pixels from it in both
    // directions, one in each quarter.
    engine::Image* image = AddImage(canvas->Owner(), {60, 40, 100, 100}, GREEN);
    image->type = engine::eImageType::Filled;
    image->fillMethod = engine::eFillMethod::Radial360;
    image->SetFillAmount(0.25f);
    scene.Draw();

    // Clockwise from the top, a quarter turn fills the upper right quarter only.
    EXPECT_TRUE(Near(scene.Pixel(135, 115), GREEN));
    EXPECT_TRUE(sdltest::IsBackground(scene.Pixel(85, 115)));
    EXPECT_TRUE(sdltest::IsBackground(scene.Pixel(85, 65)));
    EXPECT_TRUE(sdltest::IsBackground(scene.Pixel(135, 65)));

    image->fillClockwise = false;
    // Draws the same scene again. The quarter filled before must now be background, so each Draw
    // has to start from a cleared picture.
    scene.Draw();
    EXPECT_TRUE(Near(scene.Pixel(85, 115), GREEN));
    EXPECT_TRUE(sdltest::IsBackground(scene.Pixel(135, 115)));
}

TEST_F(SceneDrawerTest, SpritesAreTintedAndKeepTheirAspectWhenAsked) {
    engine::Canvas* canvas = scene.AddScreenCanvas();
    // The tint multiplies the sprite's own colours: white times blue is blue, while the white tint
    // below leaves the green of the tall picture as it is.
    AddImage(canvas->Owner(), {10, 10, 60, 60}, BLUE, "white_square");
    engine::Image* tall = AddImage(canvas->Owner(), {100, 10, 100, 100}, Color::White(), "tall");
    tall->preserveAspect = true;
    scene.Draw();

    EXPECT_TRUE(Near(scene.Pixel(40, 40), BLUE));
    // A 1:2 picture in a square keeps to the middle half.
    EXPECT_TRUE(Near(scene.Pixel(150, 60), GREEN));
    EXPECT_TRUE(sdltest::IsBackground(scene.Pixel(110, 60)));
    EXPECT_TRUE(sdltest::IsBackground(scene.Pixel(190, 60)));
}

TEST_F(SceneDrawerTest, CanvasesDrawWorldSpaceFirstThenBySortingOrder) {
    // Created in the reverse of the expected order: the later canvas in the tree has the lower order.
    engine::Canvas* top = scene.AddScreenCanvas(5);
    AddImage(top->Owner(), {0, 0, 100, 100}, RED);
    engine::Canvas* below = scene.AddScreenCanvas(1);
    // Overlaps the red image from x 50 to 100, where the pixel at 75 decides which canvas is on
    // top.
    AddImage(below->Owner(), {50, 0, 100, 100}, BLUE);

    engine::GameObject* worldCanvas = scene.runtime.CreateObject("WorldCanvas");
    auto* worldRect = worldCanvas->AddComponent<engine::RectTransform>();
    // Large enough to fill the whole view from 10 units away.
    worldRect->sizeDelta = {2000, 2000};
    auto* world = worldCanvas->AddComponent<engine::Canvas>();
    world->renderMode = engine::eRenderMode::WorldSpace;
    // Higher than both screen canvases, so the test fails if sorting orders are compared without
    // looking at the render mode first.
    world->sortingOrder = 99;
    worldCanvas->GetTransform().localPosition = {0, 0, 10};
    auto* worldImage = scene.runtime.CreateObject("bg", worldCanvas);
    // The image takes its size from the canvas around it, so it covers the same 2000 × 2000.
    worldImage->AddComponent<engine::RectTransform>()->StretchToParent();
    worldImage->AddComponent<engine::Image>()->color = GREEN;
    scene.Draw();

    EXPECT_TRUE(Near(scene.Pixel(75, 50), RED));    // order 5 over order 1
    EXPECT_TRUE(Near(scene.Pixel(125, 50), BLUE));  // order 1 over the world canvas
    // Outside both screen images, so the world canvas shows here.
    EXPECT_TRUE(Near(scene.Pixel(250, 150), GREEN));
}

TEST_F(SceneDrawerTest, WorldSpritesGoThroughTheCameraNearestOnTop) {
    auto addSprite = [&](engine::Vec3 position, const char* sprite, engine::Vec2 size) {
        engine::GameObject* object = scene.runtime.CreateObject(sprite);
        object->GetTransform().localPosition = position;
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = sprite;
        renderer->size = size;
        return renderer;
    };
    // The near sprite is added first. Drawing in the order of creation would put the farther one
    // over it, so passing needs a sort by depth.
    addSprite({3, 2, 10}, "red_square", {2, 2});
    addSprite({6, 4, 20}, "tall", {8, 8});  // farther, same spot on screen, larger: behind the red one
    // Dividing by a negative depth could throw a sprite behind the camera back onto the screen, so
    // it has to be left out.
    addSprite({-3, 0, -5}, "white_square", {4, 4});  // behind the camera
    scene.Draw();

    const engine::Camera* camera = scene.runtime.MainCamera();
    const engine::Vec3 centre = camera->WorldToScreenPoint({3, 2, 10});
    ASSERT_GT(centre.y, SoftwareScene::HEIGHT / 2.0f);  // y up in the world is up on screen
    EXPECT_TRUE(Near(scene.Pixel(static_cast<int>(centre.x), static_cast<int>(centre.y)), RED));
    // The red sprite is 2 units wide, so the pixels of one unit are half its width. The farther
    // one reaches 4 units out at depth 20, as much as 2 units at depth 10, so a point 4 pixels
    // past the red edge is still on it.
    const float halfRed = camera->PixelsPerUnitAtDepth(10);
    EXPECT_TRUE(
        Near(scene.Pixel(static_cast<int>(centre.x + halfRed + 4), static_cast<int>(centre.y)), GREEN));
    // Only the sprite behind the camera is white, so a single white pixel means that it was drawn.
    EXPECT_EQ(scene.Count({0, 0, 320, 180}, [](SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 200; }),
              0);
}

TEST_F(SceneDrawerTest, MissingSpriteIsReportedOnceAndDrawnAsItsColour) {
    engine::Canvas* canvas = scene.AddScreenCanvas();
    AddImage(canvas->Owner(), {10, 10, 50, 50}, RED, "no_such_sprite");
    AddImage(canvas->Owner(), {100, 10, 50, 50}, BLUE, "broken");
    // Reporting on every draw would give three lines for each sprite instead of one.
    for (int i = 0; i < 3; ++i) {
        scene.Draw();
    }
    EXPECT_TRUE(Near(scene.Pixel(30, 30), RED));
    int missing = 0;
    int broken = 0;
    for (const std::string& line : scene.log) {
        missing += line.find("no_such_sprite") != std::string::npos ? 1 : 0;
        broken += line.find("broken") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(missing, 1);
    EXPECT_EQ(broken, 1);
}

TEST_F(SceneDrawerTest, KoreanAndLatinTextDrawsInsideItsRect) {
    engine::Canvas* canvas = scene.AddScreenCanvas();
    // Covers y 60 to 120. The two strips counted below keep 5 pixels away from it, so soft glyph
    // edges do not matter.
    const Rect rect{20, 60, 280, 60};
    AddText(canvas->Owner(), rect, "산타 Santa", YELLOW);
    scene.Draw();

    // The limits leave out the blended pixels at glyph edges and count the solid ones.
    auto yellow = [](SDL_Color c) { return c.r > 180 && c.g > 180 && c.b < 90; };
    EXPECT_GT(scene.Count(rect, yellow), 100);
    EXPECT_EQ(scene.Count({0, 0, 320, 55}, yellow), 0);
    EXPECT_EQ(scene.Count({0, 125, 320, 55}, yellow), 0);
}

TEST_F(SceneDrawerTest, TextFollowsItsAlignment) {
    const Rect rect{10, 10, 300, 160};
    // Counts everything that is not background, soft edges too, so the centroid follows the whole
    // text and does not depend on its colour.
    auto any = [](SDL_Color c) { return !sdltest::IsBackground(c); };
    struct Case {
        engine::eTextAnchor anchor;
        bool left;
        bool right;
        bool top;
        bool bottom;
    };
    const Case cases[] = {
        {engine::eTextAnchor::UpperLeft, true, false, true, false},
        {engine::eTextAnchor::MiddleCenter, false, false, false, false},
        {engine::eTextAnchor::LowerRight, false, true, false, true},
    };
    for (const Case& c : cases) {
        SoftwareScene local;
        local.AddCamera();
        engine::Canvas* canvas = local.AddScreenCanvas();
        auto* text = local.AddUi(canvas->Owner(), "txt", rect)->AddComponent<engine::Text>();
        text->SetText("Ho");
        text->fontSize = 30;
        text->alignment = c.anchor;
        local.Draw();
        const engine::Vec2 at = local.Centroid(rect, any);
        SCOPED_TRACE(static_cast<int>(c.anchor));
        // The rect spans x 10 to 310 and y 10 to 170, so left means below 70, right above 250, top
        // above 130 and bottom below 50. The false entries are checked as well, so the middle row
        // rules out all four edges.
        EXPECT_EQ(at.x < rect.x + 60, c.left);
        EXPECT_EQ(at.x > rect.XMax() - 60, c.right);
        EXPECT_EQ(at.y > rect.YMax() - 40, c.top);
        EXPECT_EQ(at.y < rect.y + 40, c.bottom);
        if (!c.left && !c.right) {
            // The ink of "Ho" is not symmetric, so its centroid may lie some pixels away from the
            // centre (160, 90).
            EXPECT_NEAR(at.x, rect.Center().x, 15);
            EXPECT_NEAR(at.y, rect.Center().y, 15);
        }
    }
}

TEST_F(SceneDrawerTest, RichTextRunsDrawSideBySideInTheirColours) {
    engine::Canvas* canvas = scene.AddScreenCanvas();
    const Rect rect{20, 40, 280, 100};
    engine::Text* text =
        AddText(canvas->Owner(), rect, "<color=#FF0000>MMM</color><color=#0000FF>MMM</color>", YELLOW);
    text->alignment = engine::eTextAnchor::MiddleLeft;
    scene.Draw();

    auto red = [](SDL_Color c) { return c.r > 180 && c.g < 80 && c.b < 80; };
    auto blue = [](SDL_Color c) { return c.b > 180 && c.r < 80 && c.g < 80; };
    const engine::Vec2 redAt = scene.Centroid(rect, red);
    const engine::Vec2 blueAt = scene.Centroid(rect, blue);
    // A real match cannot lie left of the rect's edge at x = 20, so a value not above 0 means the
    // colour was not found.
    ASSERT_GT(redAt.x, 0);
    ASSERT_GT(blueAt.x, 0);
    EXPECT_LT(redAt.x, blueAt.x);
    // Both runs hold the same letters, so their centroids have the same height if they share a
    // line.
    EXPECT_NEAR(redAt.y, blueAt.y, 2);
    // Yellow is the text's own colour, and no letter is outside the colour tags, so none of it may
    // appear.
    EXPECT_EQ(scene.Count(rect, [](SDL_Color c) { return c.r > 180 && c.g > 180 && c.b < 90; }), 0);
}

TEST_F(SceneDrawerTest, RunsOfDifferentSizesShareABaseline) {
    engine::Canvas* canvas = scene.AddScreenCanvas();
    const Rect rect{10, 10, 300, 160};
    // H stands flat on the baseline with nothing below it, so the lowest row of each colour marks
    // its run's baseline. The first run takes the font size of 60 set below, the second has its
    // own 12.
    engine::Text* text = AddText(canvas->Owner(), rect, "<color=#FF0000>H</color><size=12>H</size>", YELLOW);
    text->fontSize = 60;
    scene.Draw();

    // Looks at strips one pixel high from the bottom up and gives the first row with a match, or
    // -1 if the colour is missing, which the two asserts catch.
    auto lowestRow = [&](const std::function<bool(SDL_Color)>& match) {
        for (int y = 0; y < SoftwareScene::HEIGHT; ++y) {
            if (scene.Count({0, static_cast<float>(y), 320, 1}, match) > 0) {
                return y;
            }
        }
        return -1;
    };
    const int big = lowestRow([](SDL_Color c) { return c.r > 180 && c.g < 80; });
    const int small = lowestRow([](SDL_Color c) { return c.r > 180 && c.g > 180 && c.b < 90; });
    ASSERT_GE(big, 0);
    ASSERT_GE(small, 0);
    EXPECT_NEAR(big, small, 3);  // antialiased edges differ by a pixel or two; a lost baseline by ~30
}

TEST_F(SceneDrawerTest, TextFadesWithItsColourAlphaRunsIncluded) {
    engine::Canvas* canvas = scene.AddScreenCanvas();
    const Rect rect{10, 10, 300, 160};
    // The run's colour replaces yellow but carries no alpha of its own, so the fade has to come
    // from the text's colour.
    engine::Text* text = AddText(canvas->Owner(), rect, "<color=#FFFFFF>MMMM</color>", YELLOW);
    text->fontSize = 60;
    scene.Draw();
    auto white = [](SDL_Color c) { return c.r > 240 && c.g > 240 && c.b > 240; };
    // Solid white must be there at first, or finding none after the fade would prove nothing.
    ASSERT_GT(scene.Count(rect, white), 0);

    text->color.a = 0.5f;
    scene.Draw();
    // White left over here would mean that the run ignored the text's alpha.
    EXPECT_EQ(scene.Count(rect, white), 0);
    // Half white over the background where the glyphs are solid.
    EXPECT_GT(scene.Count(rect, [](SDL_Color c) { return c.r > 128 && c.r < 148 && c.b > 160 && c.b < 175; }),
              0);
}

TEST_F(SceneDrawerTest, LineBreaksStackLines) {
    // Draws the content in a scene of its own and measures the distance between the lowest and
    // highest rows with ink. With no ink both stay -1 and the result is 0, which the check of the
    // single line catches.
    auto height = [](const std::string& content) {
        SoftwareScene local;
        local.AddCamera();
        engine::Canvas* canvas = local.AddScreenCanvas();
        auto* text = local.AddUi(canvas->Owner(), "txt", {10, 10, 300, 160})->AddComponent<engine::Text>();
        text->SetText(content);
        text->fontSize = 24;
        local.Draw();
        int top = -1;
        int bottom = -1;
        for (int y = 0; y < SoftwareScene::HEIGHT; ++y) {
            if (local.Count({0, static_cast<float>(y), 320, 1}, [](SDL_Color c) { return c.r > 128; }) > 0) {
                // Rows are visited from the bottom up, so the first hit is kept as the bottom and
                // each later hit moves the top.
                bottom = bottom < 0 ? y : bottom;
                top = y;
            }
        }
        return top - bottom;
    };
    const int one = height("HHH");
    const int two = height("HHH\nHHH");
    EXPECT_GT(one, 10);
    // The second line adds a whole line advance, which is more than the height of an H. Lines
    // drawn over each other would measure the same as one.
    EXPECT_GT(two, 2 * one);
}

TEST_F(SceneDrawerTest, UnchangedTextIsRenderedOnce) {
    engine::Canvas* canvas = scene.AddScreenCanvas();
    engine::Text* text = AddText(canvas->Owner(), {20, 40, 280, 100}, "Gold 100", YELLOW);
    scene.Draw();
    scene.Draw();
    // The count runs on from the start of the scene, so the steps below expect 1, then 2, then 3.
    EXPECT_EQ(scene.Texts().RenderCount(), 1u);

    // A colour change and a pop-in scale are applied while drawing, without rendering again.
    text->color = BLUE;
    text->GetTransform().localScale = {0.5f, 0.5f, 1.0f};
    scene.Draw();
    EXPECT_EQ(scene.Texts().RenderCount(), 1u);
    // Shows that the new colour reached the screen even though nothing was rendered again.
    EXPECT_GT(scene.Count({20, 40, 280, 100}, [](SDL_Color c) { return c.b > 180 && c.r < 80; }), 0);

    text->SetText("Gold 200");
    scene.Draw();
    EXPECT_EQ(scene.Texts().RenderCount(), 2u);
    // The size is assigned to a field, with no setter to announce it, so the change has to be
    // noticed at the next draw. It needs a new rendering, unlike the scale above.
    text->fontSize = 30;
    scene.Draw();
    EXPECT_EQ(scene.Texts().RenderCount(), 3u);
}

TEST_F(SceneDrawerTest, TextsNotDrawnForAWhileAreFreed) {
    engine::Canvas* canvas = scene.AddScreenCanvas();
    engine::Text* text = AddText(canvas->Owner(), {20, 40, 280, 100}, "Bye", YELLOW);
    scene.Draw();
    EXPECT_EQ(scene.Texts().EntryCount(), 1u);
    text->Owner().SetActive(false);
    // Age is counted in drawn frames, not in time. The 60 extra draws allow the entry to go
    // somewhat later than the exact frame at which it becomes old enough.
    for (uint64_t i = 0; i < sdl::TextCache::EVICT_AFTER_FRAMES + 60; ++i) {
        scene.Draw();
    }
    EXPECT_EQ(scene.Texts().EntryCount(), 0u);
}

TEST_F(SceneDrawerTest, InactiveAndTransparentElementsAreNotDrawn) {
    // Three separate ways to hide an image: its object is inactive, the component is disabled, or
    // its colour has an alpha of 0. Each has its own place, so one that is drawn by mistake is not
    // covered by another.
    engine::Canvas* canvas = scene.AddScreenCanvas();
    engine::Image* hidden = AddImage(canvas->Owner(), {10, 10, 50, 50}, RED);
    hidden->Owner().SetActive(false);
    engine::Image* disabled = AddImage(canvas->Owner(), {70, 10, 50, 50}, RED);
    disabled->SetEnabled(false);
    AddImage(canvas->Owner(), {130, 10, 50, 50}, Color{1, 0, 0, 0});
    scene.Draw();
    // Any pixel other than background fails the test, wherever it is on the 320 × 180 screen.
    EXPECT_EQ(scene.Count({0, 0, 320, 180}, [](SDL_Color c) { return !sdltest::IsBackground(c); }), 0);
}

}  // namespace
