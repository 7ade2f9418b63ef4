/*
 * Forwards the button's click to the UI manager's popups, if both exist.
 */
#include "ui/OptionBtn.h"

#include "ui/Popups.h"
#include "ui/UIManager.h"

void OptionBtn::OnClickSetting() {
    UIManager* ui = UIManager::Instance();
    if (ui != nullptr && ui->_popups != nullptr) {
        ui->_popups->OpenSetting();
    }
}
