/*
 * Builds small scenes in a bare runtime and checks the order in which sprites, particles and
 * canvases would be drawn, without drawing any. World objects go by sorting order, then depth with
 * the farthest first, then scene order. Canvases have an order of their own, with world-space ones
 * ahead of screen ones. Each result is turned into a list of object names, so one comparison shows
 * both the order and what was left out.
 */
#include "platform/sdl/DrawOrder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SpriteRenderer.h"

namespace {

class DrawOrderTest : public ::testing::Test {
protected:
    DrawOrderTest() { camera = runtime.CreateObject("Main Camera")->AddComponent<engine::Camera>(); }

    // The name serves as both object name and sprite name. z is a local position, so under a
    // parent it counts from there; a larger z is farther from the camera.
    engine::SpriteRenderer* Sprite(const char* name, int order, float z,
                                   engine::GameObject* parent = nullptr) {
        engine::GameObject* object = runtime.CreateObject(name, parent);
        object->GetTransform().localPosition = {0, 0, z};
        auto* sprite = object->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = name;
        sprite->sortingOrder = order;
        return sprite;
    }

    engine::Canvas* Canvas(const char* name, engine::eRenderMode mode, int order,
                           engine::GameObject* parent = nullptr) {
        engine::GameObject* object = runtime.CreateObject(name, parent);
        object->AddComponent<engine::RectTransform>();
        auto* canvas = object->AddComponent<engine::Canvas>();
        canvas->renderMode = mode;
        canvas->sortingOrder = order;
        return canvas;
    }

    std::vector<std::string> WorldNames() {
        std::vector<std::string> names;
        // An entry carries either a sprite or particles. Where the sprite is null, the particles
        // are followed without a check, so one of the two must be set.
        for (const sdl::WorldDrawable& d : sdl::WorldDrawOrder(runtime, *camera)) {
            names.push_back(d.sprite ? d.sprite->Owner().Name() : d.particles->Owner().Name());
        }
        return names;
    }

    std::vector<std::string> CanvasNames() {
        std::vector<std::string> names;
        for (const engine::Canvas* canvas : sdl::CanvasDrawOrder(runtime)) {
            names.push_back(canvas->Owner().Name());
        }
        return names;
    }

    engine::Runtime runtime;
    // Points into the runtime's scene and is not deleted here.
    engine::Camera* camera = nullptr;
};

TEST_F(DrawOrderTest, WorldBySortingOrderThenFarthestFirstThenSceneOrder) {
    Sprite("front", 0, 5);
    Sprite("back", 0, 50);
    Sprite("overlay", 10, 90);
    Sprite("middle", 0, 20);
    Sprite("sameDepthFirst", 0, 20);
    engine::GameObject* effect = runtime.CreateObject("sparkles");
    effect->GetTransform().localPosition = {0, 0, 30};
    auto* particles = effect->AddComponent<engine::ParticleSystem>();
    particles->playOnEnable = false;
    // Order 5 puts the effect after all sprites of order 0, even though its depth of 30 is farther
    // than that of "front" at 5.
    particles->sortingOrder = 5;
    // The nearest object of all, yet drawn first: order -1 comes before any comparison of depth.
    Sprite("under", -1, 1);

    // By order the groups are -1, 0, 5 and 10. Within 0 the depths run 50, 20, 20, 5, and the two
    // at 20 keep the order in which they were created.
    EXPECT_EQ(WorldNames(), (std::vector<std::string>{"under", "back", "middle", "sameDepthFirst", "front",
                                                      "sparkles", "overlay"}));
}

TEST_F(DrawOrderTest, OnlyEffectiveWorldObjectsDraw) {
    engine::GameObject* parent = runtime.CreateObject("hiddenParent");
    Sprite("child", 0, 10, parent);
    // The child's own flag is untouched; it drops out because its parent is inactive.
    parent->SetActive(false);
    Sprite("disabled", 0, 10)->SetEnabled(false);
    Sprite("shown", 0, 10);
    Sprite("destroyed", 0, 10)->Owner().Destroy();  // pending until the frame ends

    EXPECT_EQ(WorldNames(), (std::vector<std::string>{"shown"}));
}

// The walk skips subtrees without sprites; a sprite moved into such a subtree, or built deep inside one
// after it was first walked, is found, and one that moved out or died is gone.
TEST_F(DrawOrderTest, SpritesAreFoundWhereverTheyMoveInTheTree) {
    engine::GameObject* quiet = runtime.CreateObject("interface");
    engine::GameObject* deep = runtime.CreateObject("row", runtime.CreateObject("panel", quiet));
    engine::SpriteRenderer* mover = Sprite("mover", 0, 10);
    engine::SpriteRenderer* doomed = Sprite("doomed", 0, 20, deep);

    // The steps share one scene and each starts from what the last one left, so their order
    // matters.
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> drawn;
    };
    // The parents all stay at depth 0, so moving a sprite does not change its place: "doomed" at
    // 20 comes before "mover" at 10, and "late" at 5 comes last. By the final step the deep branch
    // has lost both its sprites, so "late" has to be found in a branch that was walked while
    // empty.
    const Step steps[] = {
        {"at first", [] {}, {"doomed", "mover"}},
        {"moved deep into the quiet tree", [&] { mover->Owner().SetParent(deep); }, {"doomed", "mover"}},
        {"its neighbour destroyed", [&] { doomed->Owner().Destroy(); }, {"mover"}},
        {"moved out again", [&] { mover->Owner().SetParent(nullptr); }, {"mover"}},
        {"a new one deep inside", [&] { Sprite("late", 0, 5, deep); }, {"mover", "late"}},
    };
    for (const Step& step : steps) {
        step.act();
        // A full frame passes after each change, so a destroyed object is really gone and not just
        // pending when the order is read.
        runtime.Step(1.0 / 60.0);
        EXPECT_EQ(WorldNames(), step.drawn) << step.what;
    }
}

TEST_F(DrawOrderTest, CanvasesWorldSpaceFirstThenScreenBySortingOrder) {
    using engine::eRenderMode;
    Canvas("hud", eRenderMode::ScreenSpaceOverlay, 10);
    Canvas("popups", eRenderMode::ScreenSpaceOverlay, 20);
    // Shares order 10 with "hud" and was created after it, so it is expected after it.
    Canvas("menu", eRenderMode::ScreenSpaceOverlay, 10);
    // Its order of 50 is the highest among the listed canvases, yet it comes first because
    // world-space canvases precede all screen ones.
    Canvas("worldLabels", eRenderMode::WorldSpace, 50);
    Canvas("background", eRenderMode::ScreenSpaceOverlay, -5);
    Canvas("hidden", eRenderMode::ScreenSpaceOverlay, 0)->Owner().SetActive(false);
    engine::Canvas* outer = Canvas("outer", eRenderMode::ScreenSpaceOverlay, 1);
    // A canvas inside another is not listed by itself, whatever its order; only "outer" appears,
    // at its own order of 1.
    Canvas("nested", eRenderMode::ScreenSpaceOverlay, 100, &outer->Owner());

    EXPECT_EQ(CanvasNames(),
              (std::vector<std::string>{"worldLabels", "background", "outer", "hud", "menu", "popups"}));
}

}  // namespace
