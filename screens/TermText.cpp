/*
 * Fills values into localized texts in one pass from left to right.
 */
#include "screens/TermText.h"

#include "core/GameServices.h"
#include "platform/services/Localization.h"

std::string TermText::Replace(std::string text, std::string_view placeholder, std::string_view value) {
    if (placeholder.empty()) {
        return text;
    }
    // The search resumes behind the inserted value, so a value containing the placeholder is not
    // replaced again and the loop ends.
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

std::string TermText::WithValue(std::string_view term, std::string_view value) {
    return Replace(GameServices::Localization().Get(term), "@", value);
}
