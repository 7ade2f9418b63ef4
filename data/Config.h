// Balance constants of the asset economy: prices, earnings per second, gift-price buffs and their caps,
// the gift counts that open the later shops, click-mission booster factors and a few general constants.
#pragma once

#include <array>
#include <string_view>

#include "data/AlbaConfig.h"
#include "data/GameEnums.h"

// The asset tables were tuned as single-precision numbers, and the gold they produce must keep the same
// offsets (5e10 is really 49,999,998,976). F32 writes the decimal figure and rounds it through float.
constexpr double F32(double decimalFigure) {
    return static_cast<double>(static_cast<float>(decimalFigure));
}

class Config {
public:
    Config() = delete;

    static constexpr int AD_COOLTIME_SECONDS = 30;
    static constexpr std::array<std::string_view, 1> reward{"V37"};
    static constexpr std::string_view TIME_FORMAT = "yyyy/MM/dd HH:mm:ss";
    static constexpr int CLICKMISSION_BOOSTER_COEF = 5;
    static constexpr int CLICKMISSION_SUPERBOOSTER_COEF = 10;
    // Gold per tap while the quick menu's tap booster runs, as its labels say.
    static constexpr int TAP_BOOSTER_COEF = 3;
    static constexpr int TAP_SUPERBOOSTER_COEF = 10;

    // Item counts of the shops; the reindeer shop has no content lock, the others one each.
    static constexpr int DEER_CNT = 7;
    static constexpr int TREE_DECO_CNT = 7;
    static constexpr int INTERIOR_CNT = 13;
    static constexpr int HAPPINESS_CNT = AlbaConfig::ALBA_CNT;  // one item per worker
    static constexpr int FACTORY_CNT = 11;
    static constexpr int CHAINSTORE_CNT = 8;
    static constexpr int CONTENT_LOCK_CNT = 5;

    // Total gifts made by all workers before the shop opens: tree decorations, interiors, worker
    // happiness, factories, chain stores.
    static constexpr std::array<int, CONTENT_LOCK_CNT> CONTENT_LOCK_OPEN_CONDITION_CNT{10000, 100000, 300000,
                                                                                       1000000, 3000000};

    static constexpr std::array<double, DEER_CNT> DEER_PRICE{
        F32(1e9), F32(5e9), F32(1e10), F32(5e10), F32(1e11), F32(5e11), F32(1e12),
    };
    static constexpr std::array<double, TREE_DECO_CNT> TREE_DECO_PRICE{
        F32(1e11), F32(3e11), F32(5e11), F32(1e12), F32(3e12), F32(5e12), F32(1e14),
    };
    static constexpr std::array<double, INTERIOR_CNT> INTERIOR_PRICE{
        F32(5e13), F32(1e14), F32(3e14), F32(5e14), F32(7e14), F32(1e15), F32(3e15),
        F32(5e15), F32(7e15), F32(1e16), F32(3e16), F32(5e16), F32(1e18),
    };
    static constexpr std::array<double, HAPPINESS_CNT> HAPPINESS_PRICE{
        F32(5e17), F32(1e18), F32(3e18), F32(5e18), F32(7e18), F32(1e19),
        F32(3e19), F32(5e19), F32(7e19), F32(1e20), F32(5e20),
    };
    static constexpr std::array<double, FACTORY_CNT> FACTORY_PRICE{
        F32(1e20), F32(3e20), F32(5e20), F32(7e20), F32(1e21), F32(3e21),
        F32(5e21), F32(7e21), F32(1e22), F32(5e22), F32(1e23),
    };
    static constexpr std::array<double, CHAINSTORE_CNT> CHAINSTORE_PRICE{
        F32(1e23), F32(2e23), F32(3e23), F32(4e23), F32(5e23), F32(7e23), F32(1e24), F32(5e24),
    };

    static constexpr std::array<double, TREE_DECO_CNT> TREE_DECO_EARNED_PER_SEC{
        F32(3e7), F32(7e7), F32(1.2e8), F32(2e8), F32(4e8), F32(5e8), F32(2.5e9),
    };
    static constexpr std::array<double, INTERIOR_CNT> INTERIOR_EARNED_PER_SEC{
        F32(1e9),  F32(1.7e9),  F32(4e9),  F32(6e9),    F32(7e9),    F32(1e10),   F32(2e10),
        F32(3e10), F32(4.5e10), F32(6e10), F32(1.2e11), F32(1.5e11), F32(7.5e11),
    };
    static constexpr std::array<double, HAPPINESS_CNT> HAPPINESS_EARNED_PER_SEC{
        F32(1e12),   F32(1.8e12), F32(4.5e12), F32(6e12), F32(8e12),   F32(1e13),
        F32(2.5e13), F32(3.5e13), F32(4.5e13), F32(6e13), F32(1.8e14),
    };
    static constexpr std::array<double, FACTORY_CNT> FACTORY_EARNED_PER_SEC{
        F32(5e13), F32(1e14), F32(1.2e14), F32(1.8e14), F32(2.5e14), F32(4e14),
        F32(5e14), F32(6e14), F32(8e14),   F32(2.2e15), F32(3.5e15),
    };
    static constexpr std::array<double, CHAINSTORE_CNT> CHAINSTORE_EARNED_PER_SEC{
        F32(3e16), F32(5e16), F32(7e16), F32(9e16), F32(1.2e17), F32(1.7e17), F32(2.2e17), F32(7e17),
    };

    // Reindeer have no earnings table: each earns this share of its price per second. The factor is a
    // float, so as a double it is 0.0005000000237487257.
    static constexpr float DEER_EARNED_PER_SEC_RATE = 0.0005f;

    // Gift-price buff in percent added per purchase, and the cap the buff is then clamped to.
    static constexpr float INCREASE_DEER_GIFT_BUFF_TICK = 5.0f;
    static constexpr float MAX_DEER_GIFT_BUFF = 5.0f;
    static constexpr float INCREASE_TREE_DECO_GIFT_BUFF_TICK = 10.0f;
    static constexpr float MAX_TREE_DECO_GIFT_BUFF = 10.0f;
    static constexpr float INCREASE_INTERIOR_GIFT_BUFF_TICK = 20.0f;
    static constexpr float MAX_INTERIOR_GIFT_BUFF = 15.0f;
    static constexpr float INCREASE_FACTORY_GIFT_BUFF_TICK = 30.0f;
    static constexpr float MAX_FACTORY_GIFT_BUFF = 20.0f;

    // Index must name an existing item of the kind.
    static double GetDeerEarnedPerSec(int index);
    static double GetTreeDecoEarnedPerSec(int index);
    static double GetInteriorEarnedPerSec(int index);
    static double GetHappinessEarnedPerSec(int index);
    static double GetFactoryEarnedPerSec(int index);
    static double GetChainStoreEarnedPerSec(int index);

    // The price the shops show and charge; 0 for Alba and ChainStore (the chain-store screen reads
    // CHAINSTORE_PRICE itself).
    static double GetOldPrice(eAssetType type, int index);
    // The gift-buff cap of the four buffing kinds; 0 for every other kind.
    static float GetMaxAssetGiftBuff(eAssetType assetType);
};
