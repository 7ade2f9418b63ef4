#include "ui/FunctionCheckPopup.h"

#include <utility>

#include "platform/engine/Text.h"
#include "ui/PopupMgr.h"

void FunctionCheckPopup::SetEvent(std::function<void()> func, std::string_view description) {
    _func = std::move(func);
    if (txt_description != nullptr) {
        txt_description->SetText(description);
    }
}

void FunctionCheckPopup::OnClickConfirm() {
    if (!_func) {
        return;
    }
    if (PopupMgr* mgr = PopupMgr::Instance()) {
        mgr->RemovePopup();
    }
    // A copy: the action may open this popup again and replace the stored one while it runs.
    std::function<void()> action = _func;
    action();
}

void FunctionCheckPopup::OnClickCancel() {
    _func = nullptr;
    if (PopupMgr* mgr = PopupMgr::Instance()) {
        mgr->RemovePopup();
    }
}
