/*
 * Assembles the booster column and connects its clicks. BuildQuickMenu first replaces the
 * countdown manager, then creates the menu object with three booster rows and a fourth row shared
 * by two tap items and their timer. The three boosters handle their own clicks through
 * OnClickShowAd, while the tap items pass theirs to the menu with a flag that tells them apart.
 * The finished parts are stored in the menu's fields, and the menu is handed to the UI manager if
 * there is one.
 */
#include "scene/QuickMenuBuilder.h"

#include <string_view>

#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Runtime.h"
#include "play/AutoClickItem.h"
#include "play/CoroutineProcessManager.h"
#include "play/GiftPriceBoosterButton.h"
#include "play/MakeGiftTimeBoosterItem.h"
#include "play/QuickItem.h"
#include "play/QuickMenu.h"
#include "scene/Layout.h"
#include "scene/QuickItemBuilder.h"
#include "ui/UIManager.h"

namespace {

using engine::GameObject;
using engine::Runtime;
using engine::Vec2;
using namespace ui_layout;

constexpr Vec2 LEFT{0.0f, 0.5f};
constexpr Vec2 TOP_RIGHT{1.0f, 1.0f};
// The column on the right of the tap screen; the click mission keeps its top, so the quick menu's rows
// start below it and end above the menu button's finger hint, on the lowest screen (19.5:9) too.
constexpr Vec2 AREA_POSITION{-130.0f, 100.0f};
constexpr Vec2 AREA_SIZE{220.0f, 600.0f};
constexpr float FIRST_ROW_Y = 30.0f;
// With rows 70 high this leaves a gap of 8. Counting down from FIRST_ROW_Y, the row offsets are
// 30, -48, -126 and, for the tap row, -204.
constexpr float ROW_STEP = 78.0f;
constexpr Vec2 BOOSTER_SIZE{200.0f, 70.0f};
constexpr Vec2 TAP_ITEM_SIZE{96.0f, 70.0f};
constexpr Vec2 TIMER_SIZE{200.0f, 70.0f};
constexpr Vec2 MARK_SIZE{34.0f, 34.0f};
constexpr std::string_view AUTO_CLICK_TERM = "AutoClick";
constexpr std::string_view GIFT_PRICE_TERM = "GiftPriceBooster";
constexpr std::string_view MAKE_GIFT_TIME_TERM = "MakeGiftTimeBooster";

// The countdown manager of the last scene goes with it: its processes reach into that scene's objects.
void ReplacePreviousManager(Runtime& runtime) {
    // The old manager's object is destroyed and the singleton entry cleared before the new one is
    // created, so nothing can reach the old manager through Instance() in between. In the first
    // scene there is no previous manager and just the creation runs.
    if (CoroutineProcessManager* previous = CoroutineProcessManager::Instance()) {
        previous->Owner().Destroy();
        runtime.Singletons().Set<CoroutineProcessManager>(nullptr);
    }
    runtime.CreateObject("CoroutineProcessManager")->AddComponent<CoroutineProcessManager>();
}

// T is a booster component that has the fields btn, txt_remainedTime, remainedTimeBacking and
// img_exclamationMark and the method OnClickShowAd. They are filled in here by name, so a type
// that lacks one does not compile. The row counts from 0 at the top: row 2 gives 30 - 78 * 2 =
// -126.
template <class T>
T* BuildBooster(Runtime& runtime, GameObject* area, std::string_view name, std::string_view icon,
                std::string_view captionTerm, int row) {
    engine::Button* button =
        AddButton(runtime, name, area, {0.0f, FIRST_ROW_Y - ROW_STEP * static_cast<float>(row)}, BOOSTER_SIZE,
                  "button", NEUTRAL_TINT);
    GameObject* object = &button->Owner();
    GameObject* iconNode = Node(runtime, "img_icon", object, LEFT, {38.0f, 0.0f}, {56.0f, 56.0f});
    AddImage(iconNode, icon, engine::Color::White(), false)->preserveAspect = true;
    GameObject* captionNode = Node(runtime, "txt_caption", object, CENTER, {30.0f, 0.0f}, {126.0f, 60.0f});
    ShrinkToFit(TermText(captionNode, captionTerm, 26, TEXT_DARK))->bold = true;

    // The component sits on the button's own object, so the plain pointer captured by the click
    // listener below belongs to the same object as the button.
    auto* booster = object->AddComponent<T>();
    booster->btn = button;
    // The time left covers the caption on its own dark backing while the booster runs.
    GameObject* timeNode = Node(runtime, "txt_remainedTime", object, CENTER, {30.0f, 0.0f}, {126.0f, 56.0f});
    AddImage(timeNode, "panel_dark", READOUT_TINT, false);
    booster->txt_remainedTime = AddText(Stretched(runtime, "Text", timeNode), "", 34, TEXT_LIGHT);
    booster->txt_remainedTime->bold = true;
    booster->remainedTimeBacking = timeNode;
    // Hiding the backing hides the time text too, because the text is its child; the booster keeps
    // pointers to both.
    timeNode->SetActive(false);
    // Added last, so the mark draws over the time backing as well and stays visible at the
    // button's corner.
    GameObject* mark = Node(runtime, "img_exclamationMark", object, TOP_RIGHT, {-6.0f, -6.0f}, MARK_SIZE);
    AddImage(mark, "icon_ads", engine::Color::White(), false)->preserveAspect = true;
    booster->img_exclamationMark = mark;
    button->onClick.AddListener([booster] { booster->OnClickShowAd(); });
    return booster;
}

// Builds one half of the tap row. The offset is (200 - 96) / 2 = 52 to the right for the super
// item and to the left for the other, so the pair fills the width of a booster button with a gap
// of 8 between them.
QuickItem* BuildTapItem(Runtime& runtime, GameObject* area, QuickMenu& menu, bool isSuper, float y) {
    const float x =
        isSuper ? (BOOSTER_SIZE.x - TAP_ITEM_SIZE.x) / 2.0f : -(BOOSTER_SIZE.x - TAP_ITEM_SIZE.x) / 2.0f;
    engine::Button* button = AddButton(runtime, isSuper ? "btn_superGpcBooster" : "btn_gpcBooster", area,
                                       {x, y}, TAP_ITEM_SIZE, "button", NEUTRAL_TINT);
    GameObject* object = &button->Owner();
    GameObject* icon = Node(runtime, "img_icon", object, LEFT, {22.0f, 0.0f}, {34.0f, 34.0f});
    AddImage(icon, isSuper ? "icon_goldenmana" : "icon_mana", engine::Color::White(), false)->preserveAspect =
        true;
    engine::Text* coef = AddText(Node(runtime, "txt_coef", object, CENTER, {18.0f, 0.0f}, {58.0f, 56.0f}),
                                 isSuper ? "x10" : "x3", 28, TEXT_DARK);
    coef->bold = true;
    ShrinkToLine(coef);
    // Comes after the icon and the coefficient so that the dark cover and the count draw over
    // them.
    QuickItem* item = AddQuickItem(runtime, button, 34);
    // The reference is to the QuickMenu component on the area object, not to a local variable, so
    // it stays valid after the builder returns. The flag is copied.
    button->onClick.AddListener([&menu, isSuper] { menu.OnClickGPCBooster(isSuper); });
    return item;
}

// The timer has the row's full width, 200, so it spans both tap items and the gap between them.
// Coefficient and time start empty and are reached through the menu's fields.
void BuildTapTimer(Runtime& runtime, GameObject* area, QuickMenu& menu, float y) {
    GameObject* timer = Node(runtime, "gpcItemTimer", area, CENTER, {0.0f, y}, TIMER_SIZE);
    AddImage(timer, "panel_dark", READOUT_TINT, false);
    GameObject* icon =
        Node(runtime, "img_manaIconTogpcItemTimer", timer, LEFT, {36.0f, 0.0f}, {46.0f, 46.0f});
    menu.img_manaIconTogpcItemTimer = AddImage(icon, "icon_mana", engine::Color::White(), false);
    menu.img_manaIconTogpcItemTimer->preserveAspect = true;
    menu.txt_coefTogpcItemTimer =
        AddText(Node(runtime, "txt_coefTogpcItemTimer", timer, CENTER, {-5.0f, 0.0f}, {70.0f, 50.0f}), "", 30,
                TEXT_LIGHT);
    menu.txt_remainedTimeTogpcItemTimer =
        AddText(Node(runtime, "txt_remainedTimeTogpcItemTimer", timer, CENTER, {60.0f, 0.0f}, {70.0f, 50.0f}),
                "", 30, TEXT_LIGHT);
    timer->SetActive(false);
    menu.gpcItemTimer = timer;
}

}  // namespace

