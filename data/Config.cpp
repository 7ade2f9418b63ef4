/*
 * Answers the economy's per-item questions by looking the kind up in AssetKinds and reading that
 * kind's entry. The earnings getters pass the index on unchecked. The price and buff-cap getters
 * start from a lookup that can give null, and turn that into 0.
 */
#include "data/Config.h"

#include "data/AssetKinds.h"

double Config::GetDeerEarnedPerSec(int index) {
    return AssetKinds::Of(eAssetType::Deer).EarnedPerSec(index);
}

double Config::GetTreeDecoEarnedPerSec(int index) {
    return AssetKinds::Of(eAssetType::TreeDeco).EarnedPerSec(index);
}

double Config::GetInteriorEarnedPerSec(int index) {
    return AssetKinds::Of(eAssetType::Interior).EarnedPerSec(index);
}

double Config::GetHappinessEarnedPerSec(int index) {
    return AssetKinds::Of(eAssetType::Happiness).EarnedPerSec(index);
}

double Config::GetFactoryEarnedPerSec(int index) {
    return AssetKinds::Of(eAssetType::Factory).EarnedPerSec(index);
}

double Config::GetChainStoreEarnedPerSec(int index) {
    return AssetKinds::Of(eAssetType::ChainStore).EarnedPerSec(index);
}

double Config::GetOldPrice(eAssetType type, int index) {
    // The chain-store screen charges CHAINSTORE_PRICE itself; the shops' price rule leaves it out.
    const AssetKind* kind = AssetKinds::Find(type);
    // Testing for an empty price list before calling Price lets a kind without prices give 0,
    // whatever the index.
    return kind != nullptr && kind->type != eAssetType::ChainStore && !kind->prices.empty()
               ? kind->Price(index)
               : 0.0;
}

float Config::GetMaxAssetGiftBuff(eAssetType assetType) {
    const AssetKind* kind = AssetKinds::Find(assetType);
    return kind != nullptr ? kind->maxGiftBuff : 0.0f;
}
