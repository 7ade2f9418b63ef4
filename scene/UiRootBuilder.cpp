#include "scene/UiRootBuilder.h"

#include <array>
#include <string>
#include <vector>

#include "core/GameServices.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Button.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Runtime.h"
#include "platform/services/Localization.h"
#include "scene/Templates.h"
#include "ui/BlindMessage.h"
#include "ui/ConfirmPopup.h"
#include "ui/ExitPanel.h"
#include "ui/FunctionCheckPopup.h"
#include "ui/MessageBoard.h"
#include "ui/ObjectManager.h"
#include "ui/ParticleManager.h"
#include "ui/PopupMgr.h"
#include "ui/Popups.h"
#include "ui/PopupsChild.h"
#include "ui/RemovePopupBtn.h"
#include "ui/SoundManager.h"
#include "ui/SpriteManager.h"
#include "ui/UIManager.h"

namespace ui_layout {

namespace {
constexpr float LABEL_MARGIN = 12.0f;
}

engine::GameObject* Node(engine::Runtime& runtime, std::string_view name, engine::GameObject* parent,
                         engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    return Node(runtime, name, parent, anchor, CENTER, position, size);
}

engine::GameObject* Node(engine::Runtime& runtime, std::string_view name, engine::GameObject* parent,
                         engine::Vec2 anchor, engine::Vec2 pivot, engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject* object = runtime.CreateObject(std::string(name), parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->anchorMin = anchor;
    rect->anchorMax = anchor;
    rect->pivot = pivot;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return object;
}

engine::GameObject* Stretched(engine::Runtime& runtime, std::string_view name, engine::GameObject* parent) {
    engine::GameObject* object = runtime.CreateObject(std::string(name), parent);
    object->AddComponent<engine::RectTransform>()->StretchToParent();
    return object;
}

engine::GameObject* HiddenNode(engine::Runtime& runtime, std::string_view name, engine::GameObject* parent,
                               engine::Vec2 size) {
    engine::GameObject* object = runtime.CreateObject(std::string(name), parent);
    object->SetActive(false);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->sizeDelta = size;
    return object;
}

engine::GameObject* HiddenStretched(engine::Runtime& runtime, std::string_view name,
                                    engine::GameObject* parent) {
    engine::GameObject* object = runtime.CreateObject(std::string(name), parent);
    object->SetActive(false);
    object->AddComponent<engine::RectTransform>()->StretchToParent();
    return object;
}

engine::Image* AddImage(engine::GameObject* object, std::string_view sprite, engine::Color color,
                        bool catchesTouches) {
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = std::string(sprite);
    image->color = color;
    image->raycastTarget = catchesTouches;
    return image;
}

engine::Text* AddText(engine::GameObject* object, std::string_view text, int fontSize, engine::Color color,
                      engine::eTextAnchor alignment) {
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    return label;
}

engine::Text* AddLabel(engine::Runtime& runtime, std::string_view name, engine::GameObject* parent,
                       std::string_view text, int fontSize, engine::Color color) {
    engine::GameObject* object = Stretched(runtime, name, parent);
    object->GetComponent<engine::RectTransform>()->sizeDelta = {-2 * LABEL_MARGIN, -2 * LABEL_MARGIN};
    return AddText(object, text, fontSize, color);
}

engine::Button* AddButton(engine::Runtime& runtime, std::string_view name, engine::GameObject* parent,
                          engine::Vec2 position, engine::Vec2 size, std::string_view sprite,
                          engine::Color tint, std::string_view label) {
    engine::GameObject* object = Node(runtime, name, parent, CENTER, position, size);
    AddImage(object, sprite, tint);
    auto* button = object->AddComponent<engine::Button>();
    if (!label.empty()) {
        AddLabel(runtime, "Text", object, label, 44, TEXT_DARK)->bold = true;
    }
    return button;
}

}  // namespace ui_layout

namespace {

using engine::GameObject;
using engine::Runtime;
using engine::Vec2;
using namespace ui_layout;

constexpr std::string_view CONFIRM_TERM = "Confirm";
constexpr std::string_view CANCEL_TERM = "Cancel";
constexpr std::string_view OK_TERM = "OK";
constexpr std::string_view EXIT_QUESTION_TERM = "Exit_Question";
constexpr std::string_view EXIT_CLOUD_TERM = "Exit_Cloud";
constexpr std::string_view EXIT_QUIT_TERM = "Exit_Quit";
constexpr std::string_view LOADING_TERM = "Loading";
constexpr std::string_view SAVE_MODE_TERM = "SaveMode_Message";

constexpr Vec2 REFERENCE{1920.0f, 1080.0f};
constexpr Vec2 DIALOG_SIZE{960.0f, 540.0f};
constexpr Vec2 PANEL_SIZE{1400.0f, 860.0f};
constexpr Vec2 DIALOG_BUTTON_SIZE{320.0f, 110.0f};
constexpr Vec2 CLOSE_BUTTON_SIZE{100.0f, 100.0f};
constexpr float DIALOG_BUTTON_Y = -170.0f;
constexpr float DIALOG_BUTTON_X = 190.0f;
constexpr Vec2 READOUT_SIZE{260.0f, 76.0f};
constexpr float READOUT_Y = -60.0f;
// The right-most 150 units of the top bar stay free for the settings button.
constexpr float GOLDEN_MANA_X = -300.0f;
constexpr float MANA_X = -580.0f;

const std::array<std::string, 6> EFFECT_CLIPS = {"effect_touch",       "effect_deerjump", "effect_deerappear",
                                                 "effect_buttonclick", "effect_coin",     "effect_pop"};
const std::array<std::string, 2> MUSIC_CLIPS = {"music0", "music1"};

std::string Term(std::string_view term) {
    return GameServices::Localization().Get(term);
}

std::vector<std::string> Numbered(std::string_view stem, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back(std::string(stem) + std::to_string(i));
    }
    return names;
}

void BuildSpriteManager(Runtime& runtime) {
    auto* sprites = runtime.CreateObject("SpriteManager")->AddComponent<SpriteManager>();
    sprites->spr_teddy = "coin";
    sprites->spr_mana = "icon_mana";
    sprites->spr_goldenMana = "icon_goldenmana";
    sprites->spr_santaIcon = "icon_santa";
    for (const AssetKind& kind : AssetKinds::All()) {
        sprites->spr_assetIcons[static_cast<size_t>(ToInt(kind.type))] = Numbered(kind.icon, kind.count);
    }
    const AssetKind& chainStore = AssetKinds::Of(eAssetType::ChainStore);
    sprites->spr_chainStoreBuildingIcons = Numbered(chainStore.figure, chainStore.count);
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
        runtime.Singletons().Set<UIManager>(nullptr);
    }
}

