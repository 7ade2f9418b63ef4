/*
 * Carries the sequence the panels share. SetTutorial must come before the panel is enabled,
 * because OnEnable starts the derived Watch only when there is a controller. A Watch can wait for
 * its goal in WaitFor and then call the virtual TutorialClear; the overrides show their message
 * and end up in the base version, which asks the controller for the next panel.
 */
#include "tutorial/Tutorial.h"

#include <string>
#include <utility>

#include "core/GameServices.h"
#include "core/Util.h"
#include "platform/engine/Text.h"
#include "platform/services/Localization.h"
#include "screens/TermText.h"
#include "tutorial/TutorialController.h"
#include "ui/PopupMgr.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"

void Tutorial::SetTutorial(TutorialController* tutorialCtrl, std::string_view title,
                           std::string_view condition) {
    _tutorialCtrl = tutorialCtrl;
    if (txt_title != nullptr) {
        txt_title->SetText(title);
    }
    if (txt_condition != nullptr) {
        txt_condition->SetText(condition);
    }
}

void Tutorial::TutorialClear() {
    if (_tutorialCtrl != nullptr) {
        _tutorialCtrl->PlayNext();
    }
}

void Tutorial::OnEnable() {
    // A panel shown before it was set has nothing to watch.
    if (_tutorialCtrl != nullptr) {
        StartProcess(Watch());
    }
}

// `done` is taken by value so that it lives in the coroutine while it is suspended; whatever it
// captures by reference must outlast the wait.
engine::Process Tutorial::WaitFor(std::function<bool()> done) {
    while (!done()) {
        co_await engine::WaitSeconds(CHECK_SECONDS);
    }
}

void Tutorial::ShowClearMessage(std::string_view messageTerm, std::string_view rewardTerm) {
    const UIManager* ui = UIManager::Instance();
    if (ui == nullptr || ui->_popups == nullptr) {
        return;
    }
    std::string text = GameServices::Localization().Get(messageTerm);
    if (!rewardTerm.empty()) {
        text += "\n" + Util::GetColorStr(REWARD_COLOR, TermText::WithValue(rewardTerm, "1"));
    }
    ui->_popups->ShowMessageBoard(text, CLEAR_MESSAGE_SECONDS);
}

void Tutorial::CloseAllPopups() {
    if (PopupMgr* popups = PopupMgr::Instance()) {
        popups->PopupClean();
    }
}
