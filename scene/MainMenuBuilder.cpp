/*
 * Creates the menu's own canvas with its open button and its bottom panel, and ties their controls
 * to the components that act on them. BuildMainMenu makes this canvas when no MainMenuUI exists,
 * then builds the quick menu. Construction runs from owner to control: MainMenu exists before the
 * buttons that call it, and PanelMenu before the row, the lock covers and the shops. Object
 * pointers go into the components' fields, while taps come back through listeners on those
 * components. The listeners hold bare pointers or references, so a component must live as long as
 * its buttons.
 */
#include "scene/MainMenuBuilder.h"

#include <string>
#include <string_view>

#include "platform/engine/Button.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"
#include "play/SantaReinforcement.h"
#include "scene/AlbaBuyBuilder.h"
#include "scene/CardGalleryBuilder.h"
#include "scene/Layout.h"
#include "scene/QuickMenuBuilder.h"
#include "scene/ShopsBuilder.h"
#include "screens/AlbaBuy.h"
#include "screens/CheckMenuBtnLock.h"
#include "screens/MainMenu.h"
#include "screens/MainMenuUI.h"
#include "screens/MenuBtns.h"
#include "screens/PanelMenu.h"
#include "ui/CanvasResolution.h"
#include "ui/UIPosUpDown.h"
#include "ui/UIResizeToResolution.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Runtime;
using engine::Vec2;
using namespace ui_layout;

constexpr Vec2 BOTTOM_RIGHT{1.0f, 0.0f};

// The menu sits on its own canvas under the UI root's, so popups, notices and the loading cover stay on top.
constexpr int MENU_SORTING_ORDER = -1;
constexpr Vec2 MENU_ON_SIZE{190.0f, 190.0f};
// With a centred pivot the button ends 20 units from the right and bottom edges, since 115 less
// half of 190 is 20.
constexpr Vec2 MENU_ON_POSITION{-115.0f, 115.0f};
constexpr float PANEL_HEIGHT = 440.0f;
constexpr float PANEL_MARGIN = 20.0f;
constexpr Vec2 MENU_BUTTON_SIZE{190.0f, 260.0f};
// The step from one slot to the next: 190 units of button and a gap of 15.
constexpr float MENU_BUTTON_SPACING = 205.0f;
constexpr float MENU_BUTTON_Y = 30.0f;
constexpr Vec2 MARK_SIZE{60.0f, 60.0f};
constexpr Vec2 ICON_SIZE{150.0f, 150.0f};
// On the panel's top edge, left of the quick menu's column, which stays over the panel's right end.
constexpr Vec2 MENU_OFF_POSITION{-300.0f, -8.0f};
// Over the picture of a locked kind's button, above its name.
constexpr Vec2 LOCK_SHADE_POSITION{0.0f, 44.0f};
// The width leaves 4 units of the button free on either side. The height stops short of the name:
// with centred pivots the shade ends 38 units below the button's centre and the name's box begins
// at 41.
constexpr Vec2 LOCK_SHADE_SIZE{MENU_BUTTON_SIZE.x - 8.0f, 164.0f};
constexpr std::string_view UPGRADE_TERM = "Upgrade";
constexpr std::string_view BUFF_BOARD_TERM = "BuffBoard";

// A round mark in a button's upper corner.
GameObject* Mark(Runtime& runtime, std::string_view name, GameObject* button, float x, Color tint,
                 std::string_view symbol) {
    // `x` is the horizontal anchor: 1 puts the mark in the right corner and 0 in the left, so one
    // button can carry both. Its image lets touches through to the button, and it starts hidden
    // until the component that receives the pointer shows it.
    GameObject* mark = Node(runtime, name, button, {x, 1.0f}, {0.0f, -10.0f}, MARK_SIZE);
    AddImage(mark, "button_round", tint, false);
    AddText(Stretched(runtime, "Text", mark), symbol, 40, TEXT_LIGHT)->bold = true;
    mark->SetActive(false);
    return mark;
}

