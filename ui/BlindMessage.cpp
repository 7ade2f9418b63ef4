/*
 * Clears the popup manager's IsAbleClickEscapeBtn while the cover is enabled and sets it to true
 * on disable, whatever it was before.
 */
#include "ui/BlindMessage.h"

#include "platform/engine/Text.h"
#include "ui/PopupMgr.h"

void BlindMessage::SetUI(std::string_view message) {
    if (txt_message != nullptr) {
        txt_message->SetText(message);
    }
}

void BlindMessage::OnEnable() {
    if (PopupMgr* mgr = PopupMgr::Instance()) {
        mgr->IsAbleClickEscapeBtn = false;
    }
}

void BlindMessage::OnDisable() {
    if (PopupMgr* mgr = PopupMgr::Instance()) {
        mgr->IsAbleClickEscapeBtn = true;
    }
}
