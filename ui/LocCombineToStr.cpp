#include "ui/LocCombineToStr.h"

#include "core/GameServices.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "platform/services/Localization.h"
#include "ui/LocalizeText.h"

std::string LocCombineToStr::Combine(const std::vector<CombineStr>& strs) {
    std::string text;
    for (const CombineStr& piece : strs) {
        if (!piece.isLocKey) {
            text += piece.keyOrStr;
            continue;
        }
        std::string translated = GameServices::Localization().Get(piece.keyOrStr);
        for (const ReplaceStr& replace : piece.replaceStrs) {
            LocalizeText::ReplaceAll(translated, replace.oldStr, replace.newStr);
        }
        text += translated;
    }
    // Terms are written on one line in the term files; a backslash and an "n" mark where a line ends.
    LocalizeText::ReplaceAll(text, "\\n", "\n");
    return text;
}

void LocCombineToStr::Awake() {
    txt_getComponent = Owner().GetComponent<engine::Text>();
}

void LocCombineToStr::Localize() {
    if (txt_getComponent != nullptr) {
        txt_getComponent->SetText(Combine(strs));
    }
}
