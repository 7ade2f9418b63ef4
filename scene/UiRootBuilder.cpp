/*
 * Assembles the game's screen-space interface in code, object by object, with no scene data to
 * load. Each helper creates an object under its parent, adds the components and returns what the
 * caller must keep, so the references end up in the fields of UIManager and Popups. The order in
 * which children are created is also their draw order, so moving a call changes what covers what.
 * BuildUiRoot runs the sequence: templates and presentation managers first, then the removal of an
 * earlier root, then the new canvas and its contents.
 */
#include "scene/UiRootBuilder.h"

#include <array>
#include <string>
#include <vector>

#include "platform/engine/AudioSource.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Runtime.h"
#include "scene/AchievementPopupBuilder.h"
#include "scene/AdsCheckPopupBuilder.h"
#include "scene/AlbaReinforcementPopupBuilder.h"
#include "scene/AttendancePopupBuilder.h"
#include "scene/BlindMessageBuilder.h"
#include "scene/BuffBoardBuilder.h"
#include "scene/ChainStorePopupBuilder.h"
#include "scene/ConfirmPopupBuilder.h"
#include "scene/DailyRewardsBuilder.h"
#include "scene/ExitPanelBuilder.h"
#include "scene/FunctionCheckPopupBuilder.h"
#include "scene/GetGoldAdsPopupBuilder.h"
#include "scene/LaterPopupsBuilder.h"
#include "scene/Layout.h"
#include "scene/MessageBoardBuilder.h"
#include "scene/NonConnectRewardPopupBuilder.h"
#include "scene/RatingPopupBuilder.h"
#include "scene/SaveModeCoverBuilder.h"
#include "scene/StorePanelBuilder.h"
#include "scene/Templates.h"
#include "ui/ObjectManager.h"
#include "ui/ParticleManager.h"
#include "ui/PopupMgr.h"
#include "ui/Popups.h"
#include "ui/SoundManager.h"
#include "ui/SpriteManager.h"
#include "ui/UIManager.h"

