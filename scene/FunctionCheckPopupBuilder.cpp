/*
 * Assembles a hidden dialog around one FunctionCheckPopup component, which receives the
 * description label and both button clicks, and stores that component in Popups.
 */
#include "scene/FunctionCheckPopupBuilder.h"

#include <string_view>

#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "scene/Layout.h"
#include "ui/FunctionCheckPopup.h"
#include "ui/Popups.h"

namespace {

constexpr std::string_view CONFIRM_TERM = "Confirm";
constexpr std::string_view CANCEL_TERM = "Cancel";

}  // namespace

void BuildFunctionCheckPopup(engine::Runtime& runtime, Popups& popups) {
    using namespace ui_layout;
    engine::GameObject* dialog = Dialog(runtime, "_functionCheckPopup", &popups.Owner(), DIALOG_SIZE);
    auto* popup = dialog->AddComponent<FunctionCheckPopup>();
    // Starts empty; the component writes the question through this pointer, so it has to be set
    // before the popup is used.
    popup->txt_description = AddText(DialogBody(runtime, dialog), "", DIALOG_FONT_SIZE, TEXT_DARK);
    AddButton(runtime, "btn_confirm", dialog, {-DIALOG_BUTTON_X, DIALOG_BUTTON_Y}, DIALOG_BUTTON_SIZE,
              "button", CONFIRM_TINT, CONFIRM_TERM)
        ->onClick.AddListener([popup] { popup->OnClickConfirm(); });
    // No corner close button is added, so leaving by this dialog's own buttons always passes
    // through OnClickConfirm or OnClickCancel.
    AddButton(runtime, "btn_cancel", dialog, {DIALOG_BUTTON_X, DIALOG_BUTTON_Y}, DIALOG_BUTTON_SIZE, "button",
              CANCEL_TINT, CANCEL_TERM)
        ->onClick.AddListener([popup] { popup->OnClickCancel(); });
    popups._functionCheckPopup = popup;
}
