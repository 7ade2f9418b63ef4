/*
 * Supplies the shared booster button with what sets the making-time booster apart: its descriptor,
 * its countdown item and the manager call that starts it.
 */
#include "play/MakeGiftTimeBoosterItem.h"

#include "core/SaveKey.h"
#include "play/CoroutineProcessManager.h"

const BoosterButton::Kind& MakeGiftTimeBoosterItem::GetKind() const {
    static constexpr Kind KIND{eAdType::MakeGiftTimeBooster, "icon_makegifttime", DESCRIPTION_TERM,
                               SaveKey::EndTime_MakeGiftTimeBooster,
                               eNeedSavingTutorialStep::Used_MakeGiftTime};
    return KIND;
}

CoroutineItem& MakeGiftTimeBoosterItem::Item(CoroutineProcessManager& manager) const {
    return manager.MakeGiftTimeBooster();
}

void MakeGiftTimeBoosterItem::StartBoosterProcess(CoroutineProcessManager& manager) const {
    // False leaves a countdown that is already running untouched.
    manager.PlayMakeGiftTimeBoosterProcess(false);
}
