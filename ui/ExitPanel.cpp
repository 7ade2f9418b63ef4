#include "ui/ExitPanel.h"

#include "core/Save.h"
#include "platform/engine/Runtime.h"
#include "time/TimeManager.h"
#include "ui/PopupMgr.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"

// The exit question leaves the screen undimmed, so the base handler is not called.
void ExitPanel::OnEnable() {
    if (TimeManager* time = TimeManager::Instance()) {
        // No continuation; without network the device clock's time is still taken and saved.
        time->UpdatePlayTime(nullptr);
    }
    if (Save* save = Save::Instance()) {
        save->SaveAll();
    }
}

void ExitPanel::OnClickCloud() {
    if (PopupMgr* mgr = PopupMgr::Instance()) {
        mgr->PopupClean();
    }
    UIManager* ui = UIManager::Instance();
    if (ui != nullptr && ui->_popups != nullptr) {
        ui->_popups->OpenCloudSavePopup();
    }
}

void ExitPanel::OnClickQuit() {
    GetRuntime().Quit();
}
