/*
 * Builds a two-step question over a dimmed cover. BuildRestart puts one Restart component on the
 * root, and both panels send their clicks to it: the first panel asks, and the second, hidden at
 * the start, asks again. The component gets a pointer to the second panel so that it can be shown
 * later. The root is returned to the caller.
 */
#include "scene/RestartBuilder.h"

#include <string_view>

#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "scene/Layout.h"
#include "ui/PrefebList.h"
#include "ui/Restart.h"

namespace {

using engine::GameObject;
using engine::Runtime;
using engine::Vec2;
using namespace ui_layout;

constexpr std::string_view CLEAR_ALL_TITLE_TERM = "ClearAll_Title";
constexpr std::string_view CLEAR_ALL_DESCRIPTION_TERM = "ClearAll_Description";
constexpr std::string_view CLEAR_ALL_BUTTON_TERM = "ClearAll_Button";
constexpr std::string_view CLEAR_ALL_CONFIRM_TERM = "ClearAll_Confirm";
constexpr std::string_view CLEAR_ALL_OK_TERM = "ClearAll_OK";
constexpr std::string_view CANCEL_TERM = "Cancel";

constexpr Vec2 BUTTON_SIZE{340.0f, 110.0f};

// The listeners hold a plain pointer to the Restart component on the root, which is an ancestor of
// these buttons. Buttons 340 wide at -200 and 200 leave a gap of 60 between them.
void BuildQuestion(Runtime& runtime, GameObject* root, Restart* restart) {
    GameObject* panel = Node(runtime, "panel", root, CENTER, {}, {1100.0f, 620.0f});
    AddImage(panel, "panel", PANEL_TINT);
    TermText(Node(runtime, "txt_title", panel, CENTER, {0.0f, 220.0f}, {1000.0f, 90.0f}),
             CLEAR_ALL_TITLE_TERM, 56, TEXT_DARK)
        ->bold = true;
    TermText(Node(runtime, "txt_description", panel, CENTER, {0.0f, 40.0f}, {980.0f, 240.0f}),
             CLEAR_ALL_DESCRIPTION_TERM, 42, TEXT_DARK);
    AddButton(runtime, "btn_clearAll", panel, {-200.0f, -200.0f}, BUTTON_SIZE, "button", CANCEL_TINT,
              CLEAR_ALL_BUTTON_TERM)
        ->onClick.AddListener([restart] { restart->OnClickClearAll(); });
    AddButton(runtime, "btn_cancel", panel, {200.0f, -200.0f}, BUTTON_SIZE, "button", NEUTRAL_TINT,
              CANCEL_TERM)
        ->onClick.AddListener([restart] { restart->OnClickCancel(); });
}

// The window is a child of the same root and is built after the question, so it draws over it and
// brings its own dimming for what lies behind.
GameObject* BuildConfirmation(Runtime& runtime, GameObject* root, Restart* restart) {
    GameObject* confirm = HiddenStretched(runtime, "clearAllConfirmWin", root);
    AddImage(confirm, "", DIM);
    GameObject* panel = Node(runtime, "panel", confirm, CENTER, {}, {960.0f, 520.0f});
    AddImage(panel, "panel", PANEL_TINT);
    TermText(Node(runtime, "txt_description", panel, CENTER, {0.0f, 70.0f}, {860.0f, 260.0f}),
             CLEAR_ALL_CONFIRM_TERM, 44, TEXT_DARK);
    AddButton(runtime, "btn_ok", panel, {-190.0f, -160.0f}, BUTTON_SIZE, "button", CANCEL_TINT,
              CLEAR_ALL_OK_TERM)
        ->onClick.AddListener([restart] { restart->OnClickClearAllConfirmOK(); });
    // Both cancel buttons call the same method, so Restart cannot tell from the call which panel
    // was cancelled.
    AddButton(runtime, "btn_cancel", panel, {190.0f, -160.0f}, BUTTON_SIZE, "button", NEUTRAL_TINT,
              CANCEL_TERM)
        ->onClick.AddListener([restart] { restart->OnClickCancel(); });
    return confirm;
}

}  // namespace

GameObject* BuildRestart(Runtime& runtime, GameObject* parent) {
    GameObject* root = DimmedCover(runtime, PrefebList::Restart, parent);
    auto* restart = root->AddComponent<Restart>();
    BuildQuestion(runtime, root, restart);
    // Built second on purpose: sibling order decides which panel is in front.
    restart->clearAllConfirmWin = BuildConfirmation(runtime, root, restart);
    return root;
}
