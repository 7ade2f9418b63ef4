#include "scene/AlbaBuyBuilder.h"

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

constexpr Vec2 SLOT_SIZE{160.0f, 250.0f};
constexpr float SLOT_SPACING = 168.0f;
constexpr float SLOT_Y = 20.0f;
constexpr Vec2 ICON_SIZE{130.0f, 130.0f};
constexpr Vec2 MARK_SIZE{54.0f, 54.0f};

PanelAlba* BuildSlot(Runtime& runtime, GameObject* panel, int index) {
    const float x =
        (static_cast<float>(index) - static_cast<float>(AlbaConfig::ALBA_CNT - 1) * 0.5f) * SLOT_SPACING;
    GameObject* slotObject =
        Node(runtime, Numbered("PanelAlba", index), panel, CENTER, {x, SLOT_Y}, SLOT_SIZE);
    auto* slot = slotObject->AddComponent<PanelAlba>();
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
    mark->SetActive(false);
    slot->_exclamationMark = mark;
    return slot;
}

}  // namespace

AlbaBuy* BuildAlbaBuy(Runtime& runtime, GameObject* panelMenu) {
    GameObject* object = Stretched(runtime, "_albaPanel", panelMenu);
    object->SetActive(false);
    auto* panel = object->AddComponent<AlbaBuy>();
    for (int i = 0; i < AlbaConfig::ALBA_CNT; ++i) {
        panel->_albas[static_cast<size_t>(i)] = BuildSlot(runtime, object, i);
    }
    return panel;
}
