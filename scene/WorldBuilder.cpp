#include "scene/WorldBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "data/AlbaConfig.h"
#include "data/Config.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Button.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Text.h"
#include "scene/Layout.h"
#include "ui/ButtonClick.h"
#include "ui/ButtonClickSound.h"
#include "ui/ObjectSpawner.h"
#include "ui/Rotate.h"
#include "ui/WorldPosUpDown.h"
#include "world/GiftGage.h"
#include "world/GiftObj.h"
#include "world/Interior13.h"
#include "world/Picking.h"
#include "world/SantaWorldmap.h"
#include "world/ShowMovePerformance.h"
#include "world/Snow.h"
#include "world/SpeechBalloon.h"
#include "world/SpeechBalloonContainer.h"
#include "world/WorldAlba.h"
#include "world/WorldAlbas.h"
#include "world/WorldManager.h"
#include "world/WorldMap.h"
#include "world/WorldObject.h"
#include "world/WorldObjectParent.h"
#include "world/WorldSkillEffect.h"
#include "world/WorldUIManager.h"

namespace {

using engine::GameObject;
using engine::Runtime;
using engine::Vec2;
using engine::Vec3;
using ui_layout::Numbered;

// The camera sits 10 units in front of the world plane: at 60° a 16:9 screen shows 20.5 × 11.5 units,
// and the pan limits reach 3 units further sideways zoomed out, 10 (and 4.5 up and down) zoomed in. On
// narrower screens the limits reach further still, so the background covers ±19 × ±7.5.
constexpr float CAMERA_DISTANCE = 10.0f;
// About one world unit of view per 60 pixels of finger movement at 60 frames per second.
constexpr float DRAG_SPEED = 1.0f;
constexpr Vec2 BACKGROUND_SIZE{38.0f, 15.0f};

constexpr std::string_view BALLOON_LEFT_SPRITE = "balloon";
constexpr std::string_view BALLOON_RIGHT_SPRITE = "balloon_right";
constexpr std::string_view WORLD_MAP_TERM = "WorldMap";
constexpr std::string_view WORLD_MAP_PURCHASED_TERM = "WorldMapPurchased";
constexpr float WORLD_MAP_CLOSE_MARGIN = 10.0f;
constexpr int WORLD_MAP_PLACE_CNT = 6;

// Draw order from the back: background, skyline, furniture, paddock, tree decorations, then the workers'
// back rank and their front rank with Santa. Each worker's happiness item, level decorations and gift draw
// just above the worker, under the rank in front.
constexpr int BACKGROUND_ORDER = -100;
constexpr int ALBA_BACK_ORDER = 0;
constexpr int ALBA_FRONT_ORDER = 20;
constexpr int HAPPINESS_ABOVE_ALBA = 3;
constexpr int DECORATION_ABOVE_ALBA = 6;
constexpr int GIFT_ABOVE_ALBA = 8;
constexpr int EFFECT_ORDER = 90;

enum class eMotion { Still, Breathe, Bob, Swing };

// The thirteenth interior and the seventh, which moves this far aside while the thirteenth is there.
constexpr int INTERIOR_13_INDEX = 12;
constexpr int INTERIOR_7_INDEX = 6;
constexpr Vec3 INTERIOR_7_ASIDE{0.0f, 0.55f, 0.0f};

// The town is composed for the narrowest screen (4:3, 15.4 × 11.5 units at the default camera) and for
// the main screen's panels: the read-outs and the fever gauge take the sky above y ≈ 2.2, the quick menu
// and the menu button the right edge beyond x ≈ 5. So everything stands within x −7.5 … 5 and
// y −5.7 … 2.1, from the back: chain stores on the far hill, factories on the near one, the tree, the
// open workshop with its furniture and the reindeer paddock on the ground, the workers in front. Wider
// screens show more of the landscape around it. The backdrop draws the ground lines these rows use.

// Evenly spaced places along a line, the first at x = leftX.
struct Line {
    float leftX;
    float stepX;
    float y;
};

// The rank-th place of a line of `count`, counted from the place nearest the middle of the view outwards
// (the left one first on a tie): the first, cheapest item of a row is where the player looks first.
float NearestFirstX(const Line& line, int count, int rank) {
    auto x = [&line](int k) { return line.leftX + line.stepX * static_cast<float>(k); };
    for (int k = 0; k < count; ++k) {
        int nearer = 0;
        for (int j = 0; j < count; ++j) {
            const float dj = std::abs(x(j));
            const float dk = std::abs(x(k));
            nearer += dj < dk || (dj == dk && j < k) ? 1 : 0;
        }
        if (nearer == rank) {
            return x(k);
        }
    }
    return x(rank);
}

// Where a kind's figures stand: the first wrapAt on the first line, the rest on the second.
struct AssetRow {
    eAssetType kind;
    const char* groupName;
    const char* figureName;
    const char* sprite;
    int count;
    Line first;
    int wrapAt;
    Line second;
    Vec2 size;
    int sortingOrder;
    eMotion motion;