void BuildQuickMenu(Runtime& runtime) {
    // Runs before the UI check, so the manager is renewed even when there is no "UI" root and no
    // menu gets built.
    ReplacePreviousManager(runtime);
    GameObject* ui = runtime.Find("UI");
    if (ui == nullptr) {
        return;
    }
    GameObject* area = Node(runtime, "QuickMenu", ui, {1.0f, 0.5f}, AREA_POSITION, AREA_SIZE);
    // Puts the menu behind the children the UI root already has. Another builder that makes the
    // same call later goes behind the menu, so the order of the builders decides which is on top.
    area->SetAsFirstSibling();
    auto* menu = area->AddComponent<QuickMenu>();
    menu->autoClickBtn =
        BuildBooster<AutoClickItem>(runtime, area, "autoClickBtn", "icon_autoclick", AUTO_CLICK_TERM, 0);
    menu->giftPriceBoosterBtn = BuildBooster<GiftPriceBoosterButton>(runtime, area, "giftPriceBoosterBtn",
                                                                     "icon_goldbooster", GIFT_PRICE_TERM, 1);
    menu->makeGiftTimeBooster = BuildBooster<MakeGiftTimeBoosterItem>(
        runtime, area, "makeGiftTimeBooster", "icon_makegifttime", MAKE_GIFT_TIME_TERM, 2);
    const float tapY = FIRST_ROW_Y - ROW_STEP * 3.0f;
    // The order is fixed: index 0 is the normal tap item and index 1 the super one.
    menu->gpcItem = {BuildTapItem(runtime, area, *menu, false, tapY),
                     BuildTapItem(runtime, area, *menu, true, tapY)};
    // While a tap booster runs its two buttons are covered, and the timer takes their line.
    BuildTapTimer(runtime, area, *menu, tapY);
    // Without a UI manager the menu still exists and its buttons stay connected; just this link is
    // left out.
    if (UIManager* uiManager = UIManager::Instance()) {
        uiManager->_quickMenu = menu;
    }
}
