#include "rewards/AttendanceButton.h"

#include "time/TimeManager.h"
#include "ui/PopupMgr.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"

void AttendanceButton::OnClickAttendance() {
    if (PopupMgr* mgr = PopupMgr::Instance()) {
        mgr->RemovePopup();
    }
    TimeManager* clock = TimeManager::Instance();
    if (clock == nullptr) {
        return;
    }
    // The answer comes frames later, maybe after a reload: the popup is looked up when it does.
    clock->UpdatePlayTime([] {
        UIManager* ui = UIManager::Instance();
        if (ui != nullptr && ui->_popups != nullptr) {
            ui->_popups->OpenAttendancePopup();
        }
    });
}
