/*
 * Answers questions about a kind of asset from one constant table. The row order is checked when
 * the program is built, which lets Of reach a row by its kind number, while the searches by name,
 * content lock and achievement walk the rows and give null when none fits. Prices and table
 * earnings are spans over Config's arrays, and reading them with an index outside the array
 * throws. Callers get references, pointers and spans into the table itself, so these stay valid
 * for the whole run.
 */
#include "data/AssetKinds.h"

#include <stdexcept>
#include <string>

namespace {

// KIND_CNT is taken from ChainStore, so a kind added behind it in eAssetType needs KIND_CNT moved
// as well as a row here. Fields have to be given in the order AssetKind declares them. An empty
// span, empty key or 0 marks something the kind does not have, and code that loops over rows has
// to allow for that.
constexpr std::array<AssetKind, AssetKinds::KIND_CNT> KINDS{{
    {.type = eAssetType::Alba,
     .name = "Alba",
     .count = AlbaConfig::ALBA_CNT,
     .prices = {},
     .earning = eEarningRule::None,
     .earnedPerSec = {},
     .earnedShareOfPrice = 0.0f,
     .giftBuffTick = 0.0f,
     .maxGiftBuff = 0.0f,
     .sellable = false,
     .earnedPriceKey = {},
     .giftBuffKey = {},
     .havePurchasedKey = {},
     .icon = "alba_icon",
     .figure = "alba",
     .contentLock = AssetKinds::NO_CONTENT_LOCK,
     .achievement = eAchievementConditionType::EmployAlba},
    {.type = eAssetType::Deer,
     .name = "Deer",
     .count = Config::DEER_CNT,
     .prices = Config::DEER_PRICE,
     .earning = eEarningRule::ShareOfPrice,
     .earnedPerSec = {},
     .earnedShareOfPrice = Config::DEER_EARNED_PER_SEC_RATE,
     .giftBuffTick = Config::INCREASE_DEER_GIFT_BUFF_TICK,
     .maxGiftBuff = Config::MAX_DEER_GIFT_BUFF,
     .sellable = true,
     .earnedPriceKey = SaveKey::Deer_Earned_Price,
     .giftBuffKey = SaveKey::Deer_Gift_Buff,
     .havePurchasedKey = SaveKey::Deer_Have_Purchased,
     .icon = "deer",
     .figure = "deer",
     .contentLock = AssetKinds::NO_CONTENT_LOCK,
     .achievement = eAchievementConditionType::PurchaseDeer},
    {.type = eAssetType::TreeDeco,
     .name = "TreeDeco",
     .count = Config::TREE_DECO_CNT,
     .prices = Config::TREE_DECO_PRICE,
     .earning = eEarningRule::Table,
     .earnedPerSec = Config::TREE_DECO_EARNED_PER_SEC,
     .earnedShareOfPrice = 0.0f,
     .giftBuffTick = Config::INCREASE_TREE_DECO_GIFT_BUFF_TICK,
     .maxGiftBuff = Config::MAX_TREE_DECO_GIFT_BUFF,
     .sellable = true,
     .earnedPriceKey = SaveKey::TreeDeco_Earned_Price,
     .giftBuffKey = SaveKey::TreeDeco_Gift_Buff,
     .havePurchasedKey = SaveKey::TreeDeco_Have_Purchased,
     .icon = "treedeco",
     .figure = "treedeco",
     .contentLock = 0,
     .achievement = eAchievementConditionType::PurchaseTreeDeco},
    {.type = eAssetType::Interior,
     .name = "Interior",
     .count = Config::INTERIOR_CNT,
     .prices = Config::INTERIOR_PRICE,
     .earning = eEarningRule::Table,
     .earnedPerSec = Config::INTERIOR_EARNED_PER_SEC,
     .earnedShareOfPrice = 0.0f,
     .giftBuffTick = Config::INCREASE_INTERIOR_GIFT_BUFF_TICK,
     .maxGiftBuff = Config::MAX_INTERIOR_GIFT_BUFF,
     .sellable = true,
     .earnedPriceKey = SaveKey::Interior_Earned_Price,
     .giftBuffKey = SaveKey::Interior_Gift_Buff,
     .havePurchasedKey = SaveKey::Interior_Have_Purchased,
     .icon = "interior",
     .figure = "interior",
     .contentLock = 1,
     .achievement = eAchievementConditionType::PurchaseInterior},
    {.type = eAssetType::Happiness,
     .name = "Happiness",
     .count = Config::HAPPINESS_CNT,
     .prices = Config::HAPPINESS_PRICE,
     .earning = eEarningRule::Table,
     .earnedPerSec = Config::HAPPINESS_EARNED_PER_SEC,
     .earnedShareOfPrice = 0.0f,
     .giftBuffTick = 0.0f,
     .maxGiftBuff = 0.0f,
     .sellable = true,
     .earnedPriceKey = SaveKey::Happiness_Earned_Price,
     .giftBuffKey = {},
     .havePurchasedKey = SaveKey::Happiness_Have_Purchased,
     .icon = "happiness",
     .figure = "happiness",
     .contentLock = 2,
     .achievement = eAchievementConditionType::PurchaseHappiness},
    {.type = eAssetType::Factory,
     .name = "Factory",
     .count = Config::FACTORY_CNT,
     .prices = Config::FACTORY_PRICE,
     .earning = eEarningRule::Table,
     .earnedPerSec = Config::FACTORY_EARNED_PER_SEC,
     .earnedShareOfPrice = 0.0f,
     .giftBuffTick = Config::INCREASE_FACTORY_GIFT_BUFF_TICK,
     .maxGiftBuff = Config::MAX_FACTORY_GIFT_BUFF,
     .sellable = true,
     .earnedPriceKey = SaveKey::Factory_Earned_Price,
     .giftBuffKey = SaveKey::Factory_Gift_Buff,
     .havePurchasedKey = SaveKey::Factory_Have_Purchased,
     .icon = "factory",
     .figure = "factory",
     .contentLock = 3,
     .achievement = eAchievementConditionType::PurchaseFactory},
    // Chain stores are never sold: their till is paid out instead. The shops show the store's Santa,
    // the world its building.
    {.type = eAssetType::ChainStore,
     .name = "ChainStore",
     .count = Config::CHAINSTORE_CNT,
     .prices = Config::CHAINSTORE_PRICE,
     .earning = eEarningRule::Table,
     .earnedPerSec = Config::CHAINSTORE_EARNED_PER_SEC,
     .earnedShareOfPrice = 0.0f,
     .giftBuffTick = 0.0f,
     .maxGiftBuff = 0.0f,
     .sellable = false,
     .earnedPriceKey = SaveKey::ChainStore_Earned_Price,
     .giftBuffKey = {},
     .havePurchasedKey = {},
     .icon = "chainstore_santa",
     .figure = "chainstore_building",
     .contentLock = 4,
     .achievement = eAchievementConditionType::PurchaseChainStore},
}};

// Every row sits at its kind's number, so Of() is an index; a table that says otherwise does not build.
constexpr bool RowsInKindOrder() {
    for (int i = 0; i < AssetKinds::KIND_CNT; ++i) {
        if (ToInt(KINDS[static_cast<size_t>(i)].type) != i) {
            return false;
        }
    }
    return true;
}
// Catches a forgotten row too: the array would fill its last place with an empty row whose type is
// 0, and 0 fits only the first place.
static_assert(RowsInKindOrder());

// Checks against the table that is about to be read, not against the kind's count. An empty table
// therefore refuses every index: asking for a worker's price throws "Alba has no item 0".
size_t CheckedIndex(const AssetKind& kind, std::span<const double> table, int index) {
    if (index < 0 || static_cast<size_t>(index) >= table.size()) {
        throw std::out_of_range(std::string(kind.name) + " has no item " + std::to_string(index));
    }
    return static_cast<size_t>(index);
}

}  // namespace

