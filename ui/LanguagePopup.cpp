/*
 * Switches the game's language from the popup's buttons and keeps the marks beside them in step.
 * Enabling and disabling the popup swap the term of the setting panel's title.
 */
#include "ui/LanguagePopup.h"

#include "core/GameManager.h"
#include "core/GameServices.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Localization.h"
#include "ui/Localize.h"

void LanguagePopup::OnClickLanguage(std::string_view code) {
    if (GameManager* game = GameManager::Instance()) {
        game->SetLanguage(code);
    }
    // The mark follows the language the localization service reports, not `code`, so it stays
    // right even when no game manager took the switch.
    ShowCurrentMark();
}

void LanguagePopup::OnEnable() {
    Localize::ShowTerm(txt_settingTitle, SET_LANGUAGE_TERM);
    ShowCurrentMark();
}

void LanguagePopup::ShowCurrentMark() {
    const std::string current = GameServices::Localization().CurrentLanguage();
    for (const auto& [code, mark] : _currentMarks) {
        mark->SetActive(code == current);
    }
}

void LanguagePopup::OnDisable() {
    // A scene that is going away takes the title with it.
    if (Owner().IsDestroyPending()) {
        return;
    }
    Localize::ShowTerm(txt_settingTitle, SETTING_TERM);
}
