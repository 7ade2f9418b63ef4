/*
 * Puts the translation of a stored term into the text component on the same object. Setting a term
 * and every later Translate go through OnLocalize.
 */
#include "ui/Localize.h"

#include "core/GameServices.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "platform/services/Localization.h"

void Localize::Awake() {
    _text = Owner().GetComponent<engine::Text>();
}

void Localize::SetTerm(std::string_view term) {
    _term = std::string(term);
    OnLocalize();
}

void Localize::OnLocalize() {
    // A term set before Awake has found the text is only stored; a later Translate shows it.
    if (_text != nullptr && !_term.empty()) {
        _text->SetText(GameServices::Localization().Get(_term));
    }
}

void Localize::ShowTerm(engine::Text* text, std::string_view term) {
    if (text == nullptr) {
        return;
    }
    if (auto* localize = text->Owner().GetComponent<Localize>()) {
        localize->SetTerm(term);
        return;
    }
    text->SetText(GameServices::Localization().Get(term));
}
