/*
 * Builds the tutorial as a hidden layer of six panels under a TutorialController, then gathers the
 * game objects the steps refer to. That search runs once, at build time, so the main menu, the tap
 * screen and the quick menu must already stand. Targets that cannot be found are left unset or
 * null and do not stop the build.
 */
#include "scene/TutorialBuilder.h"

#include <array>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Runtime.h"
#include "play/Click.h"
#include "play/ClickMission.h"
#include "play/QuickItem.h"
#include "scene/Layout.h"
#include "screens/AlbaBuy.h"
#include "screens/MainMenu.h"
#include "screens/MenuBtns.h"
#include "screens/PanelAlba.h"
#include "screens/PanelMenu.h"
#include "tutorial/Tutorial1.h"
#include "tutorial/Tutorial2.h"
#include "tutorial/Tutorial3.h"
#include "tutorial/Tutorial4.h"
#include "tutorial/Tutorial5.h"
#include "tutorial/Tutorial6.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialObjectFollowObjPos.h"
#include "ui/AssetPanel.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"

namespace {

using engine::GameObject;
using engine::Runtime;
using engine::Vec2;
using namespace ui_layout;

// The panel stands at the left under the gold read-outs, clear of the fever gauge and the menu.
constexpr Vec2 TOP_LEFT{0.0f, 1.0f};
// Measured from the upper left corner, hence the negative y, which leads down.
constexpr Vec2 BOX_POSITION{380.0f, -410.0f};
constexpr Vec2 BOX_SIZE{700.0f, 200.0f};
constexpr Vec2 TITLE_SIZE{660.0f, 60.0f};
constexpr Vec2 CONDITION_SIZE{660.0f, 70.0f};
constexpr Vec2 FILL_SIZE{620.0f, 26.0f};
constexpr Vec2 POINTER_SIZE{140.0f, 140.0f};
constexpr std::string_view POINTER_SPRITE = "finger_hint";

// Searches the whole subtree depth first: a child, then all below it, then the next child. With
// equal names the first in that order wins. The root itself is not compared, and a null root gives
// null, so a lookup can start from a target that was not found.
GameObject* FindBelow(GameObject* root, std::string_view name) {
    if (root == nullptr) {
        return nullptr;
    }
    for (const auto& child : root->Children()) {
        if (child->Name() == name) {
            return child.get();
        }
        if (GameObject* found = FindBelow(child.get(), name)) {
            return found;
        }
    }
    return nullptr;
}

// Passes null through, so optional components can be turned into objects without a check at each
// use.
GameObject* ObjectOf(const engine::Component* component) {
    return component != nullptr ? &component->Owner() : nullptr;
}

// The main menu's controls: the open button, the panel, Santa's and the workers' buttons and panels.
void MenuTargets(Runtime& runtime, TutorialTargets& t) {
    GameObject* root = runtime.Find(UIManager::MAIN_MENU_OBJECT);
    const MainMenu* menu = root != nullptr ? root->GetComponent<MainMenu>() : nullptr;
    // Without the menu or its panel none of the targets below is touched.
    if (menu == nullptr || menu->_panelMenu == nullptr) {
        return;
    }
    const PanelMenu& panelMenu = *menu->_panelMenu;
    t.menuOnBtn = menu->_menuOnBtn;
    t.panelMenu = &panelMenu.Owner();
    if (const MenuBtns* buttons = panelMenu._menuBtns) {
        t.lockToBtnsParentDuringtutorial = buttons->_lockToBtnsParentDuringtutorial;
        t.albaBtn = buttons->_albaBtn;
        t.santaBtn = buttons->Owner().FindChild("btn_santa");
    }
    t.santaPanel = ObjectOf(panelMenu._santaPanel);
    // Searches in the panel found one line earlier, so the order matters; if that is null, so is
    // the result.
    t.santaUpgrade = FindBelow(t.santaPanel, "btn_upgrade");
    t.albaPanel = ObjectOf(panelMenu._albaPanel);
    // The slot has a more general type than the worker shop, and the list of workers is reachable
    // only through the cast. If the slot is empty or holds another kind of panel, the target stays
    // as it was.
    if (const auto* albaBuy = dynamic_cast<const AlbaBuy*>(panelMenu._albaPanel)) {
        t.firstAlbaEntry = ObjectOf(albaBuy->_albas[0]);
    }
}

// The tap screen's click mission with its two boosters, and the quick menu's three. The quick menu's
// buttons are found by their names, which are the quick menu's field names.
void PlayTargets(Runtime& runtime, const UIManager& ui, TutorialTargets& t) {
    if (ui._popups != nullptr) {
        t.albaReinforcementPopup = ui._popups->_albaReinforcementPopup;
    }
    if (ui._click != nullptr && ui._click->clickMission != nullptr) {
        ClickMission* mission = ui._click->clickMission;
        t.clickMission = mission;
        // The object around the fill, not the fill itself: the target is the whole bar, however
        // little of it is filled.
        t.clickMissionFill = mission->img_fill != nullptr ? mission->img_fill->Owner().Parent() : nullptr;
        t.clickMissionBooster = ObjectOf(mission->clickMissionBoosterItem[0]);
        t.clickMissionSuperBooster = ObjectOf(mission->clickMissionBoosterItem[1]);
    }
    // If the quick menu is not there, the three searches below all return null.
    t.quickMenu = runtime.Find("UI/QuickMenu");
    t.autoClickBtn = FindBelow(t.quickMenu, "autoClickBtn");
    t.giftPriceBoosterBtn = FindBelow(t.quickMenu, "giftPriceBoosterBtn");
    t.makeGiftTimeBooster = FindBelow(t.quickMenu, "makeGiftTimeBooster");
}

// Anchored to the panel's lower left corner, so its position counts from the corner of the
// stretched panel. It is hidden before the following component is added, and appears only when
// something shows it.
TutorialObjectFollowObjPos* BuildPointer(Runtime& runtime, GameObject* panel) {
    GameObject* object = Node(runtime, "_steps", panel, {0.0f, 0.0f}, {}, POINTER_SIZE);
    AddImage(object, POINTER_SPRITE, engine::Color::White(), false)->preserveAspect = true;
    object->SetActive(false);
    return object->AddComponent<TutorialObjectFollowObjPos>();
}

// The fill covers its track completely, and only the share drawn changes: an amount of 0.5 shows
// 310 of the 620 units. It starts empty.
engine::Image* BuildFill(Runtime& runtime, GameObject* box) {
    GameObject* track = Node(runtime, "img_fillTrack", box, {0.5f, 0.0f}, {0.0f, 34.0f}, FILL_SIZE);
    AddImage(track, "panel_dark", TRACK_TINT, false);
    engine::Image* fill = AddImage(Stretched(runtime, "img_fill", track), "", MARK_TINT, false);
    fill->type = engine::eImageType::Filled;
    fill->fillMethod = engine::eFillMethod::Horizontal;
    fill->SetFillAmount(0.0f);
    return fill;
}

// A panel is stretched over the screen so that its pointer can stand anywhere; only its box is drawn,
// and nothing of it takes a touch meant for the game.
template <class T>
T* BuildPanel(Runtime& runtime, GameObject* controller, int index) {
    // The index counts from 0 and the object names from 1.
    GameObject* panel = HiddenStretched(runtime, Numbered("Tutorial", index + 1), controller);
    auto* tutorial = panel->AddComponent<T>();
    GameObject* box = Node(runtime, "img_panel", panel, TOP_LEFT, BOX_POSITION, BOX_SIZE);
    // Opaque, so that nothing of the world shows through the goal.
    AddImage(box, "panel_dark", READOUT_TINT, false);
    GameObject* title = Node(runtime, "txt_title", box, {0.5f, 1.0f}, {0.0f, -40.0f}, TITLE_SIZE);
    tutorial->txt_title = ShrinkToFit(AddText(title, "", 40, TEXT_GOLD));
    tutorial->txt_title->bold = true;
    // True just when T has a member img_fill. The compiler decides this for each tutorial type, so
    // the types need no common base class or flag to get or go without a bar.
    constexpr bool hasFill = requires {
        tutorial->img_fill;
    };
    // The bar takes the lower edge of the box, so the condition moves up by 22 when there is one.
    const float conditionY = hasFill ? 88.0f : 66.0f;
    GameObject* condition =
        Node(runtime, "txt_condition", box, {0.5f, 0.0f}, {0.0f, conditionY}, CONDITION_SIZE);
    tutorial->txt_condition = ShrinkToFit(AddText(condition, "", 34, TEXT_LIGHT));
    // Must be "if constexpr": for a type without the member the assignment would not compile, and
    // this way it is dropped.
    if constexpr (hasFill) {
        tutorial->img_fill = BuildFill(runtime, box);
    }
    // The pointer is decided in the same way, independently of the bar; a tutorial can have
    // either, both or neither.
    if constexpr (requires { tutorial->_steps; }) {
        tutorial->_steps = BuildPointer(runtime, panel);
    }
    return tutorial;
}

}  // namespace

void BuildTutorial(Runtime& runtime) {
    UIManager* ui = UIManager::Instance();
    // Without a UI manager there is nothing to attach to, so no tutorial is made.
    if (ui == nullptr) {
        return;
    }
    // Hidden until the entry check shows it: while it is shown the store and the gold offer wait.
    GameObject* object = HiddenStretched(runtime, UIManager::TUTORIAL_OBJECT, &ui->Owner());
    auto* controller = object->AddComponent<TutorialController>();
    ui->_tutorialCtrl = controller;
    // The place in the list is the step's number less one. Braced lists are evaluated from left to
    // right, so the panels are also created in that order.
    controller->_tutorials = {
        BuildPanel<Tutorial1>(runtime, object, 0), BuildPanel<Tutorial2>(runtime, object, 1),
        BuildPanel<Tutorial3>(runtime, object, 2), BuildPanel<Tutorial4>(runtime, object, 3),
        BuildPanel<Tutorial5>(runtime, object, 4), BuildPanel<Tutorial6>(runtime, object, 5),
    };
    // The two calls fill different fields of the same structure, so neither depends on the other;
    // both need the finished menus.
    MenuTargets(runtime, controller->_targets);
    PlayTargets(runtime, *ui, controller->_targets);
}
