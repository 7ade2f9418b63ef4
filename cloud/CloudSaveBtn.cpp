/*
 * Answers a tap by opening the cloud save popup, or by a notice while the tutorial is shown;
 * without the popups nothing happens.
 */
#include "cloud/CloudSaveBtn.h"

#include "ads/AdTerms.h"
#include "cloud/CloudSavePopup.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"

void CloudSaveBtn::OnClickCloudSave() {
    UIManager* ui = UIManager::Instance();
    if (ui == nullptr || ui->_popups == nullptr) {
        return;
    }
    if (ui->IsTutorialShown()) {
        AdTerms::Notice(AdTerms::Get(CloudSavePopup::AFTER_TUTORIAL_TERM), CloudSavePopup::NOTICE_SECONDS);
        return;
    }
    ui->_popups->OpenCloudSavePopup();
}