GameObject* BuildCanvas(Runtime& runtime) {
    GameObject* ui = runtime.CreateObject("UI");
    ui->AddComponent<engine::RectTransform>()->StretchToParent();
    auto* canvas = ui->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::eRenderMode::ScreenSpaceOverlay;
    canvas->referenceResolution = REFERENCE;
    canvas->matchWidthOrHeight = 0.5f;
    return ui;
}

engine::Text* BuildReadout(Runtime& runtime, GameObject* ui, std::string_view panelName,
                           std::string_view iconName, std::string_view icon, std::string_view textName,
                           float x) {
    GameObject* panel = Node(runtime, panelName, ui, {1.0f, 1.0f}, {x, READOUT_Y}, READOUT_SIZE);
    AddImage(panel, "panel_dark", {0.16f, 0.20f, 0.32f, 0.85f}, false);
    constexpr float iconSize = 68.0f;
    GameObject* iconObject =
        Node(runtime, iconName, panel, {0.0f, 0.5f}, {iconSize * 0.5f + 6.0f, 0.0f}, {iconSize, iconSize});
    AddImage(iconObject, icon, engine::Color::White(), false)->preserveAspect = true;
    GameObject* textObject = Node(runtime, textName, panel, {0.0f, 0.5f}, {iconSize + 6.0f + 90.0f, 0.0f},
                                  {170.0f, READOUT_SIZE.y});
    return AddText(textObject, "0", 40, TEXT_LIGHT, engine::eTextAnchor::MiddleLeft);
}

GameObject* Dialog(Runtime& runtime, std::string_view name, GameObject* layer, Vec2 size) {
    GameObject* dialog = HiddenNode(runtime, name, layer, size);
    AddImage(dialog, "panel", PANEL_TINT);
    return dialog;
}

engine::Text* DialogText(Runtime& runtime, std::string_view name, GameObject* dialog, Vec2 size) {
    GameObject* object = Node(runtime, name, dialog, CENTER, {0.0f, 60.0f}, size);
    return AddText(object, "", 44, TEXT_DARK);
}

void AddCloseButton(Runtime& runtime, GameObject* popup, Vec2 popupSize) {
    const Vec2 corner{popupSize.x * 0.5f - CLOSE_BUTTON_SIZE.x * 0.5f - 16.0f,
                      popupSize.y * 0.5f - CLOSE_BUTTON_SIZE.y * 0.5f - 16.0f};
    AddButton(runtime, "btn_close", popup, corner, CLOSE_BUTTON_SIZE, "button_close", CANCEL_TINT, "");
    popup->FindChild("btn_close")->AddComponent<RemovePopupBtn>();
}

