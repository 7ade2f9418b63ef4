/*
 * Supplies what BoosterButton's shared flow needs for auto-click: its ad type, icon, texts and
 * save key, the manager's item, and the call that starts the process.
 */
#include "play/AutoClickItem.h"

#include "core/SaveKey.h"
#include "play/CoroutineProcessManager.h"

const BoosterButton::Kind& AutoClickItem::GetKind() const {
    // Static, so the returned reference outlives the call.
    static constexpr Kind KIND{eAdType::AutoClick, "icon_autoclick", DESCRIPTION_TERM,
                               SaveKey::EndTime_AutoClick, eNeedSavingTutorialStep::Used_AutoClick};
    return KIND;
}

CoroutineItem& AutoClickItem::Item(CoroutineProcessManager& manager) const {
    return manager.AutoClick();
}

void AutoClickItem::StartBoosterProcess(CoroutineProcessManager& manager) const {
    manager.PlayAutoClickProcess(false);
}
