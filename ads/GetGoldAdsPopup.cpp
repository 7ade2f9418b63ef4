/*
 * Shows an offer and pays it when the popup is hidden, so the buttons themselves add no gold.
 * SetGold arms one payment, the advertisement's reward marks it for multiplying, and OnDisable
 * settles it.
 */
#include "ads/GetGoldAdsPopup.h"

#include <cmath>
#include <limits>
#include <string>

#include "ads/AdManager.h"
#include "ads/AdTerms.h"
#include "core/ConvertUnit.h"
#include "core/Save.h"
#include "core/Util.h"
#include "platform/engine/Text.h"
#include "ui/PopupMgr.h"

namespace {
void CloseTop() {
    if (PopupMgr* mgr = PopupMgr::Instance()) {
        mgr->RemovePopup();
    }
}

// Five times a late-game offer can pass the largest gold amount; it stops there instead of becoming
// infinite, which the game state would refuse and so pay nothing.
double Capped(double gold) {
    return std::isfinite(gold) ? gold : std::numeric_limits<double>::max();
}
}  // namespace

void GetGoldAdsPopup::SetGold(double gold) {
    // Infinite, NaN and negative amounts become 0, so the texts and the payment start from a
    // finite value.
    _goldValue = std::isfinite(gold) && gold > 0.0 ? gold : 0.0;
    _bSawAds = false;
    _unpaid = true;
    if (txt_reward != nullptr) {
        txt_reward->SetText(AdTerms::Get(REWARD_TERM) + " : " +
                            ConvertUnit::ConvertCash(_goldValue, MAX_UNIT_CNT, true));
    }
    if (txt_reward3x != nullptr) {
        txt_reward3x->SetText(ConvertUnit::ConvertCash(Capped(_goldValue * _adsCoef), MAX_UNIT_CNT, true));
    }
}

// Closing is enough, because OnDisable pays the plain amount.
void GetGoldAdsPopup::OnClickGetReward() {
    CloseTop();
}

void GetGoldAdsPopup::OnClickGetRewardWithAds() {
    AdManager* ads = AdManager::Instance();
    if (ads == nullptr) {
        return;
    }
    ads->ShowAd(_guard.Wrap([this] {
        // Set before closing, since OnDisable reads it to choose the amount; the other way round
        // the plain amount would be paid.
        _bSawAds = true;
        CloseTop();
        CloseTop();
    }),
                eAdType::GetGoldAds);
}

void GetGoldAdsPopup::OnDisable() {
    PopupsChild::OnDisable();
    if (!_unpaid) {
        return;
    }
    // Cleared before paying, so a repeated hide finds nothing due. An offer of 200 pays 200, or
    // 1000 after the advertisement with the default factor of 5.
    _unpaid = false;
    const double paid = Capped(_bSawAds ? _goldValue * _adsCoef : _goldValue);
    if (Save* save = Save::Instance()) {
        save->AddTeddy(paid, true);
    }
    AdTerms::Notice(
        AdTerms::WithValue(GET_GOLD_TERM,
                           Util::GetColorStr("yellow", ConvertUnit::ConvertCash(paid, MAX_UNIT_CNT, false))),
        PAID_SECONDS);
}
