#include "ui/PopupsChild.h"

#include "ui/Popups.h"
#include "ui/UIManager.h"

namespace {
void SetDimmer(bool on) {
    UIManager* ui = UIManager::Instance();
    if (ui != nullptr && ui->_popups != nullptr) {
        ui->_popups->SetBlindActive(on);
    }
}
}  // namespace

void PopupsChild::OnEnable() {
    SetDimmer(true);
}

// Any dimming popup that hides turns the dimmer off, even with another one still open beneath it.
void PopupsChild::OnDisable() {
    SetDimmer(false);
}
