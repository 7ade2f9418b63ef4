/*
 * Opens and closes the menu panel through the popup stack, with _bOpeningPanel recording whether
 * the panel is on it. Closing takes off the top popup, which may not be the menu, so the flag is
 * worked out again from the stack afterwards. When the panel is hidden it reports back through
 * SetMenuOffFromRemovePopup, which restores the open button and the quick menu.
 */
#include "screens/MainMenu.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "play/QuickMenu.h"
#include "screens/MenuBtns.h"
#include "screens/PanelMenu.h"
#include "ui/PopupMgr.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"

namespace {
void Show(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}
}  // namespace

void MainMenu::Init() {
    if (_panelMenu == nullptr) {
        GetRuntime().Log().Error("the main menu has no menu panel");
        return;
    }
    _panelMenu->Init();
    _panelMenu->Owner().SetActive(false);
    Show(_menuOnBtn, true);
    Show(_clickFingerOfMenuOnBtn, true);
    if (_panelMenu->_menuBtns != nullptr) {
        _panelMenu->_menuBtns->Init();
    }
}

void MainMenu::SetMenuOnOff(bool on) {
    SetMenuPanel(on);
    // Passes the flag rather than the argument: a close that only removed a shop leaves the menu
    // open, and the quick menu must then stay aside.
    SetQuickMenuAside(_bOpeningPanel);
}

void MainMenu::SetQuickMenuAside(bool aside) {
    UIManager* ui = UIManager::Instance();
    if (ui != nullptr && ui->_quickMenu != nullptr) {
        ui->_quickMenu->StepAside(aside);
    }
}

void MainMenu::SetMenuPanel(bool on) {
    PopupMgr* popups = PopupMgr::Instance();
    if (_panelMenu == nullptr || popups == nullptr) {
        return;
    }
    engine::GameObject* panel = &_panelMenu->Owner();
    if (on) {
        _bOpeningPanel = true;
        popups->AddPopup(panel);
        Show(_menuOnBtn, false);
        return;
    }
    // Whatever is on top goes first: with a shop open over the menu, the menu stays open.
    _bOpeningPanel = false;
    popups->RemovePopup();
    // With menu and shop stacked, the shop goes, the panel is still found and the flag returns to
    // true; with the menu alone it stays false.
    if (popups->IsObjectInStack(panel)) {
        _bOpeningPanel = true;
    }
}

void MainMenu::OnClickMenuOnOff() {
    SetMenuOnOff(!_bOpeningPanel);
    if (!_bOpeningPanel && _clickFingerOfMenuOnBtn != nullptr && _clickFingerOfMenuOnBtn->ActiveSelf()) {
        _clickFingerOfMenuOnBtn->SetActive(false);
    }
}

void MainMenu::SetMenuOffFromRemovePopup() {
    // Leaves the popup stack alone, because the panel is already hidden and another removal could
    // take a different popup.
    _bOpeningPanel = false;
    Show(_menuOnBtn, true);
    SetQuickMenuAside(false);
}

void MainMenu::OnClickSaveMode() {
    UIManager* ui = UIManager::Instance();
    if (ui != nullptr && ui->_popups != nullptr) {
        ui->_popups->SetSaveModeOnOff();
    }
}

void MainMenu::Update() {
    _checkTime += static_cast<float>(GetRuntime().DeltaTime());
    if (_checkTime <= MARK_CHECK_SECONDS) {
        return;
    }
    _checkTime = 0.0f;
    if (_panelMenu != nullptr && _panelMenu->_menuBtns != nullptr) {
        Show(_exclamationMark, _panelMenu->_menuBtns->CheckExclamationMark());
    }
}
