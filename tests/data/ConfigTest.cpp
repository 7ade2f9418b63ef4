/*
 * Checks the asset figures in Config and the functions that read them. A shared list of tables
 * feeds two sweeps, one proving that every figure is a single-precision value and one that figures
 * rise with the index. The remaining tests compare the price, earning and buff functions with
 * those tables, so a function that reads the wrong kind's table shows up. Comparisons are mostly
 * exact, because the rounding itself is part of what is expected.
 */
#include "data/Config.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace {

struct NamedTable {
    std::string name;
    // A view, not a copy: the Config array behind it must outlive the entry.
    std::span<const double> values;
};

// Both whole-table sweeps loop over this list alone, so a new price or earning table is covered
// only once it is added here.
const std::vector<NamedTable> ASSET_TABLES{
    {"DEER_PRICE", Config::DEER_PRICE},
    {"TREE_DECO_PRICE", Config::TREE_DECO_PRICE},
    {"INTERIOR_PRICE", Config::INTERIOR_PRICE},
    {"HAPPINESS_PRICE", Config::HAPPINESS_PRICE},
    {"FACTORY_PRICE", Config::FACTORY_PRICE},
    {"CHAINSTORE_PRICE", Config::CHAINSTORE_PRICE},
    {"TREE_DECO_EARNED_PER_SEC", Config::TREE_DECO_EARNED_PER_SEC},
    {"INTERIOR_EARNED_PER_SEC", Config::INTERIOR_EARNED_PER_SEC},
    {"HAPPINESS_EARNED_PER_SEC", Config::HAPPINESS_EARNED_PER_SEC},
    {"FACTORY_EARNED_PER_SEC", Config::FACTORY_EARNED_PER_SEC},
    {"CHAINSTORE_EARNED_PER_SEC", Config::CHAINSTORE_EARNED_PER_SEC},
};

