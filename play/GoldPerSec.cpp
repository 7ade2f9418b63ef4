/*
 * Sums what the hired workers earn per second and prints the stored figure. RefreshGPS computes it
 * and stores it in Save, while UpdateScreen only reads it back, so a change shows only after both
 * have run in that order.
 */
#include "play/GoldPerSec.h"

#include <string>

#include "core/ConvertUnit.h"
#include "core/GameServices.h"
#include "core/Save.h"
#include "economy/AssetData.h"
#include "platform/engine/Text.h"
#include "platform/services/Localization.h"

namespace {
// No making-time booster runs yet, so every worker makes gifts at its plain speed.
constexpr float MAKE_GIFT_TIME_COEF = 1.0f;
}  // namespace

double GoldPerSec::WorkersGoldPerSec(const AssetData& assets, float makeGiftTimeCoef) {
    double total = 0.0;
    for (const AlbaData& alba : assets.AlbaDatas()) {
        const float seconds = alba.TimeToMakeGift(0);
        // Unhired workers add nothing, and the time check also keeps the division from zero. A
        // tick of 100 with factor 2 and 4 seconds adds 50.
        if (alba.Level() > 0 && seconds > 0.0f) {
            total += alba.AlbaTick() * static_cast<double>(makeGiftTimeCoef) / static_cast<double>(seconds);
        }
    }
    return total;
}

void GoldPerSec::RefreshGPS() {
    if (Save* save = Save::Instance()) {
        save->SetGPS(WorkersGoldPerSec(save->GetAssetData(), MAKE_GIFT_TIME_COEF));
    }
}

void GoldPerSec::UpdateScreen() {
    const Save* save = Save::Instance();
    if (gpsDisplay == nullptr || save == nullptr) {
        return;
    }
    gpsDisplay->SetText("+" + ConvertUnit::ConvertCashOnDark(save->GPS(), 3, false) +
                        GameServices::Localization().Get(PER_SEC_TERM));
}
