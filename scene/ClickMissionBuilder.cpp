/*
 * Builds the click-mission card as a hidden child of the tap object and returns its ClickMission
 * component. The card holds an icon, a reward text, a counter over a fill bar and, below its lower
 * edge, two booster buttons with a timer on the same line. The parts that change during play are
 * stored in the component's fields, and the boosters call back into it. The order in which
 * siblings are made matters, since later ones lie over earlier ones.
 */
#include "scene/ClickMissionBuilder.h"

#include <string_view>

#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "play/ClickMission.h"
#include "play/QuickItem.h"
#include "scene/Layout.h"
#include "scene/QuickItemBuilder.h"

namespace {

using engine::GameObject;
using engine::Runtime;
using engine::Vec2;
using namespace ui_layout;

constexpr Vec2 LEFT{0.0f, 0.5f};
constexpr Vec2 TOP_RIGHT{1.0f, 1.0f};
constexpr Vec2 CARD_SIZE{280.0f, 116.0f};
// At the top of the right-hand column, under the settings button and above the quick menu, clear of the
// fever gauge left of it and of the town below. The two boosters stand side by side under the card and
// their timer takes their line while one runs (they are covered then); all are the card's children so
// they show with it.
constexpr Vec2 CARD_POSITION{-160.0f, -178.0f};
constexpr Vec2 BOOSTER_SIZE{136.0f, 56.0f};
// Measured from the card's centre: -(116 + 56) / 2 - 8 = -94. The card ends at -58 and the
// boosters start at -66, so 8 units stay free between them.
constexpr float BOOSTER_LINE_Y = -(CARD_SIZE.y + BOOSTER_SIZE.y) * 0.5f - 8.0f;
constexpr Vec2 FILL_SIZE{130.0f, 40.0f};
constexpr Vec2 COUNT_BACKING_SIZE{110.0f, 32.0f};

engine::Text* CardText(Runtime& runtime, std::string_view name, GameObject* parent, Vec2 position, Vec2 size,
                       int fontSize) {
    return AddText(Node(runtime, name, parent, CENTER, position, size), "", fontSize, TEXT_LIGHT);
}

// Makes one of the two boosters, which differ in name, side, icon, factor text and the flag passed
// on a click. The mission is captured by reference and must live as long as the button; it sits on
// the card that holds it.
QuickItem* BuildBooster(Runtime& runtime, GameObject* card, ClickMission& mission, bool isSuper) {
    // Gives (280 - 136) / 2 = 72, to the left for the normal booster and to the right for the
    // super one. The outer edges line up with the card's and a gap of 8 remains in the middle.
    const float x = (CARD_SIZE.x - BOOSTER_SIZE.x) * 0.5f * (isSuper ? 1.0f : -1.0f);
    engine::Button* button = AddButton(runtime, isSuper ? "btn_superBooster" : "btn_booster", card,
                                       {x, BOOSTER_LINE_Y}, BOOSTER_SIZE, "button", NEUTRAL_TINT);
    GameObject* object = &button->Owner();
    GameObject* icon = Node(runtime, "img_icon", object, LEFT, {30.0f, 0.0f}, {42.0f, 42.0f});
    AddImage(icon, isSuper ? "icon_goldenmana" : "icon_mana", engine::Color::White(), false)->preserveAspect =
        true;
    AddText(Node(runtime, "txt_coef", object, CENTER, {20.0f, 0.0f}, {84.0f, 50.0f}), isSuper ? "x10" : "x5",
            32, TEXT_DARK)
        ->bold = true;
    QuickItem* item = AddQuickItem(runtime, button, 38);
    button->onClick.AddListener([&mission, isSuper] { mission.OnClickClickMissionBooster(isSuper); });
    return item;
}

// The timer is as wide as the card and as high as a booster, so it covers both buttons exactly. It
// starts hidden, with empty texts, until the mission shows it.
void BuildTimer(Runtime& runtime, GameObject* card, ClickMission& mission) {
    const Vec2 size{CARD_SIZE.x, BOOSTER_SIZE.y};
    GameObject* timer = Node(runtime, "clickMissionItemTimer", card, CENTER, {0.0f, BOOSTER_LINE_Y}, size);
    AddImage(timer, "panel_dark", READOUT_TINT, false);
    GameObject* icon =
        Node(runtime, "img_manaIconToClickMissionItemTimer", timer, LEFT, {40.0f, 0.0f}, {48.0f, 48.0f});
    // The normal booster's icon is only the starting picture; the image is kept in the mission so
    // that it can be changed for the super booster.
    mission.img_manaIconToClickMissionItemTimer = AddImage(icon, "icon_mana", engine::Color::White(), false);
    mission.img_manaIconToClickMissionItemTimer->preserveAspect = true;
    mission.txt_coefToClickMissionItemTimer =
        CardText(runtime, "txt_coefToClickMissionItemTimer", timer, {-5.0f, 0.0f}, {70.0f, 50.0f}, 32);
    mission.txt_remainedTimeToClickMissionItemTimer = CardText(
        runtime, "txt_remainedTimeToClickMissionItemTimer", timer, {60.0f, 0.0f}, {70.0f, 50.0f}, 32);
    timer->SetActive(false);
    mission.clickMissionItemTimer = timer;
}

}  // namespace

