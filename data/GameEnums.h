// The enumerations every subsystem shares: asset kinds, currencies, ad purposes, achievement conditions,
// worker milestones, stored tutorial steps, effect sounds and particles. The numbers are stored and indexed.
#pragma once

#include <type_traits>

enum class eAssetType : int {
    Alba = 0,
    Deer = 1,
    TreeDeco = 2,
    Interior = 3,
    Happiness = 4,
    Factory = 5,
    ChainStore = 6,
};

enum class eWealthType : int {
    Teddy = 0,
    Mana = 1,
    GoldenMana = 2,
};

// The purpose of a rewarded advertisement.
enum class eAdType : int {
    None = 0,
    OpenAd = 1,
    AutoClick = 2,
    Mana_1 = 3,
    Mana_Random = 4,
    Nonconnectedx3 = 5,
    TreasureDeer = 6,
    GoldBooster = 7,
    TakeFoodToDeer = 8,
    AutoSell = 9,
    GiftPriceBooster = 10,
    MakeGiftTimeBooster = 11,
    GetGoldAds = 12,
};

// The index of an achievement ladder; Max is the number of ladders.
enum class eAchievementConditionType : int {
    SantaLv = 0,
    AlbaTotalLv = 1,
    MakeGiftTotalLv = 2,
    KeepGiftTotalLv = 3,
    HaveMana = 4,
    HaveGoldenMana = 5,
    EmployAlba = 6,
    PurchaseDeer = 7,
    PurchaseTreeDeco = 8,
    PurchaseInterior = 9,
    PurchaseHappiness = 10,
    PurchaseFactory = 11,
    PurchaseChainStore = 12,
    Ads = 13,
    Max = 14,
};

// The index of a worker level milestone in AlbaConfig::ALBA_LEVEL_ACHIEVE_EVENT.
enum class eAlbaLevelAchieveEvent : int {
    NextAlbaOpen = 0,
    AvailablePurchase = 1,
    ClickBuff = 2,
    OpenAlbaHappiness = 3,
    OpenSubObj1 = 4,
    OpenSubObj2 = 5,
};

// The stored tutorial progress; the values are written to the preferences store as they are.
enum class eNeedSavingTutorialStep : int {
    None = 0,
    ClickMission = 1,
    Used_AutoClick = 2,
    Used_GiftPriceBooster = 3,
    Used_MakeGiftTime = 4,
    Used_ClickMissionBooster1 = 5,
    Used_ClickMissionBooster2 = 6,
    Clear = 7,
};

enum class eEffectSound : int {
    Touch = 0,
    DeerJump = 1,
    DeerAppear = 2,
    ButtonClick = 3,
    Coin = 4,
    Pop = 5,
};

enum class ePARTICLE : int {
    Coin = 0,
    TouchEffect = 1,
    Smoke = 2,
    ClickMission = 3,
};

// The number behind an enumerator, for indexing tables and writing stored values.
template <typename E>
requires std::is_enum_v<E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}
