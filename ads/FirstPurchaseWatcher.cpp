#include "ads/FirstPurchaseWatcher.h"

#include "ads/EventAnalytics.h"
#include "core/Save.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"

void FirstPurchaseWatcher::Awake() {
    if (Save* save = Save::Instance()) {
        _listener = save->firstPurchased.AddListener(
            [this](eAssetType type, int index) { OnFirstPurchase(type, index); });
    }
}

void FirstPurchaseWatcher::OnDestroy() {
    if (Save* save = Save::Instance(); save != nullptr && _listener != 0) {
        save->firstPurchased.RemoveListener(_listener);
    }
}

// The game state raises this only for an item never bought before, so a reindeer bought again after a
// sale asks for no second rating.
void FirstPurchaseWatcher::OnFirstPurchase(eAssetType type, int index) {
    EventAnalytics::SendEvent(EventAnalytics::AssetPurchaseEvent(type, index));
    if (type == eAssetType::Deer && index == 0) {
        Invoke(
            [] {
                if (UIManager* ui = UIManager::Instance(); ui != nullptr && ui->_popups != nullptr) {
                    ui->_popups->OpenRatingPopup();
                }
            },
            RATING_DELAY);
    }
}
