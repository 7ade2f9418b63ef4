#include "scene/PlayUiBuilder.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/engine/Animator.h"
#include "platform/engine/Button.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Slider.h"
#include "platform/engine/Text.h"
#include "play/Click.h"
#include "play/Fever.h"
#include "play/GoldDetail.h"
#include "play/GoldPerSec.h"
#include "play/TextFader.h"
#include "scene/ClickMissionBuilder.h"
#include "scene/Layout.h"
#include "ui/SpriteAnimation.h"
#include "ui/UIManager.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Runtime;
using engine::Vec2;
using ui_layout::CENTER;
using ui_layout::Node;
using ui_layout::Stretched;
using ui_layout::TEXT_GOLD;
using ui_layout::TEXT_LIGHT;

constexpr Vec2 TOP_LEFT{0.0f, 1.0f};

// The money read-outs stack down the top-left corner. They leave the rest of the top band, from 4:3 on,
// to the gold offer and the mana row and to the second row of controls beside them.
constexpr float READOUT_X = 40.0f;
constexpr float READOUT_WIDTH = 560.0f;
constexpr Vec2 GOLD_PANEL_SIZE{READOUT_WIDTH, 100.0f};
constexpr float GOLD_PANEL_Y = -30.0f;
constexpr float LINE_HEIGHT = 54.0f;
constexpr float LINE_MARGIN = 16.0f;
constexpr Vec2 DETAIL_SIZE{READOUT_WIDTH, 4 * LINE_HEIGHT + 24.0f};

// The gauge stands right of the read-outs, under the store and achievement buttons and left of the click
// mission, in two short lines (the level and its lights, then the bar) so that it ends above the town's
// highest row on every screen shape from 4:3 to 19.5:9.
constexpr Vec2 FEVER_SIZE{470.0f, 96.0f};
constexpr Vec2 FEVER_POSITION{READOUT_X + READOUT_WIDTH + 20.0f, -203.0f};
constexpr float LINE_GAP = 6.0f;
constexpr Vec2 LEVEL_BACKING_SIZE{280.0f, 44.0f};
constexpr Vec2 GAUGE_SIZE{FEVER_SIZE.x - 16.0f, FEVER_SIZE.y - LEVEL_BACKING_SIZE.y - LINE_GAP - 12.0f};
constexpr float LIGHT_SIZE = 26.0f;
constexpr float LIGHT_SPACING = 26.0f;
constexpr float COUNT_BACKING_WIDTH = 200.0f;

constexpr std::array<Color, Fever::LEVEL_CNT> FILL_COLORS{{
    {0.55f, 0.82f, 0.55f, 1.0f},
    {0.35f, 0.80f, 0.35f, 1.0f},
    {0.25f, 0.75f, 0.88f, 1.0f},
    {0.32f, 0.48f, 0.95f, 1.0f},
    {0.68f, 0.36f, 0.92f, 1.0f},
    {0.95f, 0.36f, 0.72f, 1.0f},
    {0.98f, 0.48f, 0.16f, 1.0f},
    {1.0f, 0.84f, 0.0f, 1.0f},
}};
constexpr std::array<Color, Fever::LEVEL_CNT> OUTLINE_COLORS{{
    {0.85f, 0.90f, 0.85f, 1.0f},
    {0.20f, 0.50f, 0.20f, 1.0f},
    {0.12f, 0.45f, 0.58f, 1.0f},
    {0.16f, 0.26f, 0.62f, 1.0f},
    {0.42f, 0.18f, 0.60f, 1.0f},
    {0.66f, 0.16f, 0.44f, 1.0f},
    {0.70f, 0.26f, 0.05f, 1.0f},
    {0.86f, 0.14f, 0.12f, 1.0f},
}};

// Nothing on the tap screen catches touches: a tap anywhere but on a control earns gold.
engine::Image* AddImage(GameObject* object, std::string_view sprite, Color color) {
    return ui_layout::AddImage(object, sprite, color, false);
}

engine::Text* AddText(GameObject* object, int fontSize, Color color, engine::eTextAnchor alignment) {
    return ui_layout::AddText(object, "", fontSize, color, alignment);
}

engine::Text* ReadoutLine(Runtime& runtime, std::string_view name, GameObject* parent, float y,
                          int fontSize) {
    // Inside the backing, a margin in from its edges.
    GameObject* line = Node(runtime, name, parent, TOP_LEFT, TOP_LEFT, {READOUT_X + LINE_MARGIN, y},
                            {READOUT_WIDTH - 2 * LINE_MARGIN, LINE_HEIGHT});
    return ui_layout::ShrinkToLine(AddText(line, fontSize, TEXT_LIGHT, engine::eTextAnchor::MiddleLeft));
}

