/*
 * Looks up localized texts, fills in their placeholders and passes short notices to the message
 * board.
 */
#include "ads/AdTerms.h"

#include "core/GameServices.h"
#include "platform/services/Localization.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"

std::string AdTerms::Get(std::string_view term) {
    return GameServices::Localization().Get(term);
}

std::string AdTerms::WithValue(std::string_view term, std::string_view value) {
    std::string text = Get(term);
    // The search resumes after the inserted value, so an "@" inside the value is neither replaced
    // nor able to loop forever: "a@b@" with "x@" gives "ax@bx@".
    for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + value.size())) {
        text.replace(at, 1, value);
    }
    return text;
}

void AdTerms::Notice(std::string_view text, float seconds) {
    UIManager* ui = UIManager::Instance();
    if (ui != nullptr && ui->_popups != nullptr) {
        ui->_popups->ShowMessageBoard(text, seconds);
    }
}
