/*
 * Ties the shared booster button to the gift-price booster by supplying its descriptor, its
 * countdown item and the call that starts it.
 */
#include "play/GiftPriceBoosterButton.h"

#include "core/SaveKey.h"
#include "play/CoroutineProcessManager.h"

const BoosterButton::Kind& GiftPriceBoosterButton::GetKind() const {
    // Static storage keeps the returned reference valid after the call.
    static constexpr Kind KIND{eAdType::GoldBooster, "icon_goldbooster", DESCRIPTION_TERM,
                               SaveKey::EndTime_GiftPriceBooster,
                               eNeedSavingTutorialStep::Used_GiftPriceBooster};
    return KIND;
}

CoroutineItem& GiftPriceBoosterButton::Item(CoroutineProcessManager& manager) const {
    return manager.GiftPriceBooster();
}

void GiftPriceBoosterButton::StartBoosterProcess(CoroutineProcessManager& manager) const {
    manager.PlayGiftPriceBoosterProcess(false);
}
