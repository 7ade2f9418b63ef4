// A late-game state for the benchmarks: every worker hired to level 150, every asset owned, a fortune
// in gold, Santa at level 900; written to the store with a full save.
#pragma once

#include "core/Save.h"

inline void MakeLateGame() {
    Save& save = *Save::Instance();
    AssetData& assets = save.GetAssetData();
    for (AlbaData& alba : assets.AlbaDatas()) {
        while (alba.Level() < 150) {
            alba.LevelUp();
        }
        alba.MakeGiftLevelUp();
        alba.MakeGift();
    }
    for (int k = ToInt(eAssetType::Deer); k <= ToInt(eAssetType::Factory); ++k) {
        for (int i = 0; i < AssetData::ItemCount(static_cast<eAssetType>(k)); ++i) {
            assets.PurchaseAssetAndCheckHavePurchased(static_cast<eAssetType>(k), i);
        }
    }
    for (int i = 0; i < AssetData::ItemCount(eAssetType::ChainStore); ++i) {
        assets.PurchaseChainStore(i);
    }
    save.AddTeddy(1e30, true);
    save.AddMana(500);
    save.SantaLevel = 900;
    save.SaveAll();
}
