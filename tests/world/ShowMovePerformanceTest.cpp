// An asset bought for the first time pops up in the middle of the world and flies back to its place; a
// later purchase or a sale shows no show.
#include "world/ShowMovePerformance.h"

#include <gtest/gtest.h>

#include <cmath>

#include "WorldFixture.h"
#include "core/Save.h"
#include "data/Config.h"

namespace {

using engine::Vec3;

// Buys figures in a headless world and checks position, scale, sound and smoke along the show. On
// a first purchase the figure pops up at the origin at 1.5 times its size, waits, then flies to
// its place while it shrinks to 1. The record of that purchase outlives a sale and a restart, so a
// later one puts the item straight at its place.
class ShowMovePerformanceTest : public WorldFixture {
protected:
    // What a shop does on a purchase: record it, then show the item.
    void Buy(eAssetType type, int index) {
        assets().PurchaseAssetAndCheckHavePurchased(type, index);
        World().ShowObj(type, index);
    }

    engine::Transform& Place(eAssetType type, int index) { return Figure(type, index)->GetTransform(); }

    int SmokesPlayed() {
        int n = 0;
        for (const auto& played : particles.Played()) {
            n += played.sprite == "smoke" ? 1 : 0;
        }
        return n;
    }
};

TEST_F(ShowMovePerformanceTest, AFirstPurchasePopsTheItemUpAtTheOriginThenItFliesHome) {
    StartWorld();
    const Vec3 home = Place(eAssetType::Factory, 4).Position();
    // Home has to lie well away from the origin, or the checks below could not tell the two apart.
    ASSERT_GT(std::abs(home.x) + std::abs(home.y), 1.0f);
    audio.Clear();
    particles.Clear();

    Buy(eAssetType::Factory, 4);
    EXPECT_EQ(Place(eAssetType::Factory, 4).Position(), (Vec3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Place(eAssetType::Factory, 4).localScale, (Vec3{1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(audio.CountOf("effect_pop"), 1);
    EXPECT_EQ(SmokesPlayed(), 1);

    // 1.15 s is just before the wait ends. At 1.35 s the figure is on its way: still nearer the
    // origin than home is, and already smaller than 1.5.
    RunSeconds(1.15);
    EXPECT_EQ(Place(eAssetType::Factory, 4).Position(), (Vec3{0.0f, 0.0f, 0.0f})) << "it waits 1.2 seconds";
    RunSeconds(0.2);
    const Vec3 flying = Place(eAssetType::Factory, 4).Position();
    EXPECT_NE(flying, (Vec3{0.0f, 0.0f, 0.0f}));
    EXPECT_LT(std::abs(flying.x), std::abs(home.x));
    EXPECT_LT(Place(eAssetType::Factory, 4).localScale.x, 1.5f);

    RunSeconds(4.0);
    EXPECT_EQ(Place(eAssetType::Factory, 4).Position(), home);
    EXPECT_EQ(Place(eAssetType::Factory, 4).localScale, (Vec3{1.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(Figure(eAssetType::Factory, 4)->Owner().GetComponent<ShowMovePerformance>()->IsShowing());
}

TEST_F(ShowMovePerformanceTest, SellingHidesAtOnceAndBuyingAgainShowsTheItemAtItsPlace) {
    StartWorld();
    const Vec3 home = Place(eAssetType::Interior, 2).Position();
    Buy(eAssetType::Interior, 2);
    // Outlasts the whole show, so the sale does not fall into a flight.
    RunSeconds(6.0);
    ASSERT_EQ(Place(eAssetType::Interior, 2).Position(), home);

    assets().SellAsset(eAssetType::Interior, 2);
    World().HideObj(eAssetType::Interior, 2);
    EXPECT_FALSE(Shown(eAssetType::Interior, 2));

    audio.Clear();
    Buy(eAssetType::Interior, 2);
    EXPECT_TRUE(Shown(eAssetType::Interior, 2));
    EXPECT_EQ(Place(eAssetType::Interior, 2).Position(), home);
    EXPECT_EQ(audio.CountOf("effect_pop"), 0);
}

TEST_F(ShowMovePerformanceTest, TheFirstPurchaseFlagSurvivesARestartSoTheShowPlaysOnlyOnce) {
    StartWorld();
    Buy(eAssetType::Deer, 5);
    // Sold before the restart, so that afterwards the record of the first purchase is what is left
    // of it.
    assets().SellAsset(eAssetType::Deer, 5);

    Restart();
    const Vec3 home = Place(eAssetType::Deer, 5).Position();
    Buy(eAssetType::Deer, 5);
    // Checked with no time passed: a show would have the deer at the origin now.
    EXPECT_EQ(Place(eAssetType::Deer, 5).Position(), home);
}

TEST_F(ShowMovePerformanceTest, AShowStartedAgainMidFlightStillEndsAtTheFiguresPlace) {
    StartWorld();
    const Vec3 home = Place(eAssetType::ChainStore, 3).Position();
    Buy(eAssetType::ChainStore, 3);
    RunSeconds(1.5);
    // 1.5 s is past the wait, so the figure is in flight. If the new show took the current
    // position for home, the figure would end partway.
    Figure(eAssetType::ChainStore, 3)->ShowMovePerformance(0);
    RunSeconds(6.0);
    EXPECT_EQ(Place(eAssetType::ChainStore, 3).Position(), home);
}

TEST_F(ShowMovePerformanceTest, ASmokeEffectPlaysAtTheFiguresSmokePointWithThePopSound) {
    // Stored before the start, so that worker 6 stands in the world.
    SetStoredLevel(6, 1);
    StartWorld();
    audio.Clear();
    particles.Clear();
    Alba(6)->ShowSmokeEffect();
    EXPECT_EQ(audio.CountOf("effect_pop"), 1);
    ASSERT_EQ(SmokesPlayed(), 1);
    engine::GameObject* smoke = ParticleManager::Instance()->Pool(ePARTICLE::Smoke).front();
    const Vec3 at = Alba(6)->Owner().FindChild("trs_smokePos")->GetTransform().Position();
    // The smoke takes x and y from the smoke point, but its z is 0 whatever the point's depth.
    EXPECT_EQ(smoke->GetTransform().Position(), (Vec3{at.x, at.y, 0.0f}));
}

}  // namespace
