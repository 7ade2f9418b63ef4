/*
 * A click does nothing without the UI manager or its popups, shows a timed notice during the
 * tutorial, and otherwise opens the store.
 */
#include "ads/StoreBtn.h"

#include "ads/AdTerms.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"

void StoreBtn::OnClickStore() {
    UIManager* ui = UIManager::Instance();
    if (ui == nullptr || ui->_popups == nullptr) {
        return;
    }
    if (ui->IsTutorialShown()) {
        AdTerms::Notice(AdTerms::Get(AFTER_TUTORIAL_TERM), AFTER_TUTORIAL_SECONDS);
        return;
    }
    ui->_popups->OpenStore();
}
