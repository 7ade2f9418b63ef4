/*
 * Waits until Teddy covers the first worker's cost, with the bar showing the share gathered so
 * far. Without a save, Watch ends at once and the goal is never cleared.
 */
#include "tutorial/Tutorial3.h"

#include "core/Save.h"
#include "economy/AlbaData.h"
#include "economy/AssetData.h"
#include "platform/engine/Image.h"
#include "tutorial/TutorialController.h"

void Tutorial3::SetTutorial(TutorialController* tutorialCtrl, std::string_view title,
                            std::string_view condition) {
    Tutorial::SetTutorial(tutorialCtrl, title, condition);
    _save = Save::Instance();
    // Taken once from worker 0, so the goal stays fixed while Watch runs.
    _alba1LevelUpCost = _save != nullptr ? _save->GetAssetData().Alba(0).LevelUpCost() : 0.0;
}

engine::Process Tutorial3::Watch() {
    if (_save == nullptr) {
        co_return;
    }
    co_await WaitFor([this] {
        // Tested before the bar is touched: at a cost of 200, holding 150 sets 0.75, while 200
        // ends the wait without another fill.
        if (_save->Teddy() >= _alba1LevelUpCost) {
            return true;
        }
        if (img_fill != nullptr && _alba1LevelUpCost > 0.0) {
            img_fill->SetFillAmount(static_cast<float>(_save->Teddy() / _alba1LevelUpCost));
        }
        return false;
    });
    TutorialClear();
}

void Tutorial3::TutorialClear() {
    ShowClearMessage(CLEAR_TERM, GET_MANA_TERM);
    Tutorial::TutorialClear();
    if (_save != nullptr) {
        _save->AddMana(1);
    }
}