// What differs between the buttons of the row. `show` is a pointer to a member function, so the
// entries can be constants and MenuButton can wire them all alike. The views own no text, so they
// must refer to strings that outlive the entry, such as literals.
struct MenuButtonEntry {
    std::string_view name;
    std::string_view icon;
    std::string_view term;
    void (PanelMenu::*show)();
    // The reindeer is drawn on a canvas with room for its jump, so its picture is enlarged to stand as
    // tall as the other icons of the row.
    float iconScale = 1.0f;
};

constexpr MenuButtonEntry SANTA_BUTTON{"btn_santa", "icon_santa", PanelMenu::SANTA_TERM,
                                       &PanelMenu::ShowSanta};
constexpr MenuButtonEntry ALBA_BUTTON{"btn_alba", "alba_icon0", PanelMenu::ALBA_TERM, &PanelMenu::ShowAlba};
constexpr MenuButtonEntry DEER_BUTTON{"btn_deer", "deer0", PanelMenu::DEER_TERM, &PanelMenu::ShowDeer, 1.4f};
constexpr MenuButtonEntry TREE_DECO_BUTTON{"btn_treeDeco", "treedeco0", PanelMenu::TREE_DECO_TERM,
                                           &PanelMenu::ShowTreeDeco};
constexpr MenuButtonEntry INTERIOR_BUTTON{"btn_interior", "interior0", PanelMenu::INTERIOR_TERM,
                                          &PanelMenu::ShowInterior};
constexpr MenuButtonEntry HAPPINESS_BUTTON{"btn_happiness", "happiness0", PanelMenu::HAPPINESS_TERM,
                                           &PanelMenu::ShowHappiness};
constexpr MenuButtonEntry FACTORY_BUTTON{"btn_factory", "factory0", PanelMenu::FACTORY_TERM,
                                         &PanelMenu::ShowFactory};
constexpr MenuButtonEntry CHAIN_STORE_BUTTON{"btn_chainStore", "chainstore_building0",
                                             CheckMenuBtnLock::CHAIN_STORE_TERM, &PanelMenu::ShowChainStore};
constexpr MenuButtonEntry CARD_BUTTON{"btn_card", "gift", PanelMenu::STORY_TERM, &PanelMenu::ShowCard};

// Places a button by its slot, counted from the middle one: slot 0 lands at x = -820, slot 4 at 0
// and slot 8 at 820. A tenth button would therefore need a new centre as well as a new slot. The
// listener copies `show` out of the entry, which may be a temporary table row, but keeps a
// reference to the panel menu.
GameObject* MenuButton(Runtime& runtime, GameObject* parent, PanelMenu& panelMenu, int slot,
                       const MenuButtonEntry& entry) {
    const float x = (static_cast<float>(slot) - 4.0f) * MENU_BUTTON_SPACING;
    GameObject* button = Node(runtime, entry.name, parent, CENTER, {x, MENU_BUTTON_Y}, MENU_BUTTON_SIZE);
    AddImage(button, "button", PLAIN_TINT, true);
    ui_layout::Clickable(button)->onClick.AddListener(
        [&panelMenu, show = entry.show] { (panelMenu.*show)(); });
    // The scale enlarges the box and not the button: the deer's 1.4 turns 150 units into 210.
    GameObject* icon = Node(runtime, "img_icon", button, CENTER, {0.0f, 30.0f}, ICON_SIZE * entry.iconScale);
    AddImage(icon, entry.icon, Color::White(), false)->preserveAspect = true;
    GameObject* label = Node(runtime, "txt_name", button, {0.5f, 0.0f}, {0.0f, 64.0f}, {180.0f, 50.0f});
    // The button sprite is drawn light, so its label is dark; it follows a language switch.
    engine::Text* name = TermText(label, entry.term, 26, TEXT_DARK);
    name->bold = true;
    ShrinkToFit(name);
    return button;
}

