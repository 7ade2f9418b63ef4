/*
 * Joins prefix and index into a term and looks it up afresh on each call.
 */
#include "screens/AlbaNames.h"

#include "core/GameServices.h"
#include "platform/services/Localization.h"

std::string AlbaNames::Term(int index) {
    return std::string(NAME_TERM_PREFIX) + std::to_string(index);
}

std::string AlbaNames::Name(int index) {
    return GameServices::Localization().Get(Term(index));
}