TEST(ConfigTest, AssetFiguresAreHeldAtSinglePrecision) {
    struct Case {
        double actual;
        double expected;
    };
    // A float keeps 24 significant bits. 1e10 is 2^10 times 9,765,625, which fits; 5e10 is 2^10
    // times 48,828,125, which does not, and lands 1,024 lower at 49,999,998,976.
    const std::vector<Case> cases{
        {Config::DEER_PRICE[3], 49'999'998'976.0},                // 5e10
        {Config::DEER_PRICE[4], 99'999'997'952.0},                // 1e11
        {Config::DEER_PRICE[6], 999'999'995'904.0},               // 1e12
        {Config::INTERIOR_PRICE[12], 999'999'984'306'749'440.0},  // 1e18
        {Config::HAPPINESS_PRICE[1], 999'999'984'306'749'440.0},  // 1e18
        // Figures a float holds exactly stay exact.
        {Config::DEER_PRICE[0], 1e9},
        {Config::DEER_PRICE[1], 5e9},
        {Config::DEER_PRICE[2], 1e10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
    // No entry was written as a plain double figure.
    for (const NamedTable& table : ASSET_TABLES) {
        for (size_t i = 0; i < table.values.size(); ++i) {
            const double value = table.values[i];
            // The round trip through float changes any figure that needs more than single
            // precision: a plain 1e12 would come back as 999,999,995,904 and fail.
            EXPECT_EQ(static_cast<double>(static_cast<float>(value)), value) << table.name << "[" << i << "]";
        }
    }
}

// Also catches a table given fewer figures than its count: std::array fills the rest with zeros.
TEST(ConfigTest, ShopItemsGrowInPriceAndEarning) {
    for (const NamedTable& table : ASSET_TABLES) {
        for (size_t i = 1; i < table.values.size(); ++i) {
            // The comparison is strict, so two equal neighbours fail as well as a falling pair.
            EXPECT_LT(table.values[i - 1], table.values[i]) << table.name << "[" << i << "]";
        }
    }
    for (size_t i = 1; i < Config::CONTENT_LOCK_OPEN_CONDITION_CNT.size(); ++i) {
        EXPECT_LT(Config::CONTENT_LOCK_OPEN_CONDITION_CNT[i - 1], Config::CONTENT_LOCK_OPEN_CONDITION_CNT[i]);
    }
}

TEST(ConfigTest, GetOldPriceReadsTheKindsTable) {
    struct Case {
        eAssetType type;
        int index;
        double expected;
    };
    // F32 gives the expected figure the same single-precision rounding as the table; comparing
    // with a plain 1e14 or 1e23 would fail.
    const std::vector<Case> cases{
        {eAssetType::Deer, 3, 49'999'998'976.0},
        {eAssetType::TreeDeco, 6, F32(1e14)},
        {eAssetType::Interior, 0, F32(5e13)},
        {eAssetType::Happiness, 10, F32(5e20)},
        {eAssetType::Factory, 10, F32(1e23)},
        // The chain-store screen reads its table directly; workers are not bought through this price.
        {eAssetType::ChainStore, 0, 0.0},
        {eAssetType::Alba, 0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Config::GetOldPrice(c.type, c.index), c.expected) << ToInt(c.type) << "/" << c.index;
    }
}

TEST(ConfigTest, EarningGettersReadTheirOwnKind) {
    using Getter = double (*)(int);
    struct Case {
        std::string name;
        Getter getter;
        std::span<const double> table;
    };
    const std::vector<Case> cases{
        {"TreeDeco", &Config::GetTreeDecoEarnedPerSec, Config::TREE_DECO_EARNED_PER_SEC},
        {"Interior", &Config::GetInteriorEarnedPerSec, Config::INTERIOR_EARNED_PER_SEC},
        {"Happiness", &Config::GetHappinessEarnedPerSec, Config::HAPPINESS_EARNED_PER_SEC},
        {"Factory", &Config::GetFactoryEarnedPerSec, Config::FACTORY_EARNED_PER_SEC},
        {"ChainStore", &Config::GetChainStoreEarnedPerSec, Config::CHAINSTORE_EARNED_PER_SEC},
    };
    for (const Case& c : cases) {
        for (size_t i = 0; i < c.table.size(); ++i) {
            // Every index is compared, since a getter wired to another kind's table would return
            // plausible figures.
            EXPECT_EQ(c.getter(static_cast<int>(i)), c.table[i]) << c.name << "[" << i << "]";
        }
    }
}

TEST(ConfigTest, ReindeerEarnTheSinglePrecisionShareOfTheirPrice) {
    constexpr double FACTOR = 0.0005000000237487257;
    // 1e9 times the factor; the last digits come from 0.0005 having no exact float form.
    EXPECT_DOUBLE_EQ(Config::GetDeerEarnedPerSec(0), 500'000.0237487257);
    for (int i = 0; i < Config::DEER_CNT; ++i) {
        EXPECT_EQ(Config::GetDeerEarnedPerSec(i), Config::DEER_PRICE[i] * FACTOR) << i;
    }
}

TEST(ConfigTest, GiftBuffCapsAndFirstPurchaseReachesThem) {
    struct Case {
        eAssetType type;
        float cap;
        float increment;
    };
    const std::vector<Case> cases{
        {eAssetType::Deer, 5.0f, Config::INCREASE_DEER_GIFT_BUFF_TICK},
        {eAssetType::TreeDeco, 10.0f, Config::INCREASE_TREE_DECO_GIFT_BUFF_TICK},
        {eAssetType::Interior, 15.0f, Config::INCREASE_INTERIOR_GIFT_BUFF_TICK},
        {eAssetType::Factory, 20.0f, Config::INCREASE_FACTORY_GIFT_BUFF_TICK},
        {eAssetType::Happiness, 0.0f, 0.0f},
        {eAssetType::ChainStore, 0.0f, 0.0f},
        {eAssetType::Alba, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Config::GetMaxAssetGiftBuff(c.type), c.cap) << ToInt(c.type);
        // A purchase adds the increment and then cuts it to the cap, so an increment of at least
        // the cap fills the buff at once: 20 against 15 for the interior gives 15. Kinds without a
        // buff have 0 for both.
        EXPECT_GE(c.increment, c.cap) << ToInt(c.type);
    }
}

}  // namespace
