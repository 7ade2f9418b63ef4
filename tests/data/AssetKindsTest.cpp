#include "data/AssetKinds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(AssetKindsTest, EachKindsRowCarriesItsOwnFacts) {
    struct Case {
        eAssetType type;
        const char* name;
        int count;
        float tick, cap;
        bool sellable;
        const char* buffKey;
        const char* purchasedKey;
        int contentLock;
        eAchievementConditionType achievement;
    };
    using A = eAchievementConditionType;
    constexpr int NONE = AssetKinds::NO_CONTENT_LOCK;
    const Case cases[] = {
        {eAssetType::Alba, "Alba", 11, 0.0f, 0.0f, false, "", "", NONE, A::EmployAlba},
        {eAssetType::Deer, "Deer", 7, 5.0f, 5.0f, true, "Deer_Gift_Buff", "Deer_Have_Purchased", NONE,
         A::PurchaseDeer},
        {eAssetType::TreeDeco, "TreeDeco", 7, 10.0f, 10.0f, true, "TreeDeco_Gift_Buff",
         "TreeDeco_Have_Purchased", 0, A::PurchaseTreeDeco},
        {eAssetType::Interior, "Interior", 13, 20.0f, 15.0f, true, "Interior_Gift_Buff",
         "Interior_Have_Purchased", 1, A::PurchaseInterior},
        {eAssetType::Happiness, "Happiness", 11, 0.0f, 0.0f, true, "", "Happiness_Have_Purchased", 2,
         A::PurchaseHappiness},
        {eAssetType::Factory, "Factory", 11, 30.0f, 20.0f, true, "Factory_Gift_Buff",
         "Factory_Have_Purchased", 3, A::PurchaseFactory},
        {eAssetType::ChainStore, "ChainStore", 8, 0.0f, 0.0f, false, "", "", 4, A::PurchaseChainStore},
    };
    ASSERT_EQ(AssetKinds::All().size(), std::size(cases));
    for (const Case& c : cases) {
        const AssetKind& kind = AssetKinds::Of(c.type);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kind.type, c.type);
        EXPECT_EQ(kind.name, c.name);
        EXPECT_EQ(kind.count, c.count);
        EXPECT_EQ(kind.giftBuffTick, c.tick);
        EXPECT_EQ(kind.maxGiftBuff, c.cap);
        EXPECT_EQ(kind.sellable, c.sellable);
        EXPECT_EQ(kind.earnedPriceKey,
                  c.type == eAssetType::Alba ? "" : std::string(c.name) + "_Earned_Price");
        EXPECT_EQ(kind.giftBuffKey, c.buffKey);
        EXPECT_EQ(kind.havePurchasedKey, c.purchasedKey);
        EXPECT_EQ(kind.contentLock, c.contentLock);
        EXPECT_EQ(kind.achievement, c.achievement);
        // Every item of a bought kind has a price; a price table shorter than the count would read past it.
        EXPECT_EQ(kind.prices.size(), c.type == eAssetType::Alba ? 0u : static_cast<size_t>(c.count));
        // The lookups by name, lock and ladder lead back to the same row.
        EXPECT_EQ(AssetKinds::Named(c.name), &kind);
        EXPECT_EQ(AssetKinds::OfAchievement(c.achievement), &kind);
        if (c.contentLock != NONE) {
            EXPECT_EQ(AssetKinds::OfContentLock(c.contentLock), &kind);
        }
    }
    EXPECT_EQ(AssetKinds::Named("Santa"), nullptr);
    EXPECT_EQ(AssetKinds::OfContentLock(NONE), nullptr);
    EXPECT_EQ(AssetKinds::OfContentLock(Config::CONTENT_LOCK_CNT), nullptr);
    EXPECT_EQ(AssetKinds::OfAchievement(A::Ads), nullptr);
    EXPECT_EQ(AssetKinds::Find(static_cast<eAssetType>(AssetKinds::KIND_CNT)), nullptr);
    EXPECT_EQ(AssetKinds::Find(static_cast<eAssetType>(-1)), nullptr);
}

TEST(AssetKindsTest, EarningRulesAndPrices) {
    // Reindeer earn a single-precision share of their price; the other kinds read their table.
    EXPECT_EQ(AssetKinds::Of(eAssetType::Deer).EarnedPerSec(3),
              Config::DEER_PRICE[3] * 0.0005000000237487257);
    EXPECT_EQ(AssetKinds::Of(eAssetType::Factory).EarnedPerSec(10), Config::FACTORY_EARNED_PER_SEC[10]);
    EXPECT_EQ(AssetKinds::Of(eAssetType::ChainStore).EarnedPerSec(7), Config::CHAINSTORE_EARNED_PER_SEC[7]);
    EXPECT_EQ(AssetKinds::Of(eAssetType::Alba).EarnedPerSec(0), 0.0);
    // The chain store's purchase price is its own table, unlike the shops' GetOldPrice.
    EXPECT_EQ(AssetKinds::Of(eAssetType::ChainStore).Price(7), Config::CHAINSTORE_PRICE[7]);
    EXPECT_EQ(Config::GetOldPrice(eAssetType::ChainStore, 7), 0.0);
    // An index outside a table is a programming error, caught rather than read past the end.
    EXPECT_THROW(AssetKinds::Of(eAssetType::Interior).Price(13), std::out_of_range);
    EXPECT_THROW(AssetKinds::Of(eAssetType::TreeDeco).EarnedPerSec(-1), std::out_of_range);
    EXPECT_THROW(AssetKinds::Of(eAssetType::Deer).EarnedPerSec(7), std::out_of_range);
}

// A wrong stem or count would leave a shop row or a world figure without its picture.
TEST(AssetKindsTest, EveryIconAndFigureHasItsPicture) {
    const std::filesystem::path sprites = std::filesystem::path(JW_SOURCE_DIR) / "assets" / "sprites";
    for (const AssetKind& kind : AssetKinds::All()) {
        for (int i = 0; i < kind.count; ++i) {
            for (std::string_view stem : {kind.icon, kind.figure}) {
                const std::string file = std::string(stem) + std::to_string(i) + ".svg";
                EXPECT_TRUE(std::filesystem::exists(sprites / file)) << file;
            }
        }
        const std::string pastTheEnd = std::string(kind.icon) + std::to_string(kind.count) + ".svg";
        EXPECT_FALSE(std::filesystem::exists(sprites / pastTheEnd)) << pastTheEnd;
    }
}

}  // namespace