// The line under the kind's name. It starts empty, and the returned text is what MenuBtns later
// writes to. With centred pivots it fills the lowest 36 units of the button, just under the name's
// box, which starts at 39.
engine::Text* CountText(Runtime& runtime, std::string_view name, GameObject* button) {
    GameObject* count = Node(runtime, name, button, {0.5f, 0.0f}, {0.0f, 18.0f}, {180.0f, 36.0f});
    return ShrinkToLine(AddText(count, "", 24, TEXT_DARK));
}

// A cover over a locked kind's button: taking the taps, it answers with the gifts still missing.
GameObject* LockCover(Runtime& runtime, std::string_view name, GameObject* button, PanelMenu& panelMenu,
                      int lockIndex) {
    // The cover takes every tap on the button, but darkens only the picture: the kind's name and count
    // below it stay readable.
    GameObject* cover = Stretched(runtime, name, button);
    AddImage(cover, "", Color{0.0f, 0.0f, 0.0f, 0.0f}, true);
    GameObject* shade = Node(runtime, "img_shade", cover, CENTER, LOCK_SHADE_POSITION, LOCK_SHADE_SIZE);
    AddImage(shade, "panel_dark", LOCK_TINT, false);
    // The index is copied into the listener and tells the panel menu which kind was tapped. The
    // cover is left active, so a kind counts as locked on screen until the cover is switched off
    // through its MenuBtns field.
    ui_layout::Clickable(cover)->onClick.AddListener(
        [&panelMenu, lockIndex] { panelMenu.OnClickMenuBtnLock(lockIndex); });
    GameObject* lock = Node(runtime, "img_lock", cover, CENTER, {0.0f, 30.0f}, {110.0f, 110.0f});
    AddImage(lock, "icon_lock", Color::White(), false)->preserveAspect = true;
    return cover;
}

// One lockable kind: its button, the object names of its mark, count and cover, and the MenuBtns
// fields that receive them. The member pointers let one loop fill different fields, so a row must
// name the same kind throughout; a mixed-up row would still compile.
struct LockableEntry {
    MenuButtonEntry button;
    std::string_view mark;
    std::string_view count;
    std::string_view cover;
    GameObject* MenuBtns::*markField;
    engine::Text* MenuBtns::*countField;
    GameObject* MenuBtns::*coverField;
};

