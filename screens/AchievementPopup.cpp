/*
 * Pairs rows with the save's ladders on each enable, then rereads them on a timer.
 */
#include "screens/AchievementPopup.h"

#include "core/Save.h"
#include "screens/AchievementItem.h"

void AchievementPopup::OnEnable() {
    PopupsChild::OnEnable();
    BindItems();
    StartProcess(RefreshProcess());
}

void AchievementPopup::BindItems() {
    Save* save = Save::Instance();
    if (save == nullptr) {
        return;
    }
    std::vector<AchievementItemData>& ladders = save->GetAchievementData().Items();
    // Stops at the shorter list. Rows keep pointers into this vector, so it must not reallocate
    // while they are bound.
    for (size_t i = 0; i < _items.size() && i < ladders.size(); ++i) {
        _items[i]->Init(ladders[i]);
    }
    // Needed here because the process waits a period before its first refresh.
    Refresh();
}

void AchievementPopup::Refresh() {
    for (AchievementItem* item : _items) {
        item->CheckAchieveRate();
    }
}

// A timed process rather than a per-frame count: the rows change only through the model.
engine::Process AchievementPopup::RefreshProcess() {
    while (true) {
        co_await engine::WaitSeconds(CHECK_PERIOD);
        Refresh();
    }
}
