// Everything the player owns besides gold: the eleven workers and the assets of six kinds with their
// values and gift buffs; buying, selling, collecting and the totals the screens and gift prices use.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "data/AlbaConfig.h"
#include "data/AssetKinds.h"
#include "data/GameEnums.h"
#include "economy/AlbaData.h"
#include "platform/engine/Event.h"

class AssetData {
public:
    AssetData();

    void Load();
    void SaveTreeDeco();
    void SaveInterior();
    void SaveDeer();
    void SaveAlbaAndHappiness();
    void SaveFactory();
    void SaveChainStore();

    // The shop has already taken the price. True on the first purchase of the item ever.
    bool PurchaseAssetAndCheckHavePurchased(eAssetType type, int index);
    // The purchase step and the one-second earning step alike; nothing while saving is paused.
    void IncreaseAssetEarnedPrice(eAssetType type, int index);
    void IncreaseAssetGiftBuff(eAssetType type, int index);
    void SellAsset(eAssetType type, int index);
    void PurchaseChainStore(int index);

    bool IsAssetPurchased(eAssetType type, int index) const;
    double GetAssetEarnedPrice(eAssetType type, int index) const;
    float GetAssetGiftBuff(eAssetType type, int index) const;
    int GetAssetPurchasedCount(eAssetType type) const;
    // Whether the item was ever bought (its first-purchase flag); stays true after a sale.
    bool HasEverPurchased(eAssetType type, int index) const;
    // The value array of a kind (empty for workers), as the earning processes walk it.
    std::span<const double> EarnedPrices(eAssetType type) const;
    static int ItemCount(eAssetType type);

    // Sum of the prices of the kind's owned items, of the values of all its items, of its gift buffs.
    double TotalPurchasePrice(eAssetType type) const;
    double TotalEarnedPrice(eAssetType type) const;
    float TotalGiftBuff(eAssetType type) const;

    double DeerTotalPurchasePrice() const;
    double TreeDecoTotalPurchasePrice() const;
    double InteriorTotalPurchasePrice() const;
    double HappinessTotalPurchasePrice() const;
    double FactoryTotalPurchasePrice() const;
    double ChainStoreTotalPurchasePrice() const;

    double DeerTotalEarnedPrice() const;
    double TreeDecoTotalEarnedPrice() const;
    double InteriorTotalEarnedPrice() const;
    double HappinessTotalEarnedPrice() const;
    double FactoryTotalEarnedPrice() const;
    double ChainStoreTotalEarnedPrice() const;

    float DeerTotalGiftBuff() const;
    float TreeDecoTotalGiftBuff() const;
    float InteriorTotalGiftBuff() const;
    float FactoryTotalGiftBuff() const;

    double TotalEarnedPrice() const;
    float TotalGiftBuff() const;

    int AlbaTotalLevel() const;
    int MakeGiftTotalLevel() const;
    int KeepGiftTotalLevel() const;
    int GetTotalMadeGiftCnt() const;
    bool IsAlbaLv20Buffed(int index) const;
    int AlbaLv20BuffPercent() const;

    std::vector<AlbaData>& AlbaDatas() { return _albaDatas; }
    const std::vector<AlbaData>& AlbaDatas() const { return _albaDatas; }
    AlbaData& Alba(int index) { return _albaDatas[static_cast<size_t>(index)]; }
    const AlbaData& Alba(int index) const { return _albaDatas[static_cast<size_t>(index)]; }

private:
    std::span<double> Values(eAssetType type);
    std::span<float> Buffs(eAssetType type);
    std::span<const float> Buffs(eAssetType type) const;
    void SaveValues(eAssetType type);

    std::vector<AlbaData> _albaDatas;
    // By eAssetType: _deerEarnedPrice ... _chainStoreEarnedPrice, and the gift buffs of the kinds that
    // have one (_deerGiftBuff ...), each as long as its kind's table, sized once; the workers' are empty.
    std::array<std::vector<double>, AssetKinds::KIND_CNT> _earnedPrice;
    std::array<std::vector<float>, AssetKinds::KIND_CNT> _giftBuff;
};
