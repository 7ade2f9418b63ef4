/*
 * Nothing is deleted until the OK handler calls ConfirmClearAll; without a confirmation window the
 * first click does nothing.
 */
#include "ui/Restart.h"

#include "core/ClearAll.h"
#include "platform/engine/GameObject.h"

void Restart::OnClickClearAll() {
    if (clearAllConfirmWin != nullptr) {
        clearAllConfirmWin->SetActive(true);
    }
}

void Restart::OnClickCancel() {
    Owner().Destroy();
}

void Restart::OnClickClearAllConfirmOK() {
    ConfirmClearAll();
}