// Fills the row from left to right: Santa in slot 0, alba in 1, deer in 2, the five lockable kinds
// in 3 to 7 and the cards in 8. MenuBtns is attached to the row's own object and handed to the
// panel menu before the buttons are made.
void BuildMenuButtons(Runtime& runtime, GameObject* panel, PanelMenu& panelMenu) {
    GameObject* object = Stretched(runtime, "MenuBtns", panel);
    // The row is as wide as a 16:9 screen at the UI's height; narrower screens shrink it to fit.
    object->AddComponent<UIResizeToResolution>();
    auto* menuBtns = object->AddComponent<MenuBtns>();
    panelMenu._menuBtns = menuBtns;

    MenuButton(runtime, object, panelMenu, 0, SANTA_BUTTON);
    GameObject* alba = MenuButton(runtime, object, panelMenu, 1, ALBA_BUTTON);
    menuBtns->_albaBtn = alba;
    menuBtns->_albaExclamation = Mark(runtime, "_albaExclamation", alba, 1.0f, MARK_TINT, "!");
    menuBtns->_albaReinforceMark = Mark(runtime, "_albaReinforceMark", alba, 0.0f, UPGRADE_MARK_TINT, "+");

    // The buttons from the deer to the cards share this parent, so they can be switched together
    // while Santa and alba stay outside it. It is stretched over the whole row, so slot positions
    // mean the same under either parent.
    GameObject* group = Stretched(runtime, "_lockToBtnsParentDuringtutorial", object);
    menuBtns->_lockToBtnsParentDuringtutorial = group;
    GameObject* deer = MenuButton(runtime, group, panelMenu, 2, DEER_BUTTON);
    menuBtns->_deerExclamation = Mark(runtime, "_deerExclamation", deer, 1.0f, MARK_TINT, "!");
    menuBtns->txt_deerPurchased = CountText(runtime, "txt_deerPurchased", deer);

    // The order of the rows matters twice: it sets the place on screen and the number that the
    // lock cover reports. A kind inserted in the middle shifts both for those after it.
    const LockableEntry lockables[] = {
        {TREE_DECO_BUTTON, "_treeDecoExclamation", "txt_treeDecoPurchased", "_treeDecoLockBtn",
         &MenuBtns::_treeDecoExclamation, &MenuBtns::txt_treeDecoPurchased, &MenuBtns::_treeDecoLockBtn},
        {INTERIOR_BUTTON, "_interiorExclamation", "txt_interiorPurchased", "_interiorLockBtn",
         &MenuBtns::_interiorExclamation, &MenuBtns::txt_interiorPurchased, &MenuBtns::_interiorLockBtn},
        {HAPPINESS_BUTTON, "_happinessExclamation", "txt_happinessPurchased", "_happinessLockBtn",
         &MenuBtns::_happinessExclamation, &MenuBtns::txt_happinessPurchased, &MenuBtns::_happinessLockBtn},
        {FACTORY_BUTTON, "_factoryExclamation", "txt_factoryPurchased", "_factoryLockBtn",
         &MenuBtns::_factoryExclamation, &MenuBtns::txt_factoryPurchased, &MenuBtns::_factoryLockBtn},
        {CHAIN_STORE_BUTTON, "_chainStoreExclamation", "txt_chainStorePurchased", "_chainStoreLockBtn",
         &MenuBtns::_chainStoreExclamation, &MenuBtns::txt_chainStorePurchased,
         &MenuBtns::_chainStoreLockBtn},
    };
    // Slot and lock index advance together, three apart: tree decorations get slot 3 and lock 0,
    // the chain store slot 7 and lock 4. After the loop `slot` is 8, which the card button takes.
    int slot = 3;
    int lockIndex = 0;
    for (const LockableEntry& entry : lockables) {
        GameObject* button = MenuButton(runtime, group, panelMenu, slot++, entry.button);
        menuBtns->*entry.markField = Mark(runtime, entry.mark, button, 1.0f, MARK_TINT, "!");
        menuBtns->*entry.countField = CountText(runtime, entry.count, button);
        menuBtns->*entry.coverField = LockCover(runtime, entry.cover, button, panelMenu, lockIndex++);
    }
    MenuButton(runtime, group, panelMenu, slot, CARD_BUTTON);

    GameObject* total =
        Node(runtime, "txt_totalMadeGiftCnt", object, {0.5f, 0.0f}, {0.0f, 45.0f}, {1400.0f, 60.0f});
    // On a dark strip: its count is written in red, which reads on dark and not on the light panel.
    AddImage(total, "panel_dark", READOUT_TINT, false);
    menuBtns->txt_totalMadeGiftCnt = ShrinkToLine(AddText(total, "", 32, TEXT_LIGHT));
}

