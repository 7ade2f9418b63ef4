/*
 * Builds a small scene in two independent halves: BuildWorld makes the camera and two sprites in
 * world units, and BuildUi makes a canvas with a title and a button in canvas units. Objects hang
 * under the roots "World" and "UI", and their names have to match the path constants of
 * PlaceholderScene. At run time the only moving part is the button: its click listener calls
 * ClickCounter::Count, which raises the count, logs it and rewrites the label.
 */
#include "scene/PlaceholderScene.h"

#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Text.h"

namespace {

using engine::Vec2;

// The camera sits 10 units in front of the world plane; with a 60° view the plane shows 11.55 units high
// and 20.5 wide at 16:9, which the background covers with a margin.
constexpr float CAMERA_DISTANCE = 10.0f;
// Against the visible 20.5 by 11.55 units this leaves 0.75 spare at each side and about 0.42 above
// and below.
constexpr Vec2 BACKGROUND_SIZE{22.0f, 12.4f};
constexpr Vec2 FIGURE_SIZE{3.0f, 4.0f};
// Standing just above the button at the bottom of the screen.
constexpr float FIGURE_Y = -0.9f;

void BuildWorld(engine::Runtime& runtime) {
    engine::GameObject* cameraObject = runtime.CreateObject("Main Camera");
    cameraObject->GetTransform().localPosition = {0.0f, 0.0f, -CAMERA_DISTANCE};
    cameraObject->AddComponent<engine::Camera>();

    engine::GameObject* world = runtime.CreateObject("World");
    engine::GameObject* background = runtime.CreateObject("background", world);
    auto* backgroundSprite = background->AddComponent<engine::SpriteRenderer>();
    backgroundSprite->sprite = PlaceholderScene::BACKGROUND_SPRITE;
    backgroundSprite->size = BACKGROUND_SIZE;
    // Far below the figure, whose order is left at its default, so the background stays behind it
    // although both lie on the plane z = 0.
    backgroundSprite->sortingOrder = -100;

    engine::GameObject* figure = runtime.CreateObject("santa", world);
    figure->GetTransform().localPosition = {0.0f, FIGURE_Y, 0.0f};
    auto* figureSprite = figure->AddComponent<engine::SpriteRenderer>();
    figureSprite->sprite = PlaceholderScene::FIGURE_SPRITE;
    figureSprite->size = FIGURE_SIZE;
}

// Both anchors are the same point, so the rectangle does not stretch with its parent and sizeDelta
// is its actual size: the title stays 1400 by 140 canvas units on every screen.
engine::RectTransform* AddRect(engine::GameObject* object, Vec2 anchor, Vec2 position, Vec2 size) {
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->anchorMin = anchor;
    rect->anchorMax = anchor;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

engine::Text* AddText(engine::GameObject* object, const char* content, int fontSize) {
    auto* text = object->AddComponent<engine::Text>();
    text->SetText(content);
    text->fontSize = fontSize;
    return text;
}

void BuildUi(engine::Runtime& runtime) {
    engine::GameObject* ui = runtime.CreateObject("UI");
    ui->AddComponent<engine::RectTransform>();
    ui->AddComponent<engine::Canvas>();

    engine::GameObject* title = runtime.CreateObject("txt_title", ui);
    AddRect(title, {0.5f, 1.0f}, {0.0f, -110.0f}, {1400.0f, 140.0f});
    AddText(title, "Jingle Works", 96)->bold = true;

    // Anchored to the bottom middle: on a 1280x720 screen its centre is pixel (640, 613) from the top left.
    engine::GameObject* buttonObject = runtime.CreateObject("btn_count", ui);
    AddRect(buttonObject, {0.5f, 0.0f}, {0.0f, 160.0f}, {520.0f, 150.0f});
    buttonObject->AddComponent<engine::Image>()->color = engine::Color::FromRgba8(196, 30, 58);
    auto* button = buttonObject->AddComponent<engine::Button>();
    // ClickCounter::Count finds the label by this name among the button's children, so renaming it
    // stops the label from updating.
    engine::GameObject* label = runtime.CreateObject("Text", buttonObject);
    label->AddComponent<engine::RectTransform>()->StretchToParent();
    AddText(label, "Click me", 56);

    auto* counter = buttonObject->AddComponent<ClickCounter>();
    // The listener keeps a plain pointer; the counter and the button are components of one object.
    button->onClick.AddListener([counter] { counter->Count(); });
}

}  // namespace

void ClickCounter::Count() {
    ++_clicks;
    GetRuntime().Log().Write("button clicked " + std::to_string(_clicks));
    // Without a child of that name the click is still counted and logged. A child that is found
    // must carry a Text component, since the result is used directly.
    if (engine::GameObject* label = Owner().FindChild("Text")) {
        label->GetComponent<engine::Text>()->SetText("Clicked " + std::to_string(_clicks));
    }
}

void PlaceholderScene::Build(engine::Runtime& runtime) {
    BuildWorld(runtime);
    BuildUi(runtime);
}
