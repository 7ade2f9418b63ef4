/*
 * Assembles the hidden exit dialog, whose cloud and quit buttons forward their clicks to one
 * ExitPanel component while the close button goes through RemovePopupBtn, and stores that
 * component in Popups.
 */
#include "scene/ExitPanelBuilder.h"

#include <string_view>

#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "scene/Layout.h"
#include "ui/ExitPanel.h"
#include "ui/Popups.h"

namespace {

constexpr std::string_view EXIT_QUESTION_TERM = "Exit_Question";
constexpr std::string_view EXIT_CLOUD_TERM = "Exit_Cloud";
constexpr std::string_view EXIT_QUIT_TERM = "Exit_Quit";

}  // namespace

void BuildExitPanel(engine::Runtime& runtime, Popups& popups) {
    using namespace ui_layout;
    engine::GameObject* dialog = Dialog(runtime, "_exitPanel", &popups.Owner(), DIALOG_SIZE);
    auto* panel = dialog->AddComponent<ExitPanel>();
    // The question is a fixed term that Localize fills in, so the panel component is given no
    // reference to this text.
    TermText(DialogBody(runtime, dialog), EXIT_QUESTION_TERM, DIALOG_FONT_SIZE, TEXT_DARK);
    AddButton(runtime, "btn_cloud", dialog, {-DIALOG_BUTTON_X, DIALOG_BUTTON_Y}, DIALOG_BUTTON_SIZE, "button",
              NEUTRAL_TINT, EXIT_CLOUD_TERM)
        ->onClick.AddListener([panel] { panel->OnClickCloud(); });
    AddButton(runtime, "btn_quit", dialog, {DIALOG_BUTTON_X, DIALOG_BUTTON_Y}, DIALOG_BUTTON_SIZE, "button",
              CANCEL_TINT, EXIT_QUIT_TERM)
        ->onClick.AddListener([panel] { panel->OnClickQuit(); });
    AddCloseButton(runtime, dialog, DIALOG_SIZE);
    popups._exitPanel = panel;
}