// Builds the Santa page over the menu panel and returns its component for PanelMenu to keep. The
// page is inactive in its own right, so opening the menu panel does not show it along with the
// row.
SantaReinforcement* BuildSantaPanel(Runtime& runtime, GameObject* panel) {
    GameObject* object = Stretched(runtime, "_santaPanel", panel);
    object->SetActive(false);
    object->AddComponent<UIResizeToResolution>();
    auto* santa = object->AddComponent<SantaReinforcement>();

    GameObject* slot = Node(runtime, "img_slot", object, CENTER, {0.0f, 0.0f}, {1500.0f, 300.0f});
    santa->img_slot = AddImage(slot, "panel", santa->standard, false);
    GameObject* icon = Node(runtime, "img_icon", slot, {0.0f, 0.5f}, {150.0f, 0.0f}, {240.0f, 240.0f});
    AddImage(icon, "icon_santa", Color::White(), false)->preserveAspect = true;
    GameObject* now = Node(runtime, "nowInfo", slot, {0.0f, 1.0f}, {560.0f, -60.0f}, {560.0f, 80.0f});
    // Starts empty for the component to fill. Weight and alignment are set before ShrinkToFit,
    // which expects the final style.
    santa->nowInfo = AddText(now, "", 52, TEXT_DARK);
    santa->nowInfo->bold = true;
    santa->nowInfo->alignment = engine::eTextAnchor::MiddleLeft;
    ShrinkToFit(santa->nowInfo);
    GameObject* info = Node(runtime, "itemInfo", slot, {0.0f, 0.0f}, {560.0f, 100.0f}, {560.0f, 150.0f});
    santa->itemInfo = AddText(info, "", 38, TEXT_DARK);
    santa->itemInfo->alignment = engine::eTextAnchor::MiddleLeft;
    ShrinkToFit(santa->itemInfo);

    // With centred pivots the slot ends 150 units below the centre and this strip starts at 160,
    // leaving a gap of 10.
    GameObject* strip = Node(runtime, "img_gpcNext", object, CENTER, {0.0f, -188.0f}, {1000.0f, 56.0f});
    AddImage(strip, "panel_dark", READOUT_TINT, false);
    santa->txt_gpcNext = ShrinkToLine(AddText(Stretched(runtime, "txt_gpcNext", strip), "", 36, TEXT_LIGHT));

    GameObject* upgrade = Node(runtime, "btn_upgrade", slot, {1.0f, 0.5f}, {-230.0f, 0.0f}, {380.0f, 200.0f});
    santa->img_upgrade = AddImage(upgrade, "button", PLAIN_TINT, true);
    engine::Text* upgradeLabel = TermText(Stretched(runtime, "Text", upgrade), UPGRADE_TERM, 48, TEXT_DARK);
    upgradeLabel->bold = true;
    ShrinkToFit(upgradeLabel);
    // A successful upgrade sounds the click itself; a refused one stays silent.
    auto* button = ui_layout::Pressable(upgrade);
    // Press and release are passed on beside the click, so the component also learns how long the
    // button is held.
    button->onPress.AddListener([santa] { santa->PointerDown(); });
    button->onRelease.AddListener([santa] { santa->PointerUp(); });
    button->onClick.AddListener([santa] { santa->OnClickUpgrade(); });
    // Fits between the texts and the upgrade button. Measured from the slot's centre, the text
    // boxes end at 90, this button spans 100 to 320 and the upgrade button starts at 330, so
    // widening one of them means moving its neighbours.
    AddButton(runtime, "btn_buffBoard", slot, {210.0f, 0.0f}, {220.0f, 130.0f}, "button", NEUTRAL_TINT,
              BUFF_BOARD_TERM)
        ->onClick.AddListener([santa] { santa->OnClickBuffBoard(); });
    return santa;
}

PanelMenu* BuildPanelMenu(Runtime& runtime, GameObject* root, MainMenu& mainMenu) {
    // Hidden from the start: the menu opens only through the popup stack.
    GameObject* panel = runtime.CreateObject("PanelMenu", root);
    panel->SetActive(false);
    auto* rect = panel->AddComponent<engine::RectTransform>();
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 0.0f};
    rect->pivot = {0.5f, 0.0f};
    rect->anchoredPosition = {0.0f, PANEL_MARGIN};
    // The anchors span the parent's width, so the width here is a difference from it: -40 leaves
    // 20 units on either side, or 1880 of 1920. Vertically the anchors coincide, so 440 is the
    // height itself.
    rect->sizeDelta = {-2.0f * PANEL_MARGIN, PANEL_HEIGHT};
    AddImage(panel, "panel", PANEL_TINT, true);
    auto* panelMenu = panel->AddComponent<PanelMenu>();

    GameObject* title = Node(runtime, "_title", panel, {0.5f, 1.0f}, {0.0f, 10.0f}, {560.0f, 96.0f});
    AddImage(title, "panel_dark", TITLE_TINT, false);
    panelMenu->txt_title = AddText(Stretched(runtime, "txt_title", title), "", 46, TEXT_LIGHT);
    panelMenu->txt_title->bold = true;
    ShrinkToFit(panelMenu->txt_title);
    // Hidden separately from the panel, so the menu can open without a title until PanelMenu shows
    // one.
    title->SetActive(false);
    panelMenu->_title = title;

    // Later children draw over earlier ones: the Santa and alba pages cover the row, and the close
    // button made after them stays within reach.
    BuildMenuButtons(runtime, panel, *panelMenu);
    panelMenu->_santaPanel = BuildSantaPanel(runtime, panel);
    panelMenu->_albaPanel = BuildAlbaBuy(runtime, panel);

    GameObject* close = Node(runtime, "btn_menuOff", panel, {1.0f, 1.0f}, MENU_OFF_POSITION, {90.0f, 90.0f});
    AddImage(close, "button_close", Color::White(), true);
    ui_layout::Clickable(close)->onClick.AddListener([&mainMenu] { mainMenu.OnClickMenuOnOff(); });
    // Last, so that a shop covers the menu's close button; each shop has its own.
    BuildShops(runtime, panel, *panelMenu);
    BuildCardGallery(runtime, panel, *panelMenu);
    return panelMenu;
}

