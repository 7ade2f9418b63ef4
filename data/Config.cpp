#include "data/Config.h"

double Config::GetDeerEarnedPerSec(int index) {
    return DEER_PRICE.at(index) * static_cast<double>(DEER_EARNED_PER_SEC_RATE);
}

double Config::GetTreeDecoEarnedPerSec(int index) {
    return TREE_DECO_EARNED_PER_SEC.at(index);
}

double Config::GetInteriorEarnedPerSec(int index) {
    return INTERIOR_EARNED_PER_SEC.at(index);
}

double Config::GetHappinessEarnedPerSec(int index) {
    return HAPPINESS_EARNED_PER_SEC.at(index);
}

double Config::GetFactoryEarnedPerSec(int index) {
    return FACTORY_EARNED_PER_SEC.at(index);
}

double Config::GetChainStoreEarnedPerSec(int index) {
    return CHAINSTORE_EARNED_PER_SEC.at(index);
}

double Config::GetOldPrice(eAssetType type, int index) {
    switch (type) {
        case eAssetType::Deer:
            return DEER_PRICE.at(index);
        case eAssetType::TreeDeco:
            return TREE_DECO_PRICE.at(index);
        case eAssetType::Interior:
            return INTERIOR_PRICE.at(index);
        case eAssetType::Happiness:
            return HAPPINESS_PRICE.at(index);
        case eAssetType::Factory:
            return FACTORY_PRICE.at(index);
        case eAssetType::Alba:
        case eAssetType::ChainStore:
            break;
    }
    return 0.0;
}

float Config::GetMaxAssetGiftBuff(eAssetType assetType) {
    switch (assetType) {
        case eAssetType::Deer:
            return MAX_DEER_GIFT_BUFF;
        case eAssetType::TreeDeco:
            return MAX_TREE_DECO_GIFT_BUFF;
        case eAssetType::Interior:
            return MAX_INTERIOR_GIFT_BUFF;
        case eAssetType::Factory:
            return MAX_FACTORY_GIFT_BUFF;
        default:
            return 0.0f;
    }
}