FunctionCheckPopup* BuildFunctionCheckPopup(Runtime& runtime, GameObject* layer) {
    GameObject* dialog = Dialog(runtime, "_functionCheckPopup", layer, DIALOG_SIZE);
    auto* popup = dialog->AddComponent<FunctionCheckPopup>();
    popup->txt_description = DialogText(runtime, "txt_description", dialog, {860.0f, 280.0f});
    AddButton(runtime, "btn_confirm", dialog, {-DIALOG_BUTTON_X, DIALOG_BUTTON_Y}, DIALOG_BUTTON_SIZE,
              "button", CONFIRM_TINT, Term(CONFIRM_TERM))
        ->onClick.AddListener([popup] { popup->OnClickConfirm(); });
    AddButton(runtime, "btn_cancel", dialog, {DIALOG_BUTTON_X, DIALOG_BUTTON_Y}, DIALOG_BUTTON_SIZE, "button",
              CANCEL_TINT, Term(CANCEL_TERM))
        ->onClick.AddListener([popup] { popup->OnClickCancel(); });
    return popup;
}

ConfirmPopup* BuildConfirmPopup(Runtime& runtime, GameObject* layer) {
    GameObject* dialog = Dialog(runtime, "_confirmPopup", layer, DIALOG_SIZE);
    auto* popup = dialog->AddComponent<ConfirmPopup>();
    popup->txt_description = DialogText(runtime, "txt_description", dialog, {860.0f, 280.0f});
    AddButton(runtime, "btn_ok", dialog, {0.0f, DIALOG_BUTTON_Y}, DIALOG_BUTTON_SIZE, "button", CONFIRM_TINT,
              Term(OK_TERM));
    dialog->FindChild("btn_ok")->AddComponent<RemovePopupBtn>();
    return popup;
}

ExitPanel* BuildExitPanel(Runtime& runtime, GameObject* layer) {
    GameObject* dialog = Dialog(runtime, "_exitPanel", layer, DIALOG_SIZE);
    auto* panel = dialog->AddComponent<ExitPanel>();
    DialogText(runtime, "txt_description", dialog, {860.0f, 280.0f})->SetText(Term(EXIT_QUESTION_TERM));
    AddButton(runtime, "btn_cloud", dialog, {-DIALOG_BUTTON_X, DIALOG_BUTTON_Y}, DIALOG_BUTTON_SIZE, "button",
              NEUTRAL_TINT, Term(EXIT_CLOUD_TERM))
        ->onClick.AddListener([panel] { panel->OnClickCloud(); });
    AddButton(runtime, "btn_quit", dialog, {DIALOG_BUTTON_X, DIALOG_BUTTON_Y}, DIALOG_BUTTON_SIZE, "button",
              CANCEL_TINT, Term(EXIT_QUIT_TERM))
        ->onClick.AddListener([panel] { panel->OnClickQuit(); });
    AddCloseButton(runtime, dialog, DIALOG_SIZE);
    return panel;
}

MessageBoard* BuildMessageBoard(Runtime& runtime, GameObject* layer) {
    GameObject* board = runtime.CreateObject("_messageBoard", layer);
    board->SetActive(false);
    auto* rect = board->AddComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
    rect->anchoredPosition = {0.0f, -240.0f};
    rect->sizeDelta = {1200.0f, 120.0f};
    // A notice never blocks the game under it.
    AddImage(board, "panel_dark", {0.10f, 0.12f, 0.20f, 0.88f}, false);
    auto* message = board->AddComponent<MessageBoard>();
    message->messageText = AddLabel(runtime, "messageText", board, "", 42, TEXT_LIGHT);
    return message;
}

BlindMessage* BuildBlindMessage(Runtime& runtime, GameObject* layer) {
    GameObject* cover = HiddenStretched(runtime, "_blindMessage", layer);
    AddImage(cover, "", {0.0f, 0.0f, 0.0f, 0.75f});
    auto* blind = cover->AddComponent<BlindMessage>();
    GameObject* text = Node(runtime, "txt_message", cover, CENTER, {}, {1400.0f, 240.0f});
    blind->txt_message = AddText(text, "", 48, TEXT_LIGHT);
    return blind;
}

GameObject* BuildSaveModeCover(Runtime& runtime, GameObject* layer, Popups* popups) {
    GameObject* cover = HiddenStretched(runtime, "_saveModePopup", layer);
    AddImage(cover, "", {0.0f, 0.0f, 0.0f, 0.96f});
    cover->AddComponent<engine::Button>()->onClick.AddListener([popups] { popups->SetSaveModeOnOff(); });
    AddLabel(runtime, "txt_message", cover, Term(SAVE_MODE_TERM), 40, {0.6f, 0.6f, 0.6f, 1.0f});
    return cover;
}

