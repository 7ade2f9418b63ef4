/*
 * Plays a sound and writes the save's current figures on each enable; they are not updated while
 * the message stays open.
 */
#include "screens/Alba20Msg.h"

#include <string>

#include "core/ConvertUnit.h"
#include "core/GameServices.h"
#include "core/Save.h"
#include "platform/engine/Text.h"
#include "platform/services/Localization.h"
#include "ui/SoundManager.h"

void Alba20Msg::OnEnable() {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->SoundPlay(eEffectSound::DeerAppear, false);
    }
    // The sound has already been requested, so a missing save only leaves the texts untouched.
    const Save* save = Save::Instance();
    if (save == nullptr) {
        return;
    }
    if (gpcTxt != nullptr) {
        gpcTxt->SetText(GameServices::Localization().Get(GPC_TERM) +
                        ConvertUnit::ConvertCash(save->SantaClick(), GOLD_UNITS, true) + " -> " +
                        ConvertUnit::ConvertCash(save->GPCwithBuff(), GOLD_UNITS, true));
    }
    if (buffTxt != nullptr) {
        // A bonus of 20 reads " + 20%".
        buffTxt->SetText(" + " + std::to_string(save->GetAssetData().AlbaLv20BuffPercent()) + "%");
    }
}
