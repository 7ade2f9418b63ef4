/*
 * Rebuilds two lines of text from the save, once on enabling and then on a timer. The save is held
 * only between OnEnable and OnDisable, and UpdateScreen does nothing without it, so a call on a
 * hidden board leaves the texts as they are.
 */
#include "screens/TotalBuffBoard.h"

#include <string>

#include "core/ConvertUnit.h"
#include "core/GameServices.h"
#include "core/Save.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"
#include "platform/services/Localization.h"
#include "screens/AlbaNames.h"
#include "screens/TermText.h"

void TotalBuffBoard::OnEnable() {
    save = Save::Instance();
    checkTime = 0.0f;
    UpdateScreen();
}

void TotalBuffBoard::OnDisable() {
    save = nullptr;
}

void TotalBuffBoard::Update() {
    checkTime += static_cast<float>(GetRuntime().DeltaTime());
    // The time beyond the interval is dropped, so a slow frame brings one refresh, not several.
    if (checkTime > REFRESH_SECONDS) {
        checkTime = 0.0f;
        UpdateScreen();
    }
}

void TotalBuffBoard::UpdateScreen() {
    if (save == nullptr) {
        return;
    }
    const int percent = save->GetAssetData().AlbaLv20BuffPercent();
    const std::string base = ConvertUnit::ConvertCash(save->SantaClick(), GOLD_UNITS, true);
    std::string gpc = GameServices::Localization().Get(GPC_TERM) + " : " + base;
    // With no bonus the line ends at the base amount; otherwise the amount with the bonus follows
    // the arrow.
    if (percent > 0) {
        gpc += " -> " + ConvertUnit::ConvertCash(save->GPCwithBuff(), GOLD_UNITS, true);
    }
    if (gpcText != nullptr) {
        gpcText->SetText(gpc);
    }
    if (buff1Text != nullptr) {
        const int milestone = AlbaNames::Milestone(eAlbaLevelAchieveEvent::ClickBuff);
        buff1Text->SetText(TermText::WithValue(BUFF_TERM, std::to_string(milestone)) + " : <color=red>  + " +
                           std::to_string(percent) + "%</color>");
    }
}
