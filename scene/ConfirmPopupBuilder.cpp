/*
 * Assembles a hidden dialog with an empty description and one OK button, then stores its component
 * in Popups so that an opener can reach it.
 */
#include "scene/ConfirmPopupBuilder.h"

#include <string_view>

#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "scene/Layout.h"
#include "ui/ConfirmPopup.h"
#include "ui/Popups.h"
#include "ui/RemovePopupBtn.h"

namespace {

constexpr std::string_view OK_TERM = "OK";

}  // namespace

void BuildConfirmPopup(engine::Runtime& runtime, Popups& popups) {
    using namespace ui_layout;
    engine::GameObject* dialog = Dialog(runtime, "_confirmPopup", &popups.Owner(), DIALOG_SIZE);
    auto* popup = dialog->AddComponent<ConfirmPopup>();
    popup->txt_description = AddText(DialogBody(runtime, dialog), "", DIALOG_FONT_SIZE, TEXT_DARK);
    // Closing is left to the RemovePopupBtn on the button's object, so no onClick listener is
    // added here.
    AddButton(runtime, "btn_ok", dialog, {0.0f, DIALOG_BUTTON_Y}, DIALOG_BUTTON_SIZE, "button", CONFIRM_TINT,
              OK_TERM)
        ->Owner()
        .AddComponent<RemovePopupBtn>();
    popups._confirmPopup = popup;
}