// The popups whose screens come later: an empty panel with a close button, dimming where the popup
// will dim.
GameObject* Placeholder(Runtime& runtime, GameObject* layer, std::string_view name, bool dims) {
    GameObject* panel = Dialog(runtime, name, layer, PANEL_SIZE);
    if (dims) {
        panel->AddComponent<PopupsChild>();
    }
    AddCloseButton(runtime, panel, PANEL_SIZE);
    return panel;
}

// Outside the stack, so its close button hides it instead of popping the top popup.
GameObject* UnstackedPlaceholder(Runtime& runtime, GameObject* layer, std::string_view name) {
    GameObject* panel = Dialog(runtime, name, layer, PANEL_SIZE);
    const Vec2 corner{PANEL_SIZE.x * 0.5f - CLOSE_BUTTON_SIZE.x * 0.5f - 16.0f,
                      PANEL_SIZE.y * 0.5f - CLOSE_BUTTON_SIZE.y * 0.5f - 16.0f};
    AddButton(runtime, "btn_close", panel, corner, CLOSE_BUTTON_SIZE, "button_close", CANCEL_TINT, "")
        ->onClick.AddListener([panel] { panel->SetActive(false); });
    return panel;
}

void BuildLaterPopups(Runtime& runtime, GameObject* layer, Popups* popups) {
    popups->_getManaPopup = Placeholder(runtime, layer, "_getManaPopup", false);
    popups->_store = Placeholder(runtime, layer, "_store", true);
    popups->_nonConnectionRewardPopup = UnstackedPlaceholder(runtime, layer, "_nonConnectionRewardPopup");
    popups->_alba20Msg = Placeholder(runtime, layer, "_alba20Msg", false);
    popups->_achievementPopup = Placeholder(runtime, layer, "_achievementPopup", true);
    popups->_attendancePopup = Placeholder(runtime, layer, "_attendancePopup", true);
    popups->_explanationPopup = Placeholder(runtime, layer, "_explanationPopup", false);
    popups->_albaReinforcementPopup = Placeholder(runtime, layer, "_albaReinforcementPopup", true);
    popups->_adsCheckPopup = Placeholder(runtime, layer, "_adsCheckPopup", true);
    popups->_getGoldAdsPopup = Placeholder(runtime, layer, "_getGoldAdsPopup", true);
    popups->_chainStorePopup = Placeholder(runtime, layer, "_chainStorePopup", true);
    popups->_cloudSavePopup = Placeholder(runtime, layer, "_cloudSavePopup", false);
    popups->_ratingPopup = Placeholder(runtime, layer, "_ratingPopup", true);
}

Popups* BuildPopups(Runtime& runtime, GameObject* ui) {
    GameObject* layer = Stretched(runtime, "Popups", ui);
    auto* popups = layer->AddComponent<Popups>();
    // The dimmer comes first so that every popup draws over it; it takes the touches meant for the game.
    popups->_blind = HiddenStretched(runtime, "_blind", layer);
    AddImage(popups->_blind, "", DIM);
    popups->_functionCheckPopup = BuildFunctionCheckPopup(runtime, layer);
    popups->_confirmPopup = BuildConfirmPopup(runtime, layer);
    BuildLaterPopups(runtime, layer, popups);
    popups->_exitPanel = BuildExitPanel(runtime, layer);
    popups->_messageBoard = BuildMessageBoard(runtime, layer);
    popups->_blindMessage = BuildBlindMessage(runtime, layer);
    popups->_saveModePopup = BuildSaveModeCover(runtime, layer, popups);
    return popups;
}

GameObject* BuildLoadingCover(Runtime& runtime, GameObject* ui) {
    GameObject* cover = Stretched(runtime, "_loadingBlind", ui);
    AddImage(cover, "", engine::Color::FromRgba8(22, 58, 44));
    GameObject* text = Node(runtime, "txt_loading", cover, CENTER, {0.0f, -200.0f}, {1000.0f, 120.0f});
    AddText(text, Term(LOADING_TERM), 56, TEXT_LIGHT);
    return cover;
}

void BuildUiManager(Runtime& runtime, GameObject* ui) {
    auto* manager = ui->AddComponent<UIManager>();
    manager->txt_mana = BuildReadout(runtime, ui, "ManaPanel", "img_mana", "icon_mana", "txt_mana", MANA_X);
    manager->txt_goldenMana = BuildReadout(runtime, ui, "GoldenManaPanel", "img_goldenMana",
                                           "icon_goldenmana", "txt_goldenMana", GOLDEN_MANA_X);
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
    ReplacePreviousUiRoot(runtime);
    BuildUiManager(runtime, BuildCanvas(runtime));
}
