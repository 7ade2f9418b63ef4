#include "screens/AchievementButton.h"

#include "core/GameServices.h"
#include "core/Save.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Localization.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"

bool AchievementButton::AnyClaimable() {
    // The game state is looked up at each look, so a scene reload's new holdings are the ones read.
    const Save* save = Save::Instance();
    if (save == nullptr) {
        return false;
    }
    const AchievementData& achievements = save->GetAchievementData();
    for (const AchievementItemData& item : achievements.Items()) {
        if (achievements.CanClaim(item)) {
            return true;
        }
    }
    return false;
}

void AchievementButton::OnEnable() {
    if (_exclamationMark != nullptr) {
        _exclamationMark->SetActive(false);
    }
    StartProcess(MarkProcess());
}

engine::Process AchievementButton::MarkProcess() {
    while (true) {
        co_await engine::WaitSeconds(CHECK_PERIOD);
        if (_exclamationMark != nullptr) {
            _exclamationMark->SetActive(AnyClaimable());
        }
    }
}

void AchievementButton::OnClickAchievement() {
    UIManager* ui = UIManager::Instance();
    if (ui == nullptr || ui->_popups == nullptr) {
        return;
    }
    // The tutorial's controller decides: while it is shown, the achievements wait for its end.
    if (ui->IsTutorialShown()) {
        ui->_popups->ShowMessageBoard(GameServices::Localization().Get(AFTER_TUTORIAL_TERM),
                                      AFTER_TUTORIAL_SECONDS);
        return;
    }
    ui->_popups->OpenAchievementPopup();
}