ClickMission* BuildClickMission(Runtime& runtime, GameObject* tap) {
    GameObject* card = Node(runtime, "ClickMission", tap, TOP_RIGHT, CARD_POSITION, CARD_SIZE);
    AddImage(card, "panel_dark", READOUT_TINT, true);
    auto* mission = card->AddComponent<ClickMission>();

    GameObject* icon = Node(runtime, "img_albaIcon", card, LEFT, {44.0f, -12.0f}, {68.0f, 68.0f});
    // The first worker's icon is a starting picture, and the field lets the mission replace it.
    mission->img_albaIcon = AddImage(icon, "alba_icon0", engine::Color::White(), false);
    mission->img_albaIcon->preserveAspect = true;
    mission->txt_reward = CardText(runtime, "txt_reward", card, {0.0f, 38.0f}, {270.0f, 40.0f}, 28);
    mission->txt_reward->color = TEXT_GOLD;
    mission->txt_coef = CardText(runtime, "txt_coef", card, {108.0f, -20.0f}, {56.0f, 44.0f}, 30);
    mission->txt_coef->bold = true;
    // Only the text's own object is hidden, so the factor can be shown without touching the rest
    // of the card.
    mission->txt_coef->Owner().SetActive(false);

    // The bar spans -55 to 75 around the card's centre. That fits between the icon, which ends at
    // -62, and the factor text, which starts at 80.
    GameObject* track = Node(runtime, "img_fillTrack", card, CENTER, {10.0f, -20.0f}, FILL_SIZE);
    AddImage(track, "panel_dark", TRACK_TINT, false);
    GameObject* fill = Stretched(runtime, "img_fill", track);
    mission->img_fill = AddImage(fill, "", MARK_TINT, false);
    // A filled image shows only part of itself, from nothing at 0 to the whole bar at 1, so
    // progress is set through the fill amount and the object keeps its size.
    mission->img_fill->type = engine::eImageType::Filled;
    mission->img_fill->fillMethod = engine::eFillMethod::Horizontal;
    mission->img_fill->SetFillAmount(0.0f);
    // The count sits on a dark backing of its own: the yellow fill behind it would swallow light text.
    GameObject* countBacking = Node(runtime, "CountBacking", track, CENTER, {}, COUNT_BACKING_SIZE);
    AddImage(countBacking, "panel_dark", READOUT_TINT, false);
    // Made after the fill and the backing so that it lies on top of both. The text shrinks to one
    // line because large counts would otherwise run past the backing.
    mission->txt_clickCnt =
        ShrinkToLine(CardText(runtime, "txt_clickCnt", track, {}, COUNT_BACKING_SIZE, 28));
    mission->rt_particlePos = Node(runtime, "rt_particlePos", card, CENTER, {0.0f, 0.0f}, {10.0f, 10.0f});

    // The normal booster comes first and the super one second, so the index matches the isSuper
    // flag: 0 for false, 1 for true.
    mission->clickMissionBoosterItem = {BuildBooster(runtime, card, *mission, false),
                                        BuildBooster(runtime, card, *mission, true)};
    // Comes after the boosters so that the timer lies over them; built earlier, it would be behind
    // the buttons it has to cover.
    BuildTimer(runtime, card, *mission);
    // Hidden last, and since the boosters and the timer are children of the card, one call hides
    // them too.
    card->SetActive(false);
    return mission;
}