double AssetKind::Price(int index) const {
    return prices[CheckedIndex(*this, prices, index)];
}

// Which table limits the index depends on the rule: the earnings table for Table, the price table
// for ShareOfPrice, since that goes through Price. With None the index is not looked at and the
// result is 0.
double AssetKind::EarnedPerSec(int index) const {
    switch (earning) {
        case eEarningRule::Table:
            return earnedPerSec[CheckedIndex(*this, earnedPerSec, index)];
        case eEarningRule::ShareOfPrice:
            // The share is a float widened to double, as the reindeer's rate always was.
            return Price(index) * static_cast<double>(earnedShareOfPrice);
        // Named instead of using a default, so the compiler can warn when a new earning rule has
        // no case.
        case eEarningRule::None:
            break;
    }
    return 0.0;
}

// Does no range check, so a number outside the enum would read past the table. For a type made
// from a stored or typed number, use Find.
const AssetKind& AssetKinds::Of(eAssetType type) {
    return KINDS[static_cast<size_t>(ToInt(type))];
}

// With seven kinds, 0 to 6 give a row, while -1 and 7 give null.
const AssetKind* AssetKinds::Find(eAssetType type) {
    const int i = ToInt(type);
    return i >= 0 && i < KIND_CNT ? &KINDS[static_cast<size_t>(i)] : nullptr;
}

// The whole name has to match, upper and lower case included: "Deer" finds its row, but the item
// term "Deer3" and "deer" do not.
const AssetKind* AssetKinds::Named(std::string_view name) {
    for (const AssetKind& kind : KINDS) {
        if (kind.name == name) {
            return &kind;
        }
    }
    return nullptr;
}

const AssetKind* AssetKinds::OfContentLock(int lockIndex) {
    for (const AssetKind& kind : KINDS) {
        // Workers and reindeer both carry NO_CONTENT_LOCK, so without the first test a search for
        // -1 would return the workers' row as if a lock opened it.
        if (lockIndex != NO_CONTENT_LOCK && kind.contentLock == lockIndex) {
            return &kind;
        }
    }
    return nullptr;
}

// No two rows share an achievement, so the first match is the only one. Conditions that ask for no
// item, such as HaveMana, give null.
const AssetKind* AssetKinds::OfAchievement(eAchievementConditionType condition) {
    for (const AssetKind& kind : KINDS) {
        if (kind.achievement == condition) {
            return &kind;
        }
    }
    return nullptr;
}

std::span<const AssetKind> AssetKinds::All() {
    return KINDS;
}

// Relies on the workers being row 0, which the build check guarantees. Places shift by one against
// the kind numbers: Assets()[0] is the reindeer, whose number is 1, so take the kind from the
// row's type and not from its place.
std::span<const AssetKind> AssetKinds::Assets() {
    return All().subspan(1);
}
