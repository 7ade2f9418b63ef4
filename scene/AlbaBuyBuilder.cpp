/*
 * Builds a hidden panel that fills the menu panel, with one AlbaBuy component on it, a centred row
 * of worker slots and a strip for auto-selling with all workers at once. Each slot gets its own
 * PanelAlba, which handles the slot's click and holds pointers to its picture, name and marks.
 * AlbaBuy holds the slots by worker index and handles the strip's button itself. The slots start
 * in their locked look, and the caller receives the AlbaBuy to show and fill.
 */
#include "scene/AlbaBuyBuilder.h"

#include <string_view>

#include "data/AlbaConfig.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "scene/Layout.h"
#include "screens/AlbaBuy.h"
#include "screens/AlbaNames.h"
#include "screens/PanelAlba.h"

namespace {

using engine::GameObject;
using engine::Runtime;
using engine::Vec2;
using namespace ui_layout;

constexpr Vec2 SLOT_SIZE{160.0f, 210.0f};
constexpr float SLOT_SPACING = 168.0f;
// The slots above, the all-workers auto-sell below, inside the menu panel.
constexpr float SLOT_Y = 55.0f;
constexpr Vec2 ICON_SIZE{130.0f, 130.0f};
constexpr Vec2 MARK_SIZE{54.0f, 54.0f};
constexpr Vec2 ALL_AUTO_SELL_SIZE{1100.0f, 110.0f};
constexpr float ALL_AUTO_SELL_Y = -137.0f;
constexpr Vec2 ALL_AUTO_SELL_BUTTON_SIZE{300.0f, 96.0f};
constexpr std::string_view ALL_AUTO_SELL_BUTTON_TERM = "AllAutoSell";

PanelAlba* BuildSlot(Runtime& runtime, GameObject* panel, int index) {
    // Centres the row whatever the number of slots. With eleven, index 0 stands at (0 - 5) * 168 =
    // -840, index 5 at 0 and index 10 at 840. The count is converted to float before halving, so
    // an even count gets its half step too.
    const float x =
        (static_cast<float>(index) - static_cast<float>(AlbaConfig::ALBA_CNT - 1) * 0.5f) * SLOT_SPACING;
    GameObject* slotObject =
        Node(runtime, Numbered("PanelAlba", index), panel, CENTER, {x, SLOT_Y}, SLOT_SIZE);
    auto* slot = slotObject->AddComponent<PanelAlba>();
    // The slot's own image doubles as background and click area. It starts in the locked colour,
    // matching the lock picture set below until PanelAlba is told otherwise.
    slot->img_slotBG = AddImage(slotObject, "button", PanelAlba::LOCKED_COLOR);
    ui_layout::Clickable(slotObject)->onClick.AddListener([slot] { slot->OnClickSlot(); });

    GameObject* icon = Node(runtime, "img_albaIcon", slotObject, CENTER, {0.0f, 30.0f}, ICON_SIZE);
    slot->img_albaIcon = AddImage(icon, "icon_lock", engine::Color::White(), false);
    slot->img_albaIcon->preserveAspect = true;
    GameObject* name =
        Node(runtime, "txt_albaName", slotObject, {0.5f, 0.0f}, {0.0f, 40.0f}, {156.0f, 50.0f});
    slot->txt_albaName = TermText(name, AlbaNames::Term(index), 26, TEXT_DARK);
    slot->txt_albaName->bold = true;

    GameObject* mark =
        Node(runtime, "_exclamationMark", slotObject, {1.0f, 1.0f}, {-14.0f, -14.0f}, MARK_SIZE);
    AddImage(mark, "button_round", MARK_TINT, false);
    AddText(Stretched(runtime, "Text", mark), "!", 36, TEXT_LIGHT)->bold = true;
    // Both corner marks are built complete and then switched off, so showing one later is a matter
    // of activating the object kept in the slot's field.
    mark->SetActive(false);
    slot->_exclamationMark = mark;

    GameObject* tag =
        Node(runtime, "_autoSellActiveTag", slotObject, {0.0f, 1.0f}, {14.0f, -14.0f}, MARK_SIZE);
    AddImage(tag, "button_round", UPGRADE_MARK_TINT, false);
    AddImage(Stretched(runtime, "img_coin", tag), "coin", engine::Color::White(), false)->preserveAspect =
        true;
    tag->SetActive(false);
    slot->_autoSellActiveTag = tag;
    return slot;
}

// Two more hours of auto-selling for every eligible worker, one Mana each.
void BuildAllAutoSell(Runtime& runtime, GameObject* panel, AlbaBuy& albaBuy) {
    GameObject* group =
        Node(runtime, "_allAlbaAutoSellParent", panel, CENTER, {0.0f, ALL_AUTO_SELL_Y}, ALL_AUTO_SELL_SIZE);
    AddImage(group, "panel", engine::Color::White(), false);
    GameObject* description = Node(runtime, "txt_allAutoSellDescription", group, {0.0f, 0.5f}, {0.0f, 0.5f},
                                   {30.0f, 0.0f}, {700.0f, 100.0f});
    albaBuy.txt_allAutoSellDescription =
        ShrinkToFit(AddText(description, "", 34, TEXT_DARK, engine::eTextAnchor::MiddleLeft));
    // The x works out as 1100 * 0.5 - 180 = 370 from the strip's middle, which puts the button in
    // the right part, opposite the description that starts 30 from the left edge.
    albaBuy.btn_allAutoSell =
        AddButton(runtime, "btn_allAutoSell", group, {ALL_AUTO_SELL_SIZE.x * 0.5f - 180.0f, 0.0f},
                  ALL_AUTO_SELL_BUTTON_SIZE, "button", CONFIRM_TINT);
    GameObject* button = &albaBuy.btn_allAutoSell->Owner();
    GameObject* label = Node(runtime, "Text", button, CENTER, {0.0f, 22.0f}, {280.0f, 44.0f});
    ShrinkToFit(TermText(label, ALL_AUTO_SELL_BUTTON_TERM, 32, TEXT_DARK))->bold = true;
    GameObject* icon = Node(runtime, "img_mana", button, CENTER, {-30.0f, -22.0f}, {44.0f, 44.0f});
    AddImage(icon, "icon_mana", engine::Color::White(), false)->preserveAspect = true;
    GameObject* price =
        Node(runtime, "txt_allAutoSellManaPrice", button, CENTER, {30.0f, -22.0f}, {80.0f, 44.0f});
    albaBuy.txt_allAutoSellManaPrice = ShrinkToLine(AddText(price, "0", 32, TEXT_DARK));
    // The callback keeps a reference, not a copy, so the AlbaBuy must live as long as the button.
    // It does as long as both stay in the same tree: the component sits on the panel that holds
    // the strip.
    albaBuy.btn_allAutoSell->onClick.AddListener([&albaBuy] { albaBuy.OnClickAllAutoSell(); });
    albaBuy._allAlbaAutoSellParent = group;
}

}  // namespace

AlbaBuy* BuildAlbaBuy(Runtime& runtime, GameObject* panelMenu) {
    GameObject* object = Stretched(runtime, "_albaPanel", panelMenu);
    // Hidden before the component and the children are added, and nothing here activates it again;
    // showing the panel is left to the holder of the returned pointer.
    object->SetActive(false);
    auto* panel = object->AddComponent<AlbaBuy>();
    for (int i = 0; i < AlbaConfig::ALBA_CNT; ++i) {
        // The same index places the slot, picks its name term and selects its entry in _albas, so
        // the three agree. _albas needs at least ALBA_CNT entries.
        panel->_albas[static_cast<size_t>(i)] = BuildSlot(runtime, object, i);
    }
    BuildAllAutoSell(runtime, object, *panel);
    return panel;
}