// Holding the gold panel shows the card under the read-outs; the panel is a control, so a tap on it earns
// nothing.
void BuildGoldDetail(Runtime& runtime, GameObject* panel) {
    panel->GetComponent<engine::Image>()->raycastTarget = true;
    auto* detail = panel->AddComponent<GoldDetail>();
    engine::Button* button = ui_layout::Pressable(panel);
    button->onPress.AddListener([detail] { detail->PointerDown(); });
    button->onRelease.AddListener([detail] { detail->PointerUp(); });
    GameObject* card =
        Node(runtime, "_goldDetail", panel, {0.0f, 0.0f}, TOP_LEFT, {0.0f, -6.0f}, DETAIL_SIZE);
    AddImage(card, "panel_dark", ui_layout::READOUT_TINT);
    detail->txt_detail = ui_layout::ShrinkToLine(
        AddText(Stretched(runtime, "txt_detail", card), 34, TEXT_LIGHT, engine::eTextAnchor::MiddleCenter));
    detail->_card = card;
    card->SetActive(false);
}

void BuildReadouts(Runtime& runtime, GameObject* tap, Click& click, GoldPerSec& gps) {
    GameObject* panel =
        Node(runtime, "GoldPanel", tap, TOP_LEFT, TOP_LEFT, {READOUT_X, GOLD_PANEL_Y}, GOLD_PANEL_SIZE);
    AddImage(panel, "panel_dark", ui_layout::READOUT_TINT);
    GameObject* icon = Node(runtime, "img_gold", panel, {0.0f, 0.5f}, CENTER, {56.0f, 0.0f}, {76.0f, 76.0f});
    AddImage(icon, "coin", Color::White())->preserveAspect = true;
    GameObject* gold = Node(runtime, "goldDisplay", panel, {0.0f, 0.5f}, {0.0f, 0.5f}, {112.0f, 0.0f},
                            {READOUT_WIDTH - 130.0f, 90.0f});
    click.goldDisplay = AddText(gold, 52, TEXT_GOLD, engine::eTextAnchor::MiddleLeft);
    click.goldDisplay->bold = true;
    ui_layout::ShrinkToLine(click.goldDisplay);
    BuildGoldDetail(runtime, panel);

    const float below = GOLD_PANEL_Y - GOLD_PANEL_SIZE.y - 6.0f;
    // The smaller lines get a backing of their own so they read over snow and sky alike.
    GameObject* backing = Node(runtime, "ReadoutBacking", tap, TOP_LEFT, TOP_LEFT, {READOUT_X, below + 4.0f},
                               {READOUT_WIDTH, 3 * LINE_HEIGHT + 8.0f});
    AddImage(backing, "panel_dark", ui_layout::READOUT_BACKING_TINT);
    click.gpc = ReadoutLine(runtime, "gpc", tap, below, 36);
    gps.gpsDisplay = ReadoutLine(runtime, "gpsDisplay", tap, below - LINE_HEIGHT, 36);
    click.totalAssetsEarnedCost =
        ReadoutLine(runtime, "totalAssetsEarnedCost", tap, below - 2 * LINE_HEIGHT, 30);
}

void BuildFloatingScore(Runtime& runtime, GameObject* tap, Click& click) {
    GameObject* score = Node(runtime, "gpcScore", tap, CENTER, CENTER, {0.0f, 150.0f}, {900.0f, 120.0f});
    click.gpcScore = AddText(score, 84, TEXT_GOLD, engine::eTextAnchor::MiddleCenter);
    click.gpcScore->bold = true;
    click.gpcScore->color.a = 0.0f;
    score->AddComponent<TextFader>();
}

engine::AnimationClip PulseClip() {
    engine::AnimationClip clip;
    clip.duration = 1.2f;
    clip.loop = true;
    clip.apply = [](GameObject& object, float t) {
        const float wave = t < 0.5f ? t * 2.0f : (1.0f - t) * 2.0f;
        const float scale = 1.0f + 0.06f * wave;
        object.GetTransform().localScale = {scale, scale, 1.0f};
    };
    return clip;
}

// The lights line up right of the level, one lit per level reached.
void BuildFeverLights(Runtime& runtime, GameObject* content, Fever& fever) {
    const float firstX = LEVEL_BACKING_SIZE.x + 8.0f + LIGHT_SIZE * 0.5f;
    for (int i = 0; i < Fever::MAX_LEVEL; ++i) {
        GameObject* socket =
            Node(runtime, "light_socket" + std::to_string(i), content, TOP_LEFT, CENTER,
                 {firstX + LIGHT_SPACING * i, -LEVEL_BACKING_SIZE.y * 0.5f}, {LIGHT_SIZE, LIGHT_SIZE});
        AddImage(socket, "fever_light_off", Color::White());
        GameObject* light = Stretched(runtime, "_lights" + std::to_string(i), socket);
        AddImage(light, "fever_light_on", Color::White());
        auto* blink = light->AddComponent<SpriteAnimation>();
        blink->spr_animations = {"fever_light_on", "fever_light_off"};
        blink->_animationDelayBetweenNext = 0.25f;
        light->SetActive(false);
        fever._lights.push_back(light);
        fever.uiSprAnim_lights.push_back(blink);
    }
}

