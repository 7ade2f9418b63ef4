#include "scene/CardMessageBuilder.h"

#include <string_view>

#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "scene/Layout.h"
#include "ui/PrefebList.h"

namespace {

constexpr std::string_view CLOSE_TERM = "Close";

constexpr engine::Vec2 CARD_SIZE{1100.0f, 700.0f};
constexpr engine::Vec2 BUTTON_SIZE{340.0f, 110.0f};

}  // namespace

engine::GameObject* BuildCardMessage(engine::Runtime& runtime, engine::GameObject* parent) {
    using namespace ui_layout;
    engine::GameObject* root = DimmedCover(runtime, PrefebList::CardMessage, parent);
    engine::GameObject* panel = Node(runtime, "panel", root, CENTER, {}, CARD_SIZE);
    AddImage(panel, "panel", PANEL_TINT);
    AddButton(runtime, "btn_close", panel, {0.0f, -260.0f}, BUTTON_SIZE, "button", NEUTRAL_TINT, CLOSE_TERM)
        ->onClick.AddListener([root] { root->Destroy(); });
    return root;
}
