/*
 * Runs each trade as one sequence on the given Save: payment, change of holdings, earning
 * processes, SetAlbaTick. BuyAsset and LevelUpAlba refuse before any gold or holding is touched,
 * so a refused trade leaves nothing to undo.
 */
#include "economy/Trade.h"

#include "core/Save.h"
#include "data/AssetKinds.h"
#include "economy/AssetManager.h"

namespace {
void CheckEarning() {
    if (AssetManager* manager = AssetManager::Instance()) {
        manager->CheckEarnedProcess();
    }
}
}  // namespace

eTradeResult Trade::BuyAsset(Save& save, eAssetType type, int index) {
    if (type == eAssetType::ChainStore && save.GetAssetData().IsAssetPurchased(type, index)) {
        return eTradeResult::AlreadyOwned;
    }
    const double price = AssetKinds::Of(type).Price(index);
    // Gold equal to the price is enough: 500 gold buys at 500 but not at 501.
    if (save.Teddy() < price) {
        return eTradeResult::NotEnoughGold;
    }
    save.SubtractTeddy(price, true);
    bool first = false;
    if (type == eAssetType::ChainStore) {
        save.GetAssetData().PurchaseChainStore(index);
    } else {
        first = save.GetAssetData().PurchaseAssetAndCheckHavePurchased(type, index);
    }
    // Must follow the purchase, because the check reads the stored values and would otherwise miss
    // the first item of a kind.
    CheckEarning();
    save.SetAlbaTick();
    return first ? eTradeResult::FirstPurchase : eTradeResult::Bought;
}

void Trade::SellAsset(Save& save, eAssetType type, int index) {
    save.GetAssetData().SellAsset(type, index);
    save.SetAlbaTick();
    CheckEarning();
}

bool Trade::LevelUpAlba(Save& save, int index) {
    AlbaData& alba = save.GetAssetData().Alba(index);
    const double cost = alba.LevelUpCost();
    if (save.Teddy() < cost) {
        return false;
    }
    save.SubtractTeddy(cost, true);
    alba.LevelUp();
    save.SetAlbaTick();
    return true;
}