// The button calls the same MainMenu handler as the panel's close button, so opening and closing
// are decided in one place.
void BuildMenuOnButton(Runtime& runtime, GameObject* root, MainMenu& mainMenu) {
    GameObject* button = Node(runtime, "_menuOnBtn", root, BOTTOM_RIGHT, MENU_ON_POSITION, MENU_ON_SIZE);
    AddImage(button, "menu_open", Color::White(), true);
    ui_layout::Clickable(button)->onClick.AddListener([&mainMenu] { mainMenu.OnClickMenuOnOff(); });
    mainMenu._menuOnBtn = button;
    mainMenu._exclamationMark = Mark(runtime, "_exclamationMark", button, 1.0f, MARK_TINT, "!");
    // The hint points down at the button from above and bobs until the player has used the menu once.
    GameObject* finger =
        Node(runtime, "_clickFingerOfMenuOnBtn", button, {0.5f, 1.0f}, {-20.0f, 40.0f}, {140.0f, 140.0f});
    // The picture overlaps the button, so it must let touches through or it would block the tap it
    // invites.
    AddImage(finger, "finger_hint", Color::White(), false)->preserveAspect = true;
    auto* bob = finger->AddComponent<UIPosUpDown>();
    bob->_speed = 60.0f;
    bob->_upPoint = 18.0f;
    bob->_downPoint = -18.0f;
    mainMenu._clickFingerOfMenuOnBtn = finger;
}

// MainMenu is added before the two builders because their listeners refer to it. Its `_panelMenu`
// is set last, once the whole panel stands, so nothing may read that field while the panel is
// being built.
void BuildMenuCanvas(Runtime& runtime) {
    GameObject* root = runtime.CreateObject("MainMenuUI");
    root->AddComponent<engine::RectTransform>()->StretchToParent();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->referenceResolution = {1920.0f, 1080.0f};
    canvas->matchWidthOrHeight = 0.5f;
    canvas->sortingOrder = MENU_SORTING_ORDER;
    // Scales like the UI root on every aspect: by height on screens narrower than 3:2.
    root->AddComponent<CanvasResolution>();
    root->AddComponent<MainMenuUI>();
    auto* mainMenu = root->AddComponent<MainMenu>();
    root->AddComponent<CheckMenuBtnLock>();
    BuildMenuOnButton(runtime, root, *mainMenu);
    mainMenu->_panelMenu = BuildPanelMenu(runtime, root, *mainMenu);
}

}  // namespace

void BuildMainMenu(engine::Runtime& runtime) {
    // The menu outlives a reload with its state; building a second one would only destroy itself.
    if (MainMenuUI::Instance() == nullptr) {
        BuildMenuCanvas(runtime);
    }
    // Outside the check, since the quick menu hangs under the UI root and not on the canvas that
    // is kept.
    BuildQuickMenu(runtime);
}