namespace {

using engine::GameObject;
using engine::Runtime;
using engine::Vec2;
using namespace ui_layout;

constexpr std::string_view LOADING_TERM = "Loading";
constexpr std::string_view TITLE_TERM = "GameTitle";

constexpr Vec2 REFERENCE{1920.0f, 1080.0f};
constexpr Vec2 READOUT_SIZE{220.0f, 76.0f};
// Measured from the top edge to the panel's centre: with a height of 76, a read-out covers 22 to
// 98 units below the edge.
constexpr float READOUT_Y = -60.0f;
// The right-most 140 units of the top bar stay free for the settings button; the daily-mana button
// stands left of the mana read-out. The whole row fits right of the gold read-out from 4:3 on.
constexpr float GOLDEN_MANA_X = -250.0f;
// With panels 220 wide, mana spans -590 to -370 and golden mana -360 to -140 from the right edge,
// which leaves a gap of 10 between them. A change to READOUT_SIZE.x means moving both positions.
constexpr float MANA_X = -480.0f;

// Copied in this order into SoundManager::sound, so reordering moves clips to other positions
// there. The size is written out: an extra name fails to compile, while a missing one leaves an
// empty string at the end.
const std::array<std::string, 6> EFFECT_CLIPS = {"effect_touch",       "effect_deerjump", "effect_deerappear",
                                                 "effect_buttonclick", "effect_coin",     "effect_pop"};
const std::array<std::string, 2> MUSIC_CLIPS = {"music0", "music1"};

void BuildSpriteManager(Runtime& runtime) {
    auto* sprites = runtime.CreateObject("SpriteManager")->AddComponent<SpriteManager>();
    sprites->spr_teddy = "coin";
    sprites->spr_mana = "icon_mana";
    sprites->spr_goldenMana = "icon_goldenmana";
    sprites->spr_santaIcon = "icon_santa";
    // The slot is the numeric value of the asset type, not the position in the loop, so the order
    // of All() does not matter, but spr_assetIcons needs a slot for each type listed.
    for (const AssetKind& kind : AssetKinds::All()) {
        sprites->spr_assetIcons[static_cast<size_t>(ToInt(kind.type))] = NumberedNames(kind.icon, kind.count);
    }
    // Chain stores carry a second set of pictures, the buildings. It has the same count as their
    // icons, so one index fits both lists.
    const AssetKind& chainStore = AssetKinds::Of(eAssetType::ChainStore);
    sprites->spr_chainStoreBuildingIcons = NumberedNames(chainStore.figure, chainStore.count);
    // Order matters: the normal gauge comes first, the full one second.
    sprites->spr_giftMaxGages = {"gauge_gift", "gauge_gift_full"};
    sprites->spr_ads = "icon_ads";
    sprites->spr_autoClick = "icon_autoclick";
    sprites->spr_makeGiftTimeBooster = "icon_makegifttime";
    sprites->spr_clickBooster = "icon_clickbooster";
    sprites->spr_goldBooster = "icon_goldbooster";
    sprites->spr_albaGiftLv = "icon_albagiftlv";
    sprites->spr_makeGiftLv = "icon_makegiftlv";
    sprites->spr_keepGiftLv = "icon_keepgiftlv";
    sprites->spr_lock = "icon_lock";
    sprites->color_affordable = engine::Color::FromRgba8(255, 236, 170);
    sprites->color_standard = engine::Color::FromRgba8(200, 200, 200);
    sprites->color_affordableMax = engine::Color::FromRgba8(170, 220, 255);
}

// Music and effects get an AudioSource each, on child objects of their own, so the looping track
// and the short sounds do not share a source's settings.
void BuildSoundManager(Runtime& runtime) {
    GameObject* object = runtime.CreateObject("SoundManager");
    auto* sound = object->AddComponent<SoundManager>();
    auto* bgmusic = runtime.CreateObject("bgmusic", object)->AddComponent<engine::AudioSource>();
    bgmusic->loop = true;
    sound->bgmusic = bgmusic;
    sound->effect = runtime.CreateObject("effect", object)->AddComponent<engine::AudioSource>();
    sound->sound.assign(EFFECT_CLIPS.begin(), EFFECT_CLIPS.end());
    sound->music.assign(MUSIC_CLIPS.begin(), MUSIC_CLIPS.end());
}

// Hands over template names, not objects.
void BuildParticleManager(Runtime& runtime) {
    auto* particles = runtime.CreateObject("ParticleManager")->AddComponent<ParticleManager>();
    particles->_coin = std::string(PARTICLE_COIN_TEMPLATE);
    particles->_touchEffect = std::string(PARTICLE_TOUCH_EFFECT_TEMPLATE);
    particles->_smoke = std::string(PARTICLE_SMOKE_TEMPLATE);
    particles->_clickMission = std::string(PARTICLE_CLICK_MISSION_TEMPLATE);
}

// A reloaded scene brings a fresh UI: the surviving root of the last scene goes, so that every builder
// adding to "UI" finds the new one.
void ReplacePreviousUiRoot(Runtime& runtime) {
    if (UIManager* previous = UIManager::Instance()) {
        previous->Owner().Destroy();
        // Clears the registration as well, so nothing reaches the old manager through the
        // singleton after its root has been given up. On a first load there is no previous manager
        // and both steps are skipped.
        runtime.Singletons().Set<UIManager>(nullptr);
    }
}

GameObject* BuildCanvas(Runtime& runtime) {
    GameObject* ui = runtime.CreateObject("UI");
    ui->AddComponent<engine::RectTransform>()->StretchToParent();
    auto* canvas = ui->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::eRenderMode::ScreenSpaceOverlay;
    canvas->referenceResolution = REFERENCE;
    // Halfway between the two: a screen's width and its height count equally when it differs from
    // the reference.
    canvas->matchWidthOrHeight = 0.5f;
    return ui;
}

// Returns the text so that the caller can store it; "0" stands there until a value is written. The
// panel hangs from the top right corner, hence the negative x.
engine::Text* BuildReadout(Runtime& runtime, GameObject* ui, std::string_view panelName,
                           std::string_view iconName, std::string_view icon, std::string_view textName,
                           float x) {
    GameObject* panel = Node(runtime, panelName, ui, {1.0f, 1.0f}, {x, READOUT_Y}, READOUT_SIZE);
    AddImage(panel, "panel_dark", READOUT_TINT, false);
    // The icon is centred at 68 / 2 + 6 = 40, so it spans 6 to 74 of the panel's 220 units.
    constexpr float iconSize = 68.0f;
    GameObject* iconObject =
        Node(runtime, iconName, panel, {0.0f, 0.5f}, {iconSize * 0.5f + 6.0f, 0.0f}, {iconSize, iconSize});
    AddImage(iconObject, icon, engine::Color::White(), false)->preserveAspect = true;
    // The text starts at 80, 6 units after the icon, and is 220 - 80 - 6 = 134 wide. Its centre is
    // therefore at 147 and it ends at 214, with the same margin of 6 on the right.
    constexpr float textLeft = iconSize + 12.0f;
    constexpr float textWidth = READOUT_SIZE.x - textLeft - 6.0f;
    GameObject* textObject = Node(runtime, textName, panel, {0.0f, 0.5f}, {textLeft + textWidth * 0.5f, 0.0f},
                                  {textWidth, READOUT_SIZE.y});
    return ShrinkToLine(AddText(textObject, "0", 40, TEXT_LIGHT, engine::eTextAnchor::MiddleLeft));
}

// The popup layer draws its children in order: the dimmer first, so that every popup draws over it, then
// the popups, then the notices and covers that must stay on top of any popup.
Popups* BuildPopups(Runtime& runtime, GameObject* ui) {
    GameObject* layer = Stretched(runtime, "Popups", ui);
    auto* popups = layer->AddComponent<Popups>();
    // The dimmer takes the touches meant for the game.
    popups->_blind = HiddenStretched(runtime, "_blind", layer);
    // Leaves AddImage's last argument at its default, unlike the decorative pictures, which pass
    // false.
    AddImage(popups->_blind, "", DIM);
    BuildFunctionCheckPopup(runtime, *popups);
    BuildConfirmPopup(runtime, *popups);
    BuildLaterPopups(runtime, *popups);
    BuildGetManaPopup(runtime, *popups);
    BuildAttendancePopup(runtime, *popups);
    BuildAchievementPopup(runtime, *popups);
    BuildAlbaReinforcementPopup(runtime, *popups);
    BuildBuffBoard(runtime, *popups);
    BuildAlba20Msg(runtime, *popups);
    BuildStorePanel(runtime, *popups);
    BuildAdsCheckPopup(runtime, *popups);
    BuildGetGoldAdsPopup(runtime, *popups);
    BuildRatingPopup(runtime, *popups);
    BuildChainStorePopup(runtime, *popups);
    // Outside the stack with its own dimmer, over every stacked popup (attendance opens with it at the
    // start, and is seen once the offline reward is taken), under the exit panel and the notices.
    BuildNonConnectRewardPopup(runtime, *popups);
    // From here on the calls go from lower to higher: the exit panel, the message board, the blind
    // message, and the save-mode cover above everything else in this layer.
    BuildExitPanel(runtime, *popups);
    BuildMessageBoard(runtime, *popups);
    BuildBlindMessage(runtime, *popups);
    BuildSaveModeCover(runtime, *popups);
    return popups;
}

// Made with Stretched rather than HiddenStretched, so it is showing as soon as it is built;
// UIManager keeps the reference.
GameObject* BuildLoadingCover(Runtime& runtime, GameObject* ui) {
    GameObject* cover = Stretched(runtime, "_loadingBlind", ui);
    AddImage(cover, "", LOADING_TINT);
    // The night sky of the town behind the game's title and its Santa.
    AddImage(Stretched(runtime, "img_sky", cover), "background", engine::Color::White(), false);
    // Heights are offsets from the centre and must not overlap: the title covers 210 to 390, the
    // Santa -170 to 190 and the loading line -315 to -205. All stay within the 540 units above and
    // below the centre at the reference size.
    GameObject* title = Node(runtime, "txt_title", cover, CENTER, {0.0f, 300.0f}, {1600.0f, 180.0f});
    engine::Text* titleText = TermText(title, TITLE_TERM, 140, TEXT_GOLD);
    titleText->bold = true;
    ShrinkToFit(titleText);
    GameObject* santa = Node(runtime, "img_santa", cover, CENTER, {0.0f, 10.0f}, {360.0f, 360.0f});
    AddImage(santa, "icon_santa", engine::Color::White(), false)->preserveAspect = true;
    // On a dark backing: below the Santa the art is white snow.
    GameObject* backing = Node(runtime, "img_loading", cover, CENTER, {0.0f, -260.0f}, {560.0f, 110.0f});
    AddImage(backing, "panel_dark", READOUT_TINT, false);
    // A child of the backing, so it takes the backing's size and draws over it.
    GameObject* text = Stretched(runtime, "txt_loading", backing);
    ShrinkToFit(TermText(text, LOADING_TERM, 56, TEXT_LIGHT));
    return cover;
}

// The order sets the layers: read-outs and achievement button at the bottom, popups over them,
// particles over the popups, and the loading cover last so that it hides everything made before
// it.
void BuildUiManager(Runtime& runtime, GameObject* ui) {
    auto* manager = ui->AddComponent<UIManager>();
    manager->txt_mana = BuildReadout(runtime, ui, "ManaPanel", "img_mana", "icon_mana", "txt_mana", MANA_X);
    manager->txt_goldenMana = BuildReadout(runtime, ui, "GoldenManaPanel", "img_goldenMana",
                                           "icon_goldenmana", "txt_goldenMana", GOLDEN_MANA_X);
    BuildAchievementButton(runtime, ui);
    manager->_popups = BuildPopups(runtime, ui);
    manager->_uiParticleParent = Stretched(runtime, "_uiParticleParent", ui);
    manager->_loadingBlind = BuildLoadingCover(runtime, ui);
}

}  // namespace

void BuildUiRoot(engine::Runtime& runtime) {
    RegisterTemplates(runtime);
    BuildSpriteManager(runtime);
    BuildSoundManager(runtime);
    BuildParticleManager(runtime);
    runtime.CreateObject("ObjectManager")->AddComponent<ObjectManager>();
    runtime.CreateObject("PopupMgr")->AddComponent<PopupMgr>();
    // Must come before BuildCanvas: otherwise two objects named "UI" would exist side by side, and
    // a builder looking the root up by name could attach its panel to the old one.
    ReplacePreviousUiRoot(runtime);
    // The canvas is finished before BuildUiManager starts, because it is that call's argument. The
    // world-map panel looks for "UI" by name and logs an error without it, so this has to run
    // before BuildWorld.
    BuildUiManager(runtime, BuildCanvas(runtime));
}
