/*
 * Builds a label from two translated terms, one inserted into the other.
 */
#include "ui/LocalizeOfReplaceStr.h"

#include "core/GameServices.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "platform/services/Localization.h"
#include "ui/LocalizeText.h"

void LocalizeOfReplaceStr::Awake() {
    _text = Owner().GetComponent<engine::Text>();
}

void LocalizeOfReplaceStr::Localize() {
    if (_text == nullptr) {
        return;
    }
    services::Localization& localization = GameServices::Localization();
    std::string text = localization.Get(_key);
    // If `_key` gives "Buy {0}", `_replaceOldStr` is "{0}" and `_keyToReplace` gives "Gold", the
    // label reads "Buy Gold".
    LocalizeText::ReplaceAll(text, _replaceOldStr, localization.Get(_keyToReplace));
    _text->SetText(text);
}
