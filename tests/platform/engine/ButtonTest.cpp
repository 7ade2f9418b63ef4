/*
 * Plays scripted finger events into the runtime's input and counts the press, release and click
 * events a Button raises. ButtonScene builds the canvas, the button and a covering panel, and its
 * Run replays a list of Op steps. Every table case gets a new scene, so no held finger, changed
 * flag or count passes from one case to the next.
 */
#include "platform/engine/Button.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "EngineTestSupport.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Text.h"

namespace {

using engine::Button;
using engine::GameObject;
using engine::Vec2;
using enginetest::FRAME;

// The button spans 100 to 300 across and 100 to 200 in height, so this point hits it, and the 600
// by 600 cover as well. OUTSIDE misses both but is still on the 1920 by 1080 screen.
constexpr Vec2 INSIDE{150, 150};
constexpr Vec2 OUTSIDE{1000, 800};

// d(own), m(ove), u(p) of a finger, f(rame), or x: the case's own action.
struct Op {
    char kind;
    int finger = 0;
    Vec2 at{};
};

struct Counts {
    int press = 0, release = 0, click = 0;
    bool operator==(const Counts&) const = default;
};

// Lets a failed comparison print the three counts in words; without it the test library would show
// raw bytes.
std::ostream& operator<<(std::ostream& out, const Counts& c) {
    return out << "press " << c.press << ", release " << c.release << ", click " << c.click;
}

// A canvas with one button and a panel that can cover it; every case builds its own.
class ButtonScene {
public:
    ButtonScene() {
        runtime.GetScreen() = {1920, 1080};
        GameObject* canvas = runtime.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        buttonObject = Element("btn_santa", canvas, {100, 100}, {200, 100});
        buttonObject->AddComponent<engine::Image>();
        button = buttonObject->AddComponent<Button>();
        // The listeners hold the address of this scene, so a scene must stay where it was built: a
        // copy's button events would not reach the copy's counts.
        button->onPress.AddListener([this] { ++counts.press; });
        button->onRelease.AddListener([this] { ++counts.release; });
        button->onClick.AddListener([this] { ++counts.click; });
        // Added to the canvas after the button, since the covered case needs it to lie on top. It
        // starts inactive, as it would take the touches of the other cases too.
        cover = Element("Cover", canvas, {0, 0}, {600, 600});
        cover->AddComponent<engine::Image>();
        cover->SetActive(false);
    }

    GameObject* Element(std::string name, GameObject* parent, Vec2 position, Vec2 size) {
        GameObject* object = runtime.CreateObject(std::move(name), parent);
        auto* rect = object->AddComponent<engine::RectTransform>();
        // With anchors and pivot all at zero, the position is the offset from the parent's
        // matching corner to the element's own, and sizeDelta is its full size.
        rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
        rect->anchoredPosition = position;
        rect->sizeDelta = size;
        return object;
    }

    // An 'x' step needs an action: calling the empty default would throw std::bad_function_call.
    // Lists without an 'x' can leave it out.
    void Run(const std::vector<Op>& ops, const std::function<void()>& action = {}) {
        engine::Input& input = runtime.GetInput();
        for (const Op& op : ops) {
            switch (op.kind) {
                case 'd':
                    input.TouchDown(op.finger, op.at);
                    break;
                case 'm':
                    input.TouchMove(op.finger, op.at);
                    break;
                case 'u':
                    input.TouchUp(op.finger, op.at);
                    break;
                case 'f':
                    runtime.Step(FRAME);
                    break;
                case 'x':
                    action();
                    break;
            }
        }
        // Many lists end with a finger going up and no frame after it; these steps let the button
        // see that. For the tap between two frames they are the only frames there are.
        enginetest::StepFrames(runtime, 2);
    }

