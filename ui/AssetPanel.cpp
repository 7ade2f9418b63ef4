/*
 * Hides the main menu's buttons while a panel is enabled and brings them back when it is disabled.
 * Selling updates the save first, then the purchased counts and the earning processes, skipping
 * whichever object is absent.
 */
#include "ui/AssetPanel.h"

#include "core/Save.h"
#include "economy/AssetManager.h"
#include "platform/engine/GameObject.h"
#include "screens/MenuBtns.h"
#include "screens/PanelMenu.h"

PanelMenu* AssetPanel::Menu() const {
    // The search starts at the parent; a panel without one has no menu, and the callers then do
    // nothing.
    engine::GameObject* parent = Owner().Parent();
    return parent != nullptr ? parent->GetComponentInParent<PanelMenu>() : nullptr;
}

void AssetPanel::OnEnable() {
    if (PanelMenu* menu = Menu()) {
        menu->SetMenuBtnActive(false);
    }
}

void AssetPanel::OnDisable() {
    // Tearing the menu down hides every panel; nothing is left to show again then.
    if (Owner().IsDestroyPending()) {
        return;
    }
    if (PanelMenu* menu = Menu()) {
        menu->SetMenuBtnActive(true);
        menu->SetTitleActvieOff();
    }
}

void AssetPanel::OnClickAllSell() {
    if (Save* save = Save::Instance()) {
        save->SetGPC();
    }
    if (PanelMenu* menu = Menu(); menu != nullptr && menu->_menuBtns != nullptr) {
        menu->_menuBtns->UpdatePurchasedCountText();
    }
    if (AssetManager* assets = AssetManager::Instance()) {
        assets->CheckEarnedProcess();
    }
}