// The bar on the bottom line, in its outline and its garland, the count on a backing in its middle.
void BuildFeverBar(Runtime& runtime, GameObject* content, Fever& fever) {
    constexpr Vec2 BOTTOM_CENTER{0.5f, 0.0f};
    const Vec2 barCentre{0.0f, GAUGE_SIZE.y * 0.5f + 6.0f};
    // The garland pulses by a few percent, so it is drawn a little inside the gauge's own width.
    GameObject* decoration = Node(runtime, "_feverObj", content, BOTTOM_CENTER, CENTER, barCentre,
                                  {FEVER_SIZE.x - 30.0f, GAUGE_SIZE.y + 12.0f});
    AddImage(decoration, "fever_decoration", Color::White());
    fever.anim_feverObj = decoration->AddComponent<engine::Animator>();
    fever.anim_feverObj->AddState("Pulse", PulseClip());
    fever._feverObj = decoration;

    GameObject* outline =
        Node(runtime, "img_outLine", content, BOTTOM_CENTER, CENTER, barCentre, GAUGE_SIZE + Vec2{12, 12});
    fever.img_outLine = AddImage(outline, "panel", OUTLINE_COLORS[0]);
    GameObject* track = Node(runtime, "slider_fever", content, BOTTOM_CENTER, CENTER, barCentre, GAUGE_SIZE);
    AddImage(track, "panel_dark", ui_layout::TRACK_TINT);
    fever.slider_fever = track->AddComponent<engine::Slider>();
    fever.slider_fever->interactable = false;
    GameObject* fill = Stretched(runtime, "img_sliderFill", track);
    fever.img_sliderFill = AddImage(fill, "panel", FILL_COLORS[0]);
    fever.img_sliderFill->type = engine::eImageType::Filled;
    fever.img_sliderFill->fillMethod = engine::eFillMethod::Horizontal;
    fever.img_sliderFill->SetFillAmount(0.0f);

    // The count sits on a dark backing of its own: the fill takes every colour from pale green to yellow.
    GameObject* countBacking = Node(runtime, "CountBacking", content, BOTTOM_CENTER, CENTER, barCentre,
                                    {COUNT_BACKING_WIDTH, GAUGE_SIZE.y - 6.0f});
    AddImage(countBacking, "panel_dark", ui_layout::READOUT_TINT);
    GameObject* count = Stretched(runtime, "txt_levelUpNeedCnt", countBacking);
    fever.txt_levelUpNeedCnt =
        ui_layout::ShrinkToLine(AddText(count, 30, TEXT_LIGHT, engine::eTextAnchor::MiddleCenter));
}

void BuildFever(Runtime& runtime, GameObject* tap) {
    GameObject* feverObject = Node(runtime, "Fever", tap, TOP_LEFT, TOP_LEFT, FEVER_POSITION, FEVER_SIZE);
    auto* fever = feverObject->AddComponent<Fever>();
    fever->color_fillColorsToLevel = FILL_COLORS;
    fever->color_outLineToLevel = OUTLINE_COLORS;

    GameObject* content = Stretched(runtime, "_content", feverObject);
    fever->_content = content;
    BuildFeverBar(runtime, content, *fever);
    // The level sits on a dark backing of its own, whatever the town shows behind it.
    GameObject* levelBacking =
        Node(runtime, "LevelBacking", content, TOP_LEFT, TOP_LEFT, {}, LEVEL_BACKING_SIZE);
    AddImage(levelBacking, "panel_dark", ui_layout::READOUT_TINT);
    GameObject* coefficient = Stretched(runtime, "txt_coefficient", levelBacking);
    fever->txt_coefficient = AddText(coefficient, 30, TEXT_GOLD, engine::eTextAnchor::MiddleCenter);
    fever->txt_coefficient->bold = true;
    BuildFeverLights(runtime, content, *fever);
    content->SetActive(false);
}

}  // namespace

void BuildPlayUi(engine::Runtime& runtime) {
    GameObject* ui = runtime.Find("UI");
    if (ui == nullptr) {
        runtime.Log().Error("the tap screen needs the UI root \"UI\"");
        return;
    }
    GameObject* tap = Stretched(runtime, "Click", ui);
    // Under everything else of the UI root, so popups and the loading cover draw over the tap screen.
    tap->SetAsFirstSibling();
    auto* click = tap->AddComponent<Click>();
    auto* gps = tap->AddComponent<GoldPerSec>();
    click->gpsScript = gps;
    BuildReadouts(runtime, tap, *click, *gps);
    BuildFloatingScore(runtime, tap, *click);
    BuildFever(runtime, tap);
    click->fever = tap->FindChild("Fever")->GetComponent<Fever>();
    click->clickMission = BuildClickMission(runtime, tap);
    if (auto* manager = ui->GetComponent<UIManager>()) {
        manager->_click = click;
    }
}
