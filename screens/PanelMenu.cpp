/*
 * Switches between the menu's asset panels by putting the chosen one on the popup stack and
 * setting the shared title. Chain stores open through Popups instead and leave the title alone. A
 * tap on a lock cover tells how many gifts are still missing, and hiding the menu is reported to
 * the MainMenu above it in the hierarchy.
 */
#include "screens/PanelMenu.h"

#include <string>

#include "core/GameServices.h"
#include "core/Save.h"
#include "core/Util.h"
#include "data/Config.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "platform/services/Localization.h"
#include "play/NumberText.h"
#include "screens/MainMenu.h"
#include "screens/MenuBtns.h"
#include "screens/TermText.h"
#include "ui/AssetPanel.h"
#include "ui/ObjectManager.h"
#include "ui/PopupMgr.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"

namespace {
Popups* PopupOpener() {
    UIManager* ui = UIManager::Instance();
    return ui != nullptr ? ui->_popups : nullptr;
}
}  // namespace

void PanelMenu::Init() {
    for (AssetPanel* panel : {_santaPanel, _albaPanel, _treeDecoPanel, _interiorPanel, _deerPanel,
                              _happinessPanel, _factoryPanel}) {
        if (panel != nullptr) {
            panel->Init();
            // A menu kept over a reload may still show the panel that was open then.
            panel->Owner().SetActive(false);
        }
    }
}

void PanelMenu::ShowPanel(AssetPanel* panel, std::string_view titleTerm) {
    PopupMgr* popups = PopupMgr::Instance();
    // With no panel or no popup stack, nothing is opened and the title keeps its text.
    if (panel == nullptr || popups == nullptr) {
        return;
    }
    popups->AddPopup(&panel->Owner());
    SetTitle(GameServices::Localization().Get(titleTerm));
}

void PanelMenu::ShowSanta() {
    ShowPanel(_santaPanel, SANTA_TERM);
}
void PanelMenu::ShowAlba() {
    ShowPanel(_albaPanel, ALBA_TERM);
}
void PanelMenu::ShowTreeDeco() {
    ShowPanel(_treeDecoPanel, TREE_DECO_TERM);
}
void PanelMenu::ShowInterior() {
    ShowPanel(_interiorPanel, INTERIOR_TERM);
}
void PanelMenu::ShowDeer() {
    ShowPanel(_deerPanel, DEER_TERM);
}
void PanelMenu::ShowHappiness() {
    ShowPanel(_happinessPanel, HAPPINESS_TERM);
}
void PanelMenu::ShowFactory() {
    ShowPanel(_factoryPanel, FACTORY_TERM);
}
void PanelMenu::ShowCard() {
    ShowPanel(_card, STORY_TERM);
}

void PanelMenu::ShowChainStore() {
    if (Popups* popups = PopupOpener()) {
        popups->OpenChainStorePopup();
    }
}

void PanelMenu::SetTitle(std::string_view titleName) {
    if (txt_title != nullptr) {
        txt_title->SetText(titleName);
    }
    if (_title != nullptr) {
        _title->SetActive(true);
    }
}

void PanelMenu::SetTitleActvieOff() {
    if (_title != nullptr) {
        _title->SetActive(false);
    }
}

// Switches the object that holds the buttons; enabling it again lets MenuBtns refresh its lock
// covers.
void PanelMenu::SetMenuBtnActive(bool on) {
    if (_menuBtns != nullptr) {
        _menuBtns->Owner().SetActive(on);
    }
}

void PanelMenu::OnClickMenuBtnLock(int index) {
    // The index comes from the tapped cover and selects an entry of the lock table, so it is
    // checked before the read.
    if (index < 0 || index >= Config::CONTENT_LOCK_CNT) {
        return;
    }
    const Save* save = Save::Instance();
    Popups* popups = PopupOpener();
    if (save == nullptr || popups == nullptr) {
        return;
    }
    // With 500 gifts required and 380 made, 120 are missing and the message shows that number.
    // Zero or less means the lock has already opened.
    const int missing = Config::CONTENT_LOCK_OPEN_CONDITION_CNT[static_cast<size_t>(index)] -
                        save->GetAssetData().GetTotalMadeGiftCnt();
    // The covers refresh once a second; a kind that opened since then only needs its cover taken off.
    if (missing <= 0) {
        if (_menuBtns != nullptr) {
            // Recomputes all the covers rather than just the tapped one, so other kinds that
            // opened meanwhile are uncovered too.
            _menuBtns->UpdateLockCovers();
        }
        return;
    }
    const std::string count = Util::GetColorStr("yellow", NumberText::Grouped(missing));
    popups->ShowMessageBoard(TermText::WithValue(LOCK_DES_TERM, count), LOCK_MESSAGE_SECONDS);
}

void PanelMenu::OnClickAchievement() {
    if (ObjectManager* objects = ObjectManager::Instance()) {
        objects->ShowMessage(ACHIEVEMENT_MESSAGE);
    }
}

void PanelMenu::OnDisable() {
    // A panel about to be destroyed reports nothing, so teardown does not switch the menu's other
    // objects on.
    if (Owner().IsDestroyPending()) {
        return;
    }
    // This is how a close through the popup stack reaches MainMenu, whichever control caused it.
    // MainMenu hides its open button when the panel opens and relies on this call to show it again
    // on closing.
    if (MainMenu* mainMenu = Owner().GetComponentInParent<MainMenu>()) {
        mainMenu->SetMenuOffFromRemovePopup();
    }
}
