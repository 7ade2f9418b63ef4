/*
 * Waits until Teddy reaches Santa's upgrade cost, filling the bar on each check. SetTutorial
 * fetches the save and the cost that Watch relies on, and clearing adds one mana.
 */
#include "tutorial/Tutorial1.h"

#include "core/Save.h"
#include "platform/engine/Image.h"
#include "tutorial/TutorialController.h"

void Tutorial1::SetTutorial(TutorialController* tutorialCtrl, std::string_view title,
                            std::string_view condition) {
    Tutorial::SetTutorial(tutorialCtrl, title, condition);
    _save = Save::Instance();
    // Read once, so the goal does not move while the panel watches.
    _santaLevelUpCost = _save != nullptr ? _save->SantaCost() : 0.0;
}

engine::Process Tutorial1::Watch() {
    if (_save == nullptr) {
        co_return;
    }
    co_await WaitFor([this] {
        // Keeps a zero cost out of the division. With 30 of 120 gathered the bar stands at 0.25.
        if (img_fill != nullptr && _santaLevelUpCost > 0.0) {
            img_fill->SetFillAmount(static_cast<float>(_save->Teddy() / _santaLevelUpCost));
        }
        return _save->Teddy() >= _santaLevelUpCost;
    });
    TutorialClear();
}

void Tutorial1::TutorialClear() {
    ShowClearMessage(CLEAR_TERM, GET_MANA_TERM);
    Tutorial::TutorialClear();
    if (_save != nullptr) {
        _save->AddMana(1);
    }
}