    engine::Runtime runtime;
    GameObject* buttonObject = nullptr;
    Button* button = nullptr;
    GameObject* cover = nullptr;
    Counts counts;
};

TEST(ButtonTest, PointerPressReleaseAndClick) {
    struct Case {
        const char* name;
        std::function<void(ButtonScene&)> setup;
        std::vector<Op> ops;
        std::function<void(ButtonScene&)> action;
        Counts expected;
    };
    const std::vector<Op> tap{{'d', 0, INSIDE}, {'f'}, {'u', 0, INSIDE}, {'f'}};
    // Setup and action are called without a test for empty, so cases that need neither pass a
    // function that does nothing.
    const auto nothing = [](ButtonScene&) {};
    // The rules the cases pin down: a release is raised for a pressed button wherever the finger
    // goes up, but a click only if it goes up over the button. Leaving and coming back in between
    // does no harm. A button that is hidden or made not interactable while held gets neither
    // release nor click, and a second finger adds nothing to the counts.
    const Case cases[] = {
        {"a tap", nothing, tap, nothing, {1, 1, 1}},
        {"a tap between two frames", nothing, {{'d', 0, INSIDE}, {'u', 0, INSIDE}}, nothing, {1, 1, 1}},
        {"released outside", nothing, {{'d', 0, INSIDE}, {'f'}, {'u', 0, OUTSIDE}}, nothing, {1, 1, 0}},
        {"dragged out and back",
         nothing,
         {{'d', 0, INSIDE}, {'f'}, {'m', 0, OUTSIDE}, {'f'}, {'m', 0, INSIDE}, {'f'}, {'u', 0, INSIDE}},
         nothing,
         {1, 1, 1}},
        {"pressed outside, released inside",
         nothing,
         {{'d', 0, OUTSIDE}, {'f'}, {'u', 0, INSIDE}},
         nothing,
         {0, 0, 0}},
        {"not interactable", [](ButtonScene& t) { t.button->interactable = false; }, tap, nothing, {0, 0, 0}},
        {"inactive", [](ButtonScene& t) { t.buttonObject->SetActive(false); }, tap, nothing, {0, 0, 0}},
        {"disabled", [](ButtonScene& t) { t.button->SetEnabled(false); }, tap, nothing, {0, 0, 0}},
        {"covered by a panel on top",
         [](ButtonScene& t) { t.cover->SetActive(true); },
         tap,
         nothing,
         {0, 0, 0}},
        {"made not interactable while held",
         nothing,
         {{'d', 0, INSIDE}, {'f'}, {'x'}, {'u', 0, INSIDE}},
         [](ButtonScene& t) { t.button->interactable = false; },
         {1, 0, 0}},
        {"hidden while held",
         nothing,
         {{'d', 0, INSIDE}, {'f'}, {'x'}, {'u', 0, INSIDE}},
         [](ButtonScene& t) { t.buttonObject->SetActive(false); },
         {1, 0, 0}},
        {"a second finger while held",
         nothing,
         {{'d', 1, INSIDE}, {'f'}, {'d', 2, INSIDE}, {'f'}, {'u', 2, INSIDE}, {'f'}, {'u', 1, INSIDE}},
         nothing,
         {1, 1, 1}},
        {"through its label and icon",
         [](ButtonScene& t) {
             // Both children lie over the touched point: it is 50, 50 from the button's corner,
             // inside the 200 by 100 label and the 100 by 100 icon. The button must still get the
             // tap that lands on them.
             GameObject* label = t.Element("Label", t.buttonObject, {0, 0}, {200, 100});
             label->AddComponent<engine::Text>()->SetText("Santa");
             t.Element("Icon", t.buttonObject, {0, 0}, {100, 100})->AddComponent<engine::Image>();
         },
         tap,
         nothing,
         {1, 1, 1}},
    };
    for (const Case& c : cases) {
        ButtonScene scene;
        c.setup(scene);
        // Binds the case's action to this case's scene, as Run takes a function without arguments.
        scene.Run(c.ops, [&] { c.action(scene); });
        EXPECT_EQ(scene.counts, c.expected) << c.name;
    }
}

TEST(ButtonTest, ClickFromCodeOnlyWhileInteractableAndEffective) {
    struct Case {
        bool interactable, active, enabled;
        int clicks;
    };
    // Each of the last three rows switches off just one condition, so any one of them must be
    // enough to stop the click.
    const Case cases[] = {
        {true, true, true, 1},
        {false, true, true, 0},
        {true, false, true, 0},
        {true, true, false, 0},
    };
    for (const Case& c : cases) {
        ButtonScene scene;
        scene.button->interactable = c.interactable;
        scene.buttonObject->SetActive(c.active);
        scene.button->SetEnabled(c.enabled);
        scene.button->Click();
        // Click raises onClick alone, so press and release stay at zero even in the row that
        // succeeds. The extra parentheses keep the macro from splitting the braces at their
        // commas.
        EXPECT_EQ(scene.counts, (Counts{0, 0, c.clicks})) << c.interactable << c.active << c.enabled;
    }
}

TEST(ButtonTest, ADestroyedButtonHearsNoRelease) {
    ButtonScene scene;
    // The frame after 'x' lets the destruction take effect before the finger goes up.
    scene.Run({{'d', 0, INSIDE}, {'f'}, {'x'}, {'f'}, {'u', 0, INSIDE}},
              [&] { scene.buttonObject->Destroy(); });
    // The counts belong to the scene and not to the button, so they can be read after it is gone.
    EXPECT_EQ(scene.counts, (Counts{1, 0, 0}));
}

}  // namespace