    Vec3 Position(int i) const {
        if (i < wrapAt) {
            return {NearestFirstX(first, wrapAt, i), first.y};
        }
        return {NearestFirstX(second, count - wrapAt, i - wrapAt), second.y};
    }
};

const std::array<AssetRow, 5> ASSET_ROWS{{
    // On the far hill, whose ridge runs at y = 1.0.
    {.kind = eAssetType::ChainStore,
     .groupName = "ChainStores",
     .figureName = "ChainStore",
     .sprite = "chainstore_building",
     .count = Config::CHAINSTORE_CNT,
     .first = {-6.55f, 1.5f, 1.55f},
     .wrapAt = Config::CHAINSTORE_CNT,
     .second = {},
     .size = {1.1f, 1.1f},
     .sortingOrder = -60,
     .motion = eMotion::Breathe},
    // On the near hill, whose ridge runs at y = 0.1, above the workshop's roof.
    {.kind = eAssetType::Factory,
     .groupName = "Factories",
     .figureName = "Factory",
     .sprite = "factory",
     .count = Config::FACTORY_CNT,
     .first = {-6.9f, 1.1f, 0.6f},
     .wrapAt = Config::FACTORY_CNT,
     .second = {},
     .size = {1.0f, 1.0f},
     .sortingOrder = -50,
     .motion = eMotion::Breathe},
    // Inside the open workshop: seven on the gallery along the back wall, six on the floor.
    {.kind = eAssetType::Interior,
     .groupName = "Interiors",
     .figureName = "Interior",
     .sprite = "interior",
     .count = Config::INTERIOR_CNT,
     .first = {-4.9f, 0.92f, -1.0f},
     .wrapAt = 7,
     .second = {-4.44f, 0.92f, -1.95f},
     .size = {0.8f, 0.8f},
     .sortingOrder = -40,
     .motion = eMotion::Still},
    // The paddock on the right of the workshop: four on the snow in front, where the first reindeer stands
    // out, three in the stable behind.
    {.kind = eAssetType::Deer,
     .groupName = "Deers",
     .figureName = "Deer",
     .sprite = "deer",
     .count = Config::DEER_CNT,
     .first = {1.9f, 0.86f, -2.05f},
     .wrapAt = 4,
     .second = {2.75f, 0.88f, -1.0f},
     .size = {1.1f, 1.1f},
     .sortingOrder = -30,
     .motion = eMotion::Bob},
    // On the branches of the tree on the left of the workshop.
    {.kind = eAssetType::TreeDeco,
     .groupName = "TreeDecoes",
     .figureName = "TreeDeco",
     .sprite = "treedeco",
     .count = Config::TREE_DECO_CNT,
     .first = {-7.25f, 0.4f, -1.75f},
     .wrapAt = 4,
     .second = {-7.05f, 0.4f, -1.0f},
     .size = {0.42f, 0.42f},
     .sortingOrder = -25,
     .motion = eMotion::Swing},
}};

// The workers stand around Santa in two ranks; those whose balloons point left stand on his left, so
// their balloons open towards the middle of the screen. The back rank stands between the front one's
// workers.
constexpr float ALBA_FRONT_Y = -4.8f;
constexpr float ALBA_BACK_Y = -3.3f;
constexpr std::array<Vec2, AlbaConfig::ALBA_CNT> ALBA_POS{{{-1.55f, ALBA_FRONT_Y},
                                                           {1.55f, ALBA_FRONT_Y},
                                                           {-3.05f, ALBA_FRONT_Y},
                                                           {3.05f, ALBA_FRONT_Y},
                                                           {-4.55f, ALBA_FRONT_Y},
                                                           {-6.05f, ALBA_FRONT_Y},
                                                           {-2.3f, ALBA_BACK_Y},
                                                           {4.3f, ALBA_FRONT_Y},
                                                           {2.3f, ALBA_BACK_Y},
                                                           {3.8f, ALBA_BACK_Y},
                                                           {-3.8f, ALBA_BACK_Y}}};
constexpr Vec2 ALBA_SIZE{1.3f, 1.7f};
constexpr Vec2 SANTA_SIZE{1.9f, 2.45f};
// Santa's feet on the front rank's line.
constexpr Vec3 SANTA_POS{0.0f, ALBA_FRONT_Y - (ALBA_SIZE.y - SANTA_SIZE.y) * 0.5f, 0.0f};
constexpr Vec2 HAPPINESS_OFFSET{0.62f, -0.55f};
constexpr Vec2 HAPPINESS_SIZE{0.6f, 0.6f};
// Large enough to hit with a finger.
constexpr Vec2 GIFT_SIZE{0.55f, 0.55f};
// The two ranks stand so close that a worker's only free room is its own body at mid-height: the other
// rank's heads and feet, the neighbours, Santa and the happiness items take the rest. So the gauge stands
// on the worker's body below the face with its count above it, and the gift waits at the hand on the
// side with more room.
// Beside the hand and a little up, clear of the happiness item below it and of the neighbour's gift even
// at the top of its pulse.
constexpr Vec2 GIFT_BESIDE{0.42f, 0.2f};
constexpr Vec2 GIFT_GAGE_OFFSET{0.0f, -0.4f};
// One gauge for each worker, on the world canvas (100 canvas units to a world unit).
constexpr int GIFT_GAGE_CNT = AlbaConfig::ALBA_CNT;
constexpr float CANVAS_PER_UNIT = 100.0f;
constexpr Vec2 GIFT_GAGE_SIZE{44.0f, 44.0f};
constexpr Vec2 GIFT_COUNT_SIZE{60.0f, 24.0f};
constexpr Vec2 GIFT_COUNT_POSITION{0.0f, GIFT_GAGE_SIZE.y * 0.5f + GIFT_COUNT_SIZE.y * 0.5f + 2.0f};
// The tap marker sits on the gauge's upper corner, inside the worker's outline.
constexpr Vec2 CLICK_ICON_SIZE{26.0f, 26.0f};
constexpr Vec2 CLICK_ICON_POSITION{20.0f, 18.0f};
constexpr float COIN_POPUP_RISE_FROM = 40.0f;
constexpr float COIN_POPUP_RISE = 50.0f;
constexpr float COIN_POPUP_SECONDS = 0.9f;
constexpr std::string_view GIFT_GAGE_BACK_SPRITE = "button_round";

int AlbaOrder(int index) {
    return ALBA_POS[static_cast<size_t>(index)].y > ALBA_FRONT_Y ? ALBA_BACK_ORDER : ALBA_FRONT_ORDER;
}

GameObject* Child(Runtime& runtime, std::string_view name, GameObject* parent, Vec3 localPosition) {
    GameObject* object = runtime.CreateObject(std::string(name), parent);
    object->GetTransform().localPosition = localPosition;
    return object;
}

engine::SpriteRenderer* AddSprite(GameObject* object, std::string_view sprite, Vec2 size, int sortingOrder) {
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = std::string(sprite);
    renderer->size = size;
    renderer->sortingOrder = sortingOrder;
    return renderer;
}

// Idle motions of a figure's body; a per-figure phase keeps neighbours from moving in step.
void AddMotion(GameObject* body, eMotion motion, int index) {
    const float duration = 1.4f + 0.15f * static_cast<float>(index % 4);
    switch (motion) {
        case eMotion::Still:
            return;
        case eMotion::Bob: {
            auto* bob = body->AddComponent<WorldPosUpDown>();
            bob->_speed = 0.3f;
            bob->_upPoint = 0.12f;
            bob->_downPoint = -0.04f;
            return;
        }
        case eMotion::Breathe:
        case eMotion::Swing: {
            const bool swing = motion == eMotion::Swing;
            engine::AnimationClip clip;
            clip.duration = duration;
            clip.apply = [swing](GameObject& object, float t) {
                const float wave = std::sin(t * 6.2831853f);
                if (swing) {
                    object.GetTransform().localEulerAngles.z = 8.0f * wave;
                } else {
                    object.GetTransform().localScale = {1.0f - 0.015f * wave, 1.0f + 0.03f * wave, 1.0f};
                }
            };
            body->AddComponent<engine::Animator>()->AddState("Idle", std::move(clip));
            return;
        }
    }
}

void BuildMainCamera(Runtime& runtime) {
    GameObject* cameraObject = runtime.CreateObject("Main Camera");
    cameraObject->GetTransform().localPosition = {0.0f, 0.0f, -CAMERA_DISTANCE};
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = Picking::DEFAULT_FOV;
    camera->backgroundColor = engine::Color::FromRgba8(18, 30, 62);
    cameraObject->AddComponent<Picking>()->SetDragSpeed(DRAG_SPEED);
}

GameObject* BuildSpeechBalloon(Runtime& runtime, GameObject* parent) {
    GameObject* root = runtime.CreateObject("SpeechBalloon", parent);
    auto* rect = root->AddComponent<engine::RectTransform>();
    // The balloon stands on its anchor point.
    rect->pivot = {0.5f, 0.0f};
    // Room for three lines of speech at the text's size.
    rect->sizeDelta = {340.0f, 150.0f};
    engine::Image* image = ui_layout::AddImage(ui_layout::Stretched(runtime, "img_speechBalloon", root),
                                               BALLOON_LEFT_SPRITE, engine::Color::White(), false);
    GameObject* textObject = ui_layout::Stretched(runtime, "txt_speech", root);
    auto* textRect = textObject->GetComponent<engine::RectTransform>();
    textRect->sizeDelta = {-36.0f, -44.0f};
    textRect->anchoredPosition = {0.0f, 10.0f};
    engine::Text* text = ui_layout::ShrinkToFit(ui_layout::AddText(textObject, "", 26, ui_layout::TEXT_DARK));
    auto* balloon = root->AddComponent<SpeechBalloon>();
    balloon->SetParts(text, image);
    balloon->SetSprites(std::string(BALLOON_LEFT_SPRITE), std::string(BALLOON_RIGHT_SPRITE));
    return root;
}

void BuildWorldCanvas(Runtime& runtime, GameObject* world) {
    GameObject* canvasObject = runtime.CreateObject("WorldCanvas", world);
    auto* rect = canvasObject->AddComponent<engine::RectTransform>();
    constexpr float unitsPerPixel = 1.0f / CANVAS_PER_UNIT;
    rect->sizeDelta = {BACKGROUND_SIZE.x / unitsPerPixel, BACKGROUND_SIZE.y / unitsPerPixel};
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::eRenderMode::WorldSpace;
    canvas->worldUnitsPerPixel = unitsPerPixel;
    auto* manager = canvasObject->AddComponent<WorldUIManager>();

    GameObject* containerObject = ui_layout::Stretched(runtime, "SpeechBalloonContainer", canvasObject);
    auto* container = containerObject->AddComponent<SpeechBalloonContainer>();
    container->SetTemplate(std::string(SPEECH_BALLOON_TEMPLATE));
    manager->SetSpeechBalloons(container);

    // Under the balloons, so a worker's speech covers its own gauge.
    GameObject* gagesObject = ui_layout::Stretched(runtime, "GiftGageContainer", canvasObject);
    gagesObject->SetAsFirstSibling();
    auto* gages = gagesObject->AddComponent<ObjectSpawner>();
    gages->_template = std::string(GIFT_GAGE_TEMPLATE);
    gages->_maxCount = GIFT_GAGE_CNT;
    manager->SetGiftGages(gages);
}

// The coin pop-up over a gauge rises and grows, then hides until the next collection.
engine::Animator* AddCoinPopupAnimation(GameObject* popup) {
    auto* animator = popup->AddComponent<engine::Animator>();
    engine::AnimationClip hidden;
    hidden.apply = [](GameObject& object, float) { object.GetTransform().localScale = {0.0f, 0.0f, 1.0f}; };
    animator->AddState("Hidden", std::move(hidden));
    engine::AnimationClip show;
    show.duration = COIN_POPUP_SECONDS;
    show.loop = false;
    show.next = "Hidden";
    show.apply = [](GameObject& object, float t) {
        const float grow = t < 0.2f ? t / 0.2f : 1.0f;
        object.GetTransform().localScale = {grow, grow, 1.0f};
        if (auto* rect = object.GetComponent<engine::RectTransform>()) {
            rect->anchoredPosition = {0.0f, COIN_POPUP_RISE_FROM + COIN_POPUP_RISE * t};
        }
    };
    animator->AddState(std::string(GiftGage::SHOW_TRIGGER), std::move(show));
    animator->AddTrigger(std::string(GiftGage::SHOW_TRIGGER), std::string(GiftGage::SHOW_TRIGGER));
    return animator;
}

GameObject* BuildGiftGage(Runtime& runtime, GameObject* parent) {
    GameObject* root = runtime.CreateObject("GiftGage", parent);
    root->AddComponent<engine::RectTransform>()->sizeDelta = GIFT_GAGE_SIZE;
    auto* gage = root->AddComponent<GiftGage>();
    ui_layout::AddImage(ui_layout::Stretched(runtime, "img_back", root), GIFT_GAGE_BACK_SPRITE,
                        ui_layout::TRACK_TINT, false);
    gage->img_fill = ui_layout::AddImage(ui_layout::Stretched(runtime, "img_fill", root), "gauge_gift",
                                         engine::Color::White(), false);
    gage->img_fill->type = engine::eImageType::Filled;
    gage->img_fill->fillMethod = engine::eFillMethod::Radial360;
    gage->img_fill->fillAmount = 0.0f;
    GameObject* count = ui_layout::Node(runtime, "txt_collectableGiftCnt", root, ui_layout::CENTER,
                                        GIFT_COUNT_POSITION, GIFT_COUNT_SIZE);
    ui_layout::AddImage(count, "panel_dark", ui_layout::READOUT_TINT, false);
    gage->txt_collectableGiftCnt = ui_layout::ShrinkToLine(
        ui_layout::AddText(ui_layout::Stretched(runtime, "Text", count), "", 20, ui_layout::TEXT_LIGHT));
    gage->txt_collectableGiftCnt->bold = true;

    GameObject* icon =
        ui_layout::Node(runtime, "clickIcon", root, ui_layout::CENTER, CLICK_ICON_POSITION, CLICK_ICON_SIZE);
    ui_layout::AddImage(icon, "finger_hint", engine::Color::White(), false)->preserveAspect = true;
    icon->SetActive(false);
    gage->clickIcon = icon;

    GameObject* popup = ui_layout::Node(runtime, "coinPopup", root, ui_layout::CENTER,
                                        {0.0f, COIN_POPUP_RISE_FROM}, {200.0f, 44.0f});
    GameObject* coin =
        ui_layout::Node(runtime, "img_coin", popup, {0.0f, 0.5f}, {20.0f, 0.0f}, {38.0f, 38.0f});
    ui_layout::AddImage(coin, "coin", engine::Color::White(), false);
    gage->txt_gold =
        ui_layout::AddText(ui_layout::Stretched(runtime, "txt_gold", popup), "", 26, ui_layout::TEXT_GOLD);
    gage->txt_gold->bold = true;
    gage->anim_coin = AddCoinPopupAnimation(popup);
    return root;
}

// The anchors every worker and Santa carry; `balloonSide` is +1 for a balloon opening to the right.
WorldAlba* AddAlbaAnchors(Runtime& runtime, GameObject* figure, Vec2 bodySize, float balloonSide) {
    auto* alba = figure->AddComponent<WorldAlba>();
    const float top = bodySize.y * 0.5f;
    alba->SetSpeechBalloonPos(
        Child(runtime, "trs_speechBalloonPos", figure, {0.9f * balloonSide, top + 0.25f}));
    alba->SetSmokePos(Child(runtime, "trs_smokePos", figure, {0.0f, -top + 0.3f}));
    return alba;
}

WorldAlba* BuildSanta(Runtime& runtime, GameObject* world) {
    GameObject* santa = Child(runtime, WorldAlba::SANTA_NAME, world, SANTA_POS);
    GameObject* body = Child(runtime, "Body", santa, {});
    AddSprite(body, "santa", SANTA_SIZE, ALBA_FRONT_ORDER);
    AddMotion(body, eMotion::Breathe, 0);
    return AddAlbaAnchors(runtime, santa, SANTA_SIZE, 1.0f);
}

// A level decoration; it arrives with its own show when the worker reaches its level.
GameObject* BuildLevelDecoration(Runtime& runtime, std::string_view name, GameObject* figure, Vec3 position,
                                 std::string_view sprite, int sortingOrder) {
    GameObject* decoration = Child(runtime, name, figure, position);
    decoration->SetActive(false);
    AddSprite(decoration, sprite, {0.42f, 0.42f}, sortingOrder);
    decoration->AddComponent<ShowMovePerformance>();
    return decoration;
}

// The free width beside worker `index` towards `side` (+1 right, -1 left): to the nearest figure of its
// rank, Santa included in the front one.
float RoomBeside(int index, float side) {
    const Vec2 at = ALBA_POS[static_cast<size_t>(index)];
    float room = BACKGROUND_SIZE.x;
    const auto narrow = [&](float x, float halfWidth) {
        const float gap = (x - at.x) * side;
        if (gap > 0.0f) {
            room = std::min(room, gap - halfWidth - ALBA_SIZE.x * 0.5f);
        }
    };
    for (const Vec2& other : ALBA_POS) {
        if (other.y == at.y) {
            narrow(other.x, ALBA_SIZE.x * 0.5f);
        }
    }
    if (at.y == ALBA_FRONT_Y) {
        narrow(SANTA_POS.x, SANTA_SIZE.x * 0.5f);
    }
    return room;
}

float GiftSide(int index) {
    // Equal room, as the evenly spaced workers have, keeps the gift on the left.
    constexpr float SAME = 0.01f;
    return RoomBeside(index, 1.0f) > RoomBeside(index, -1.0f) + SAME ? 1.0f : -1.0f;
}

WorldAlba* BuildAlba(Runtime& runtime, GameObject* group, int index) {
    const Vec2 place = ALBA_POS[static_cast<size_t>(index)];
    GameObject* figure = Child(runtime, Numbered("Alba", index), group, {place.x, place.y});
    figure->SetActive(false);
    GameObject* body = Child(runtime, "Body", figure, {});
    const int order = AlbaOrder(index);
    AddSprite(body, Numbered("alba", index), ALBA_SIZE, order);
    AddMotion(body, eMotion::Breathe, index);

    const bool opensRight = SpeechBalloon::PointsLeft(index);
    WorldAlba* alba = AddAlbaAnchors(runtime, figure, ALBA_SIZE, opensRight ? 1.0f : -1.0f);
    const float top = ALBA_SIZE.y * 0.5f;
    alba->SetGiftGagePos(Child(runtime, "trs_giftGagePos", figure, {GIFT_GAGE_OFFSET.x, GIFT_GAGE_OFFSET.y}));
    // The gift gauge shows the gift once gifts are made.
    GameObject* gift = Child(runtime, "giftObj", figure, {GIFT_BESIDE.x * GiftSide(index), GIFT_BESIDE.y});
    gift->SetActive(false);
    AddSprite(gift, "gift", GIFT_SIZE, order + GIFT_ABOVE_ALBA);
    alba->SetGiftObj(gift->AddComponent<GiftObj>());

    const Vec3 starPos{-0.5f, top - 0.25f};
    GameObject* star = BuildLevelDecoration(runtime, "lvOpenObj1", figure, starPos, "sparkle",
                                            order + DECORATION_ABOVE_ALBA);
    star->AddComponent<Rotate>()->_rotateSpeed = 45.0f;
    GameObject* ribbon = BuildLevelDecoration(runtime, "lvOpenObj2", figure, {0.5f, top - 0.25f},
                                              "fever_decoration", order + DECORATION_ABOVE_ALBA);
    alba->SetLevelOpenObjects(star, ribbon);
    return alba;
}

WorldAlbas* BuildAlbas(Runtime& runtime, GameObject* world) {
    GameObject* groupObject = runtime.CreateObject("Albas", world);
    auto* group = groupObject->AddComponent<WorldAlbas>();
    for (int i = 0; i < AlbaConfig::ALBA_CNT; ++i) {
        group->AddObj(BuildAlba(runtime, groupObject, i));
    }
    return group;
}

// An asset figure: the root carries the figure and its arrival show, the body its picture and motion.
WorldObject* BuildAssetFigure(Runtime& runtime, GameObject* group, std::string name, Vec3 position,
                              std::string_view sprite, Vec2 size, int sortingOrder, eMotion motion,
                              int index) {
    GameObject* figure = Child(runtime, name, group, position);
    figure->SetActive(false);
    GameObject* body = Child(runtime, "Body", figure, {});
    AddSprite(body, sprite, size, sortingOrder);
    AddMotion(body, motion, index);
    figure->AddComponent<ShowMovePerformance>();
    return figure->AddComponent<WorldObject>();
}

// The thirteenth interior stands where the seventh would hide it; the seventh steps aside meanwhile.
void AddInterior13(Runtime& runtime, WorldObjectParent& group, GameObject& figure, const AssetRow& row) {
    auto* mover = figure.AddComponent<Interior13>();
    WorldObject* seventh = group.GetObj(INTERIOR_7_INDEX);
    mover->_interior7 = seventh != nullptr ? &seventh->Owner() : nullptr;
    const Vec3 place = row.Position(INTERIOR_7_INDEX);
    mover->_onDisabledPosOfInterior7 =
        Child(runtime, "_onDisabledPosOfInterior7", group.Owner().Parent(), place);
    mover->_onEnabledPosOfInterior7 =
        Child(runtime, "_onEnabledPosOfInterior7", group.Owner().Parent(), place + INTERIOR_7_ASIDE);
}

WorldObjectParent* BuildAssetRow(Runtime& runtime, GameObject* world, const AssetRow& row) {
    GameObject* groupObject = runtime.CreateObject(row.groupName, world);
    auto* group = groupObject->AddComponent<WorldObjectParent>(row.kind);
    for (int i = 0; i < row.count; ++i) {
        WorldObject* figure =
            BuildAssetFigure(runtime, groupObject, Numbered(row.figureName, i), row.Position(i),
                             Numbered(row.sprite, i), row.size, row.sortingOrder, row.motion, i);
        if (row.kind == eAssetType::Interior && i == INTERIOR_13_INDEX) {
            AddInterior13(runtime, *group, figure->Owner(), row);
        }
        if (row.kind == eAssetType::ChainStore) {
            // Each chain store has its own Santa at the door.
            GameObject* keeper = Child(runtime, "StoreSanta", &figure->Owner(), {0.4f, -0.3f});
            AddSprite(keeper, Numbered("chainstore_santa", i), {0.45f, 0.45f}, row.sortingOrder + 1);
        }
        group->AddObj(figure);
    }
    return group;
}

// Each happiness item stands at the feet of the worker it belongs to.
WorldObjectParent* BuildHappinesses(Runtime& runtime, GameObject* world) {
    GameObject* groupObject = runtime.CreateObject("Happinesses", world);
    auto* group = groupObject->AddComponent<WorldObjectParent>(eAssetType::Happiness);
    for (int i = 0; i < Config::HAPPINESS_CNT; ++i) {
        const Vec2 place = ALBA_POS[static_cast<size_t>(i)] + HAPPINESS_OFFSET;
        group->AddObj(BuildAssetFigure(runtime, groupObject, Numbered("Happiness", i), {place.x, place.y},
                                       Numbered("happiness", i), HAPPINESS_SIZE,
                                       AlbaOrder(i) + HAPPINESS_ABOVE_ALBA, eMotion::Bob, i));
    }
    return group;
}

void BuildSnows(Runtime& runtime, GameObject* world, WorldManager& manager) {
    GameObject* snows = runtime.CreateObject("Snows", world);
    constexpr std::array<float, 3> SNOW_X{-10.0f, 0.0f, 10.0f};
    for (size_t i = 0; i < SNOW_X.size(); ++i) {
        GameObject* emitter = Child(runtime, Numbered("Snow", static_cast<int>(i)), snows, {SNOW_X[i], 7.0f});
        // Hidden before the particles are added, so they do not start falling during the build.
        emitter->SetActive(false);
        auto* particles = emitter->AddComponent<engine::ParticleSystem>();
        particles->sprite = "snowflake";
        particles->loop = true;
        particles->duration = 5.0f;
        particles->emissionRate = Snow::BASE_EMISSION_RATE;
        particles->startLifetime = 10.0f;
        particles->startSpeed = 0.8f;
        particles->gravity = 0.15f;
        particles->disableWhenDone = false;
        manager.AddSnow(emitter->AddComponent<Snow>());
    }
}

GameObject* BuildBoosterEffect(Runtime& runtime, std::string_view name, GameObject* parent, float rate,
                               float size, engine::Color color) {
    GameObject* effect = Child(runtime, name, parent, {});
    effect->SetActive(false);
    auto* particles = effect->AddComponent<engine::ParticleSystem>();
    particles->sprite = "sparkle";
    particles->color = color;
    particles->loop = true;
    particles->emissionRate = rate;
    particles->startSize = size;
    particles->startLifetime = 1.2f;
    particles->startSpeed = 2.5f;
    particles->disableWhenDone = false;
    particles->sortingOrder = EFFECT_ORDER;
    return effect;
}

void BuildSkillEffect(Runtime& runtime, GameObject* world, WorldManager& manager) {
    GameObject* object = Child(runtime, "SkillEffect", world, SANTA_POS);
    auto* skillEffect = object->AddComponent<WorldSkillEffect>();
    skillEffect->SetEffects(
        BuildBoosterEffect(runtime, "2xEffect", object, 10.0f, 0.35f, engine::Color::White()),
        BuildBoosterEffect(runtime, "5xEffect", object, 25.0f, 0.5f, {1.0f, 0.85f, 0.3f, 1.0f}));
    manager.SetSkillEffect(skillEffect);
}

// A reloaded scene brings a fresh world: the surviving one of the last scene goes, with its managers.
void ReplacePreviousWorld(Runtime& runtime) {
    if (WorldManager* previous = WorldManager::Instance()) {
        previous->Owner().Destroy();
        runtime.Singletons().Set<WorldManager>(nullptr);
        runtime.Singletons().Set<WorldUIManager>(nullptr);
    }
}

void BuildWorldRoot(Runtime& runtime) {
    ReplacePreviousWorld(runtime);
    GameObject* world = runtime.CreateObject("World");
    auto* manager = world->AddComponent<WorldManager>();
    AddSprite(Child(runtime, "background", world, {}), "background", BACKGROUND_SIZE, BACKGROUND_ORDER);
    for (const AssetRow& row : ASSET_ROWS) {
        manager->SetGroup(BuildAssetRow(runtime, world, row));
    }
    manager->SetGroup(BuildAlbas(runtime, world));
    manager->SetSanta(BuildSanta(runtime, world));
    manager->SetGroup(BuildHappinesses(runtime, world));
    BuildSnows(runtime, world, *manager);
    BuildSkillEffect(runtime, world, *manager);
    BuildWorldCanvas(runtime, world);
}

void RegisterTemplatesOfWorld(Runtime& runtime) {
    runtime.GetResources().Register(
        std::string(SPEECH_BALLOON_TEMPLATE),
        [](Runtime& rt, GameObject* parent) { return BuildSpeechBalloon(rt, parent); });
    runtime.GetResources().Register(std::string(GIFT_GAGE_TEMPLATE), BuildGiftGage);
}

void BuildWorldMapPlace(Runtime& runtime, GameObject* panelObject, SantaWorldmap& panel, int index) {
    constexpr Vec2 placeSize{400.0f, 300.0f};
    const Vec2 position{-440.0f + 440.0f * static_cast<float>(index % 3),
                        130.0f - 340.0f * static_cast<float>(index / 3)};
    GameObject* placeObject = ui_layout::Node(runtime, Numbered("WorldMap", index), panelObject,
                                              ui_layout::CENTER, position, placeSize);
    ui_layout::AddImage(placeObject, Numbered("worldmap_place", index), engine::Color::White(), false);

    engine::Button* button = ui_layout::AddButton(runtime, "btn_purchase", placeObject, {0.0f, -110.0f},
                                                  {300.0f, 80.0f}, "button", ui_layout::NEUTRAL_TINT);
    GameObject* coin =
        ui_layout::Node(runtime, "img_coin", &button->Owner(), {0.0f, 0.5f}, {40.0f, 0.0f}, {52.0f, 52.0f});
    ui_layout::AddImage(coin, "coin", engine::Color::White(), false);
    engine::Text* cost =
        ui_layout::AddLabel(runtime, "txt_cost", &button->Owner(), "", 36, ui_layout::TEXT_DARK);
    button->Owner().AddComponent<ButtonClick>();
    button->Owner().AddComponent<ButtonClickSound>();
    button->onClick.AddListener([&panel, index] { panel.OnClickPurchase(index); });

    GameObject* purchased = ui_layout::Node(runtime, "purchased", placeObject, ui_layout::CENTER,
                                            {0.0f, -110.0f}, {300.0f, 80.0f});
    purchased->SetActive(false);
    ui_layout::AddImage(purchased, "panel_dark", ui_layout::READOUT_TINT, false);
    ui_layout::TermLabel(runtime, "txt_purchased", purchased, WORLD_MAP_PURCHASED_TERM, 36,
                         ui_layout::TEXT_LIGHT);

    auto* place = placeObject->AddComponent<WorldMap>();
    place->SetParts(cost, &button->Owner(), purchased);
    panel.AddWorldMap(place);
}

// Opened from the story gallery; it waits hidden under the UI root until then.
void BuildWorldMapPanel(Runtime& runtime) {
    GameObject* ui = runtime.Find("UI");
    if (ui == nullptr) {
        runtime.Log().Error("the world-map panel needs the UI root built first");
        return;
    }
    GameObject* panelObject = ui_layout::Dialog(runtime, "SantaWorldmap", ui, ui_layout::PANEL_SIZE);
    GameObject* title =
        ui_layout::Node(runtime, "txt_title", panelObject, {0.5f, 1.0f}, {0.0f, -60.0f}, {900.0f, 90.0f});
    ui_layout::TermText(title, WORLD_MAP_TERM, 56, ui_layout::TEXT_DARK)->bold = true;
    ui_layout::AddCloseButton(runtime, panelObject, ui_layout::PANEL_SIZE, WORLD_MAP_CLOSE_MARGIN);

    auto* panel = panelObject->AddComponent<SantaWorldmap>();
    for (int i = 0; i < WORLD_MAP_PLACE_CNT; ++i) {
        BuildWorldMapPlace(runtime, panelObject, *panel, i);
    }
}

}  // namespace

void BuildWorld(engine::Runtime& runtime) {
    RegisterTemplatesOfWorld(runtime);
    BuildMainCamera(runtime);
    BuildWorldRoot(runtime);
    BuildWorldMapPanel(runtime);
}
