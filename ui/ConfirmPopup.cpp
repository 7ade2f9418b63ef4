/*
 * Puts the caller's text into the popup's description, if it has one.
 */
#include "ui/ConfirmPopup.h"

#include "platform/engine/Text.h"

void ConfirmPopup::SetUI(std::string_view str) {
    if (txt_description != nullptr) {
        txt_description->SetText(str);
    }
}
