#include "ui/LanguagePopup.h"

#include "core/GameManager.h"
#include "platform/engine/GameObject.h"
#include "ui/Localize.h"

void LanguagePopup::OnClickLanguage(std::string_view code) {
    if (GameManager* game = GameManager::Instance()) {
        game->SetLanguage(code);
    }
}

void LanguagePopup::OnEnable() {
    Localize::ShowTerm(txt_settingTitle, SET_LANGUAGE_TERM);
}

void LanguagePopup::OnDisable() {
    // A scene that is going away takes the title with it.
    if (Owner().IsDestroyPending()) {
        return;
    }
    Localize::ShowTerm(txt_settingTitle, SETTING_TERM);
}
