/*
 * Fills a shared dialog frame with a translated text, a rate button and a close button, and stores
 * it in the popup opener. The RatingPopup component sits on the dialog itself, above the button
 * that calls it.
 */
#include "scene/RatingPopupBuilder.h"

#include <string_view>

#include "ads/RatingPopup.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "scene/Layout.h"
#include "ui/Popups.h"

namespace {

using namespace ui_layout;

constexpr std::string_view RATING_TERM = "RatingDescription";
constexpr std::string_view RATE_TERM = "RateGame";

}  // namespace

void BuildRatingPopup(engine::Runtime& runtime, Popups& popups) {
    engine::GameObject* dialog = Dialog(runtime, "_ratingPopup", &popups.Owner(), DIALOG_SIZE);
    auto* popup = dialog->AddComponent<RatingPopup>();
    TermText(DialogBody(runtime, dialog), RATING_TERM, DIALOG_FONT_SIZE, TEXT_DARK);
    AddButton(runtime, "btn_rate", dialog, {0.0f, DIALOG_BUTTON_Y}, DIALOG_BUTTON_SIZE, "button",
              CONFIRM_TINT, RATE_TERM)
        ->onClick.AddListener([popup] { popup->OnClickRaiting(); });
    AddCloseButton(runtime, dialog, DIALOG_SIZE);
    // The opener gets the dialog once it is complete, with its text and both buttons in place.
    popups._ratingPopup = dialog;
}
