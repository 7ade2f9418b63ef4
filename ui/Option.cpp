/*
 * Shows and hides two windows by their active flag; a window that was not set is skipped, so the
 * buttons work without it.
 */
#include "ui/Option.h"

#include "platform/engine/GameObject.h"

void Option::OnClickOpen() {
    if (optionObj != nullptr) {
        optionObj->SetActive(true);
    }
}

void Option::OnClickClose() {
    if (optionObj != nullptr) {
        optionObj->SetActive(false);
    }
}

void Option::CloseConfirmWin() {
    if (comfirmWin != nullptr) {
        comfirmWin->SetActive(false);
    }
}
